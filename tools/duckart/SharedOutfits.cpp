// Outfits that two costumes of the set share, each with its own variation.
#include "CostumeParts.h"
#include "Strokes.h"

#include <vector>

namespace art {

using namespace style;
using namespace mat;

namespace {
// From the side one strap leans from the bib's corner back to the shoulder; the other views get a
// pair that spreads from x 0.42 to 0.62. The ends pass a little above the neck line.
Shape Straps(const BodyFrame& b, double bibTop) {
    const double n = b.a.neckY;
    if (b.Side()) return Capsule({0.55, bibTop}, {0.15, n + 0.02}, 0.06, 0.06);
    return Union(Capsule({-0.42, bibTop}, {-0.62, n + 0.04}, 0.06, 0.06),
                 Capsule({0.42, bibTop}, {0.62, n + 0.04}, 0.06, 0.06));
}
}  // namespace

WearArt Overalls(const BodyFrame& b, double legEnd, bool shorts) {
    WearArt a;
    const double bibTop = b.Y(-0.18);
    // The box is given by its middle and half its height, so it runs exactly from b.Y(-1.0) up to
    // bibTop. bibTop is already a rig height and must not go through b.Y again.
    const Shape bib =
        b.Side() ? Intersect(HalfPlane({0.45, 0}, {-1, 0}), b.Below(bibTop))
                 : RoundBox({0, (bibTop + b.Y(-1.0)) * 0.5}, {0.55, (bibTop - b.Y(-1.0)) * 0.5}, 0.08);
    // Starts at -0.95 while the bib reaches down to -1.0, so the two overlap and their union has
    // no gap at the waist.
    const Shape lower = Intersect(b.Below(b.Y(-0.95)), b.Above(b.Y(legEnd)));
    const Shape region = Intersect(b.Torso(b.a.neckY), Union(Intersect(bib, b.Above(b.Y(-1.0))), lower));
    // Straps go in before the garment, which then covers their lower ends. The 0 turns off
    // Fabric's shadow pass.
    Fabric(a.bottom, Straps(b, bibTop), 0);
    Garment(a.bottom, b, Subtract(region, Offset(b.a.wings, 0.02)), false);
    if (!b.Back()) {
        // The same x as the lower end of the straps, so each button sits on its strap. The flag
        // shorts changes only the buttons and the heart; the leg length comes from legEnd.
        const double sx = b.Side() ? 0.55 : 0.42;
        for (double s : b.Side() ? std::vector<double>{1.0} : std::vector<double>{-1.0, 1.0})
            Solid(a.top, Circle({sx * s, bibTop - 0.05}, shorts ? 0.08 : 0.06), shorts ? kWhite : kGold, "",
                  0, kFine);
        if (b.Front())
            a.top.Fill(RoundBox({0, b.Y(-0.55)}, {0.22, 0.14}, 0.04), "none", "#000000", kFine, 0.3);
        if (b.Front() && shorts) Solid(a.top, Heart({-0.6, b.Y(-1.2)}, 0.13), kRed, "", 0, kFine);
    }
    return a;
}

WearArt PocketVest(const BodyFrame& b, bool fishing) {
    WearArt a;
    const Shape vest = Vest(b, -1.3);
    Garment(a.bottom, b, vest, false);
    // Pulled in by half a detail line, so a pocket clipped by the vest's edge stops short of it
    // instead of painting over the border.
    const Shape inside = Offset(vest, -kDetail * 0.5);
    if (!b.Back()) {
        std::vector<Vec2> pockets =
            b.Front() ? std::vector<Vec2>{{-0.6, -0.45}, {0.6, -0.45}, {-0.65, -0.95}, {0.65, -0.95}}
                      : std::vector<Vec2>{{0.65, -0.5}, {0.6, -1.0}};
        for (Vec2 p : pockets) {
            const Shape pocket = Intersect(RoundBox({p.x, b.Y(p.y)}, {0.2, 0.16}, 0.04), inside);
            a.bottom.Fill(pocket, kShade, kLine, kFine);
            // The flap is drawn after its pocket to cover the top edge: it spans 0.06 to 0.18
            // above the pocket's centre, where the pocket itself ends at 0.16, and is slightly
            // wider.
            a.bottom.Fill(Intersect(RoundBox({p.x, b.Y(p.y) + 0.12}, {0.21, 0.06}, 0.03), inside), kBase,
                          kLine, kFine);
        }
    }
    if (b.Front()) {
        if (fishing) {
            const Vec2 c{-0.62, b.Y(-0.2)};
            Solid(a.top, Circle(c, 0.1), kRed, "", 0, kFine);
            a.top.Fill(Intersect(Circle(c, 0.1), b.Below(c.y)), kWhite);
            // The white lower half has just covered the inner side of the ink outline, so the
            // outline is drawn once more on top.
            a.top.Fill(Circle(c, 0.1), "none", kInk, kFine);
            a.top.Stroke(Arc(c + Vec2{0, -0.2}, 0.07, 180, 360, 8), kSteelShade, 0.025);
        } else {
            Solid(a.top, Circle({0.62, b.Y(-0.18)}, 0.11), kGold, kGoldShade, 0.03, kFine);
            a.top.Stroke({{0.62, b.Y(-0.18) + 0.07}, {0.62, b.Y(-0.18) - 0.07}}, kRed, 0.03);
        }
    }
    return a;
}

}  // namespace art
