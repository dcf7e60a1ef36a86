/*
 * Fits clothes to the duck's body and routes a costume id to the group that draws it. CostumeArt
 * builds one BodyFrame for the view and passes it down; the drawing functions take their regions
 * from its Torso and Y and hand the tinted part to Garment. Names and palettes sit in a separate
 * table, indexed by the same id.
 */
#include "Costumes.h"

#include <stdexcept>
#include <vector>

namespace art {

using namespace style;

Shape BodyFrame::Body() const {
    if (!Side()) return a.silhouette;
    const double cut = Overworld() ? -1.42 : -1.32;
    return Intersect(a.silhouette, HalfPlane({cut, 0}, {-1, 0.25}));
}

Shape BodyFrame::Torso(double top) const {
    // The ellipse's lowest point is exactly `top`; at the cut 0.3 higher it is about 0.78 to each
    // side, which gives the curved neckline.
    const Shape collar = Ellipse({a.headCentre.x, top + 0.7}, 0.95, 0.7);
    return Subtract(Intersect(Body(), Below(top + 0.3)), collar);
}

double BodyFrame::Y(double normalY) const {
    if (!Overworld()) return normalY;
    // The top-down body is shorter: map the normal neck..bottom span onto this one.
    const Anatomy& n = AnatomyFor(View{view.facing, Mode::Normal});
    // t is 0 at the neck and 1 at the bottom and isn't clamped, so heights outside that span
    // extrapolate.
    const double t = (normalY - n.neckY) / (n.bottomY - n.neckY);
    return a.neckY + t * (a.bottomY - a.neckY);
}

void Garment(Sprite& s, const BodyFrame& b, const Shape& region, bool sleeves) {
    s.Fill(region, kBase);
    s.Fill(Intersect(region, b.a.shade), kShade);
    const Shape inside = Offset(region, -kDetail * 0.5);
    if (sleeves && !b.Side()) s.Fill(Intersect(Ring(b.a.wings, kDetail), inside), kLine);
    s.Fill(region, "none", kLine, kDetail);
    // The near wing goes on after the outline, because it lies across the body and has to cover
    // that line.
    if (sleeves && b.Side()) {
        const Shape sleeve = Intersect(b.a.wings, Offset(region, 0.02));
        s.Fill(sleeve, kBase, kLine, kDetail);
        s.Fill(Intersect(Subtract(sleeve, Translate(sleeve, {0.06, -0.1})), Offset(sleeve, -kDetail * 0.5)),
               kShade);
    }
}

const CostumeInfo& CostumeInfoFor(int id) {
    // Position is the id minus one, so entries must stay in id order and match kCostumeCount,
    // which the check below relies on.
    static const std::vector<CostumeInfo> infos = {
        {"Sports Jersey", "standard"},
        {"Party Dress", "pastel"},
        {"Tuxedo", "dark"},
        {"Wizard Robe", "royal"},
        {"Knight Armour", "royal"},
        {"Bee Suit", "bee"},
        {"Chef's Apron", "standard"},
        {"Pirate Coat", "dark"},
        {"Royal Cape", "royal"},
        {"Viking Tunic", "metal"},
        {"Cowboy Vest", "leather"},
        {"Cosy Scarf", "standard"},
        {"Party T-Shirt", "standard", true},
        {"Holiday Shirt", "bright"},
        {"Work Overalls", "bright"},
        {"Ninja Suit", "dark"},
        {"Space Suit", "standard"},
        {"Frog Onesie", "pastel"},
        {"Bear Onesie", "leather"},
        {"Dungarees", "bright"},
        {"Graduation Gown", "dark"},
        {"Festive Coat", "festive"},
        {"Spooky Cloak", "dark"},
        {"Sailor Suit", "standard"},
        {"Flying Jacket", "leather"},
        {"Explorer Vest", "leather"},
        {"Rubber Ring", "bright"},
        {"Trench Coat", "leather"},
        {"Jester Suit", "royal"},
        {"Flower Garland", "pastel"},
        {"Toga", "royal"},
        {"Fishing Vest", "standard"},
        {"Hero Cape", "festive"},
    };
    if (id < 1 || id > kCostumeCount) throw std::runtime_error("no costume " + std::to_string(id));
    return infos[id - 1];
}

WearArt CostumeArt(int id, const View& view, int option) {
    const BodyFrame b(view);
    // Each bound is the next group's first id: 15 fails the first two tests and goes to
    // CostumesFrom12.
    if (id < 7) return CostumesFrom01(id, b, option);
    if (id < 12) return CostumesFrom07(id, b, option);
    if (id < 18) return CostumesFrom12(id, b, option);
    if (id < 23) return CostumesFrom18(id, b, option);
    if (id < 29) return CostumesFrom23(id, b, option);
    return CostumesFrom29(id, b, option);
}

}  // namespace art
