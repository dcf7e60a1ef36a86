/*
 * Draws costumes 7 to 11, from the apron to the cowboy vest. Each function puts tintable cloth on
 * the bottom layer, mostly through Garment, and trim with its own colours on the top layer. Belts,
 * collars and fastenings come after the cloth they lie on, and many positions have a separate
 * value for the side view, where the duck faces +x.
 */
#include "CostumeParts.h"
#include "Strokes.h"

#include <cmath>

namespace art {

using namespace style;
using namespace mat;

namespace {

WearArt ChefApron(const BodyFrame& b, int) {
    WearArt a;
    const double waist = b.a.waistY;
    // From behind just the ties and their bow show, so the bottom layer stays empty and there is
    // nothing to tint.
    if (b.Back()) {
        a.top.Stroke({{-1.2, waist}, {1.2, waist}}, kWhite, 0.05);
        const Vec2 k{0, waist};
        Solid(a.top,
              Union(Leaf(k, k + Vec2{-0.15, 0.1}, k + Vec2{-0.28, 0.02}, 0.03, 0.07, 0.05),
                    Leaf(k, k + Vec2{0.15, 0.1}, k + Vec2{0.28, 0.02}, 0.03, 0.07, 0.05)),
              kWhite, "", 0, kFine);
        a.top.Stroke({{0.05, waist}, {0.12, waist - 0.3}}, kWhite, 0.05);
        return a;
    }
    // The front is a narrow bib joined to a wider skirt; on the normal body they overlap between
    // -0.8 and -0.59. Box half heights don't go through b.Y, hence the smaller skirt value for the
    // overworld. From the side, everything ahead of x = 0.45 is covered.
    const Shape cover = b.Side() ? HalfPlane({0.45, 0}, {-1, 0})
                                 : Union(RoundBox({0, b.Y(-0.35)}, {0.55, 0.45}, 0.1),
                                         RoundBox({0, b.Y(-1.15)}, {0.98, b.Overworld() ? 0.3 : 0.56}, 0.2));
    const Shape apron = Intersect(Intersect(b.Torso(b.a.neckY - 0.05), cover), b.Above(b.Y(-1.7)));
    Garment(a.bottom, b, apron, false);
    if (b.Front()) {
        // s mirrors the strap: -1 draws one side and 1 the other.
        for (double s : {-1.0, 1.0})
            Fabric(a.bottom, Capsule({0.45 * s, b.Y(-0.02)}, {0.28 * s, b.a.neckY + 0.04}, 0.04, 0.04), 0);
        // Black at 0.3 opacity darkens whatever tint lies below, so the pocket suits each colour.
        a.top.Fill(RoundBox({0, b.Y(-1.1)}, {0.3, 0.18}, 0.05), "none", "#000000", kFine, 0.3);
        for (double s : {-1.0, 1.0}) a.top.Stroke({{0.95 * s, waist}, {1.3 * s, waist - 0.04}}, kWhite, 0.05);
    } else {
        a.top.Stroke({{0.5, waist}, {-1.0, waist + 0.02}}, kWhite, 0.05);
    }
    return a;
}

WearArt PirateCoat(const BodyFrame& b, int) {
    WearArt a;
    const Shape coat = Intersect(b.Torso(b.a.neckY), b.Above(b.Y(-1.62)));
    Garment(a.bottom, b, coat);
    const Shape inside = Offset(coat, -kDetail * 0.5);
    // Gold cuffs are simply the part of the wings below -0.92, clipped to the coat so they line up
    // with the sleeves Garment drew.
    a.top.Fill(Intersect(Intersect(b.a.wings, b.Below(b.Y(-0.92))), inside), kGold);
    if (b.Front()) {
        const Shape shirt = Intersect(
            Polygon(
                {{-0.28, b.a.neckY + 0.2}, {0.28, b.a.neckY + 0.2}, {0.38, b.Y(-1.62)}, {-0.38, b.Y(-1.62)}}),
            inside);
        Solid(a.top, shirt, kWhite, "#e6e6e6", 0.05, kFine);
        // Buttons sit at x = 0.5, outside the shirt panel, which is 0.38 wide each way at its
        // widest. The gap between -0.6 and -1.2 leaves room for the belt at -0.95.
        for (double y : {-0.3, -0.6, -1.2})
            for (double s : {-1.0, 1.0}) Solid(a.top, Circle({0.5 * s, b.Y(y)}, 0.05), kGold, "", 0, kFine);
    }
    const double belt = b.Y(-0.95);
    // Drawn after the shirt, so the belt runs across both coat and shirt.
    a.top.Fill(Intersect(Between(b, belt - 0.08, belt + 0.08), inside), kBlackCloth);
    if (!b.Back())
        Solid(a.top, Ring(RoundBox({b.Side() ? 0.9 : 0, belt}, {0.13, 0.11}, 0.02), 0.05), kGold, "", 0,
              kFine);
    return a;
}

WearArt RoyalCape(const BodyFrame& b, int) {
    WearArt a;
    const double n = b.a.neckY, hem = b.a.bottomY + 0.12;
    const Shape cape = Cape(b);
    Garment(a.bottom, b, cape, false);
    // Fold lines spread towards the hem: the one for 0.9 runs from x = 1.08 to 1.35. They use a
    // shade colour on the bottom layer and so follow the cape's tint; the inset clip keeps them
    // off its edge.
    for (double x : {-0.9, -0.3, 0.3, 0.9})
        a.bottom.Fill(
            Intersect(Capsule({x * 1.2, n - 0.3}, {x * 1.5, hem + 0.1}, 0.015, 0.015), Offset(cape, -0.04)),
            kShadeDeep);
    std::vector<Shape> fur{
        Intersect(Ellipse({b.Side() ? 0.25 : 0, n - 0.02}, b.Side() ? 0.95 : 1.05, 0.24), b.Body())};
    // Tufts of radius 0.1 every 0.19 just overlap, which gives the collar a bumpy lower edge. The
    // limit is a little over 0.95 so that rounding in the sum can't drop the eleventh tuft.
    for (double x = -0.95; x <= 0.96; x += 0.19)
        fur.push_back(Circle({x * (b.Side() ? 0.9 : 1.0) + (b.Side() ? 0.25 : 0), n - 0.16}, 0.1));
    // The collar may stand out 0.04 past the body, enough to look thick without floating beside
    // the neck.
    const Shape collar = Intersect(Union(fur), Offset(b.Body(), 0.04));
    Solid(a.top, collar, kWhite, "#e3e3e3", 0.05);
    for (double x = -0.7; x <= 0.71; x += 0.35)
        a.top.Fill(Ellipse({x + (b.Side() ? 0.25 : 0), n - 0.06}, 0.025, 0.05), kBlackCloth);
    if (b.Front()) Solid(a.top, Circle({0, n - 0.2}, 0.09), kGold, kGoldShade, 0.03, kFine);
    return a;
}

WearArt VikingTunic(const BodyFrame& b, int) {
    WearArt a;
    const Shape tunic = Intersect(b.Torso(b.a.neckY), b.Above(b.Y(-1.5)));
    Garment(a.bottom, b, tunic);
    // Fur has fixed browns on the top layer, so it keeps its colour whatever the tunic's tint.
    Solid(a.top, FurCollar(b), "#9a6b45", "#74492c", 0.06);
    const double belt = b.a.waistY;
    // The belt is centred on the anatomy's waist, which is already right for the view and needs no
    // b.Y.
    a.top.Fill(Intersect(Between(b, belt - 0.09, belt + 0.09), Offset(tunic, -kDetail * 0.5)), kLeather);
    if (!b.Back()) Solid(a.top, Circle({b.Side() ? 0.95 : 0, belt}, 0.12), kSteel, kSteelShade, 0.04, kFine);
    return a;
}

WearArt CowboyVest(const BodyFrame& b, int) {
    WearArt a;
    Garment(a.bottom, b, Vest(b, -1.2), false);
    const double n = b.a.neckY;
    if (b.Front()) {
        Solid(a.top, Offset(Polygon({{-0.45, n + 0.02}, {0.45, n + 0.02}, {0, n - 0.42}}), 0.03), kRed,
              "#b83a33", 0.05, kFine);
        // Spots are placed by hand to fit the triangle: at n - 0.08 it is about 0.35 wide each
        // way, so a spot reaching 0.18 stays inside.
        for (Vec2 d : {Vec2{-0.15, n - 0.08}, Vec2{0.15, n - 0.08}, Vec2{0, n - 0.25}})
            a.top.Fill(Circle(d, 0.03), kWhite);
        Solid(a.top, Star({0.62, b.Y(-0.45)}, 0.16, 0.07, 5), kGold, kGoldShade, 0.03, kFine);
    } else if (b.Side()) {
        Solid(a.top, Offset(Polygon({{0.6, n + 0.04}, {1.15, n + 0.02}, {0.95, n - 0.36}}), 0.03), kRed,
              "#b83a33", 0.05, kFine);
    } else {
        // From behind the kerchief is reduced to its knot.
        Solid(a.top, Circle({0, n - 0.02}, 0.1), kRed, "#b83a33", 0.03, kFine);
    }
    return a;
}

}  // namespace

WearArt CostumesFrom07(int id, const BodyFrame& b, int option) {
    switch (id) {
        case 7:
            return ChefApron(b, option);
        case 8:
            return PirateCoat(b, option);
        case 9:
            return RoyalCape(b, option);
        case 10:
            return VikingTunic(b, option);
        default:
            // Costume 11 comes here, as CostumeArt sends 7 to 11 to this group.
            return CowboyVest(b, option);
    }
}

}  // namespace art
