/*
 * Draws the second group of hats in the same manner as the first: cloth bodies in the bottom
 * sprite, metal, trim and creases in the top one. Bands and rims are made by cutting slices out of
 * the finished body shape, so they follow its edge if the body changes. The side view mostly swaps
 * widths and a few shapes, and none of these hats is flipped for the back; marks meant for the
 * front are left out instead.
 */
#include "Hats.h"
#include "Strokes.h"

namespace art {

using namespace style;
using namespace mat;

namespace {

WearArt ChefHat(const HeadFrame& h) {
    WearArt a;
    // The balls are merged with a soft blend so the puff reads as one billowing shape with shallow
    // dips.
    const Shape puff = SmoothUnion(
        Union({Circle(h.P(0, 1.5), 0.5), Circle(h.P(-0.42, 1.32), 0.38), Circle(h.P(0.42, 1.32), 0.38)}),
        Union(Circle(h.P(-0.2, 1.7), 0.38), Circle(h.P(0.22, 1.7), 0.38)), 0.1);
    const Shape band = RoundBox(h.P(0, 0.88), {0.7, 0.22}, 0.06);
    Fabric(a.bottom, puff, 0.06);
    // Drawn after the puff so the band covers its lower edge.
    Fabric(a.bottom, band, 0.05);
    for (double x : {-0.45, -0.15, 0.15, 0.45}) Crease(a.top, h.Pts({{x, 0.72}, {x * 1.02, 1.04}}), 0.18);
    Crease(a.top, h.Pts(Arc({-0.2, 1.2}, 0.3, 30, 100, 10)), 0.2);
    Crease(a.top, h.Pts(Arc({0.25, 1.25}, 0.3, 80, 150, 10)), 0.2);
    return a;
}

WearArt PirateHat(const HeadFrame& h) {
    WearArt a;
    Shape hat;
    if (h.Side()) {
        const Shape crown = h.Dome(0.05, 0.7);
        // The polygon closes the curve with a straight line between its ends, so the brim is the
        // area between that line, near 1.3, and a curve that dips to about 0.74 in the middle.
        const Shape brim = Polygon(h.Pts(Cubic({-1.25, 1.35}, {-0.7, 0.55}, {0.7, 0.55}, {1.3, 1.3}, 24)));
        hat = SmoothUnion(crown, Offset(brim, 0.06), 0.1);
    } else {
        const Shape crown = h.Dome(0.05, 0.75);
        const Shape wings = Union(Leaf(h.P(-0.1, 0.78), h.P(-0.8, 0.75), h.P(-1.22, 1.5), 0.16, 0.3, 0.07),
                                  Leaf(h.P(0.1, 0.78), h.P(0.8, 0.75), h.P(1.22, 1.5), 0.16, 0.3, 0.07));
        // The blend fills the corners where the wings leave the crown, giving one sweeping
        // outline.
        hat = SmoothUnion(crown, wings, 0.15);
    }
    Fabric(a.bottom, hat, 0.07);
    // Intersecting the ring with the hat keeps the gold trim from reaching past the hat's edge.
    Solid(a.top, Intersect(Ring(hat, 0.1), hat), kGold, "", 0, 0);
    if (h.Front()) {
        const Vec2 c = h.P(0, 1.05);
        const Shape bones = Union(Capsule(c + Vec2{-0.2, -0.17}, c + Vec2{0.2, 0.05}, 0.035, 0.035),
                                  Capsule(c + Vec2{0.2, -0.17}, c + Vec2{-0.2, 0.05}, 0.035, 0.035));
        Solid(a.top, bones, kWhite, "", 0, kFine);
        Solid(a.top, Union(Circle(c, 0.13), RoundBox(c + Vec2{0, -0.1}, {0.08, 0.06}, 0.03)), kWhite, "", 0,
              kFine);
        for (double s : {-1.0, 1.0}) a.top.Fill(Circle(c + Vec2{0.05 * s, 0.0}, 0.035), kBlackCloth);
    }
    return a;
}

WearArt Crown(const HeadFrame& h) {
    WearArt a;
    const double w = h.Side() ? 0.55 : 0.64;
    // The cloth lining shows between the points; it is cut off at 0.95, which the gold band
    // covers.
    Fabric(a.bottom, Intersect(Circle(h.P(0, 0.8), 0.68), HalfPlane(h.P(0, 0.95), {0, -1})), 0.05);
    std::vector<Vec2> pts = {{-w, 0.82}, {w, 0.82}, {w + 0.04, 1.36}};
    const int points = 5;
    // The points run from right to left to carry on from the right side, so the outline does not
    // cross itself. With w = 0.64 they are 0.32 apart: after the tip at (0.672, 1.42) comes a
    // valley at (0.48, 1.16), then the tip at (0.336, 1.42). The middle tip is higher, at 1.56.
    for (int i = points - 1; i >= 0; --i) {
        const double x = -w + 2 * w * i / (points - 1);
        if (i < points - 1) pts.push_back({x + w / (points - 1), 1.16});
        pts.push_back({x * 1.05, i == 2 ? 1.56 : 1.42});
    }
    const Shape crown = Offset(Polygon(h.Pts(pts)), 0.015);
    Solid(a.top, crown, kGold, kGoldShade, 0.08);
    for (int i = 0; i < points; ++i) {
        // This must match the x of the tips above, or the balls would slide off them.
        const double x = (-w + 2 * w * i / (points - 1)) * 1.05;
        Solid(a.top, Circle(h.P(x, i == 2 ? 1.58 : 1.44), 0.055), kGold, "", 0, kFine);
    }
    Solid(a.top, Ellipse(h.P(0, 1.0), 0.08, 0.1), kRed, "#b02a2a", 0.04, kFine);
    for (double s : {-1.0, 1.0}) Solid(a.top, Circle(h.P(0.38 * s, 0.98), 0.065), kBlue, "", 0, kFine);
    Gloss(a.top, RoundBox(h.P(-0.3, 1.1), {0.16, 0.025}, 0.02), 0.6);
    return a;
}

WearArt VikingHelmet(const HeadFrame& h) {
    WearArt a;
    const Shape dome = h.Dome(0.08, 0.64);
    Fabric(a.bottom, dome, 0.09);
    // Keeping what lies below 0.84 leaves a rim from there down to the dome's lower edge at 0.64.
    const Shape rim = Intersect(dome, HalfPlane(h.P(0, 0.84), {0, 1}));
    Solid(a.top, rim, "#b9c2cc", kSteelShade, 0.04, kFine);
    Solid(a.top, Intersect(dome, RoundBox(h.P(h.Side() ? 0.1 : 0, 1.0), {0.08, 0.4}, 0.02)), "#b9c2cc", "", 0,
          kFine);
    // There is no rivet in the middle, where the upright strip crosses the rim.
    for (double x : {-0.75, -0.4, 0.4, 0.75})
        Solid(a.top, Circle(h.P(x, 0.74), 0.035), kSteelShade, "", 0, 0);
    // The sign s mirrors the horn to the left or right of the head.
    auto horn = [&](double s) {
        const Shape shape =
            Tube(h.Pts(Quad({0.88 * s, 0.98}, {1.45 * s, 1.08}, {1.36 * s, 1.78})), 0.17, 0.035);
        Solid(a.top, shape, kCream, "#d9c79f", 0.05);
        for (double t : {0.35, 0.55}) {
            // The curve repeats the tube's control points so the ridges sit on the horn's centre
            // line; both must change together. With 20 steps, t = 0.35 and 0.55 pick entries 7 and
            // 11.
            const Vec2 p = h.P(Quad({0.88 * s, 0.98}, {1.45 * s, 1.08}, {1.36 * s, 1.78}, 20)[int(t * 20)]);
            Crease(a.top, {p + Vec2{-0.1, -0.08}, p + Vec2{0.1, 0.08}}, 0.25);
        }
    };
    if (h.Side()) {
        // Seen from the side the horns are cheated round to point forward and back.
        Solid(a.top, Tube(h.Pts(Quad({-0.55, 1.0}, {-1.1, 1.05}, {-1.12, 1.65})), 0.15, 0.035), kCream,
              "#d9c79f", 0.05);
        Solid(a.top, Tube(h.Pts(Quad({0.6, 1.0}, {1.15, 1.05}, {1.18, 1.68})), 0.17, 0.035), kCream,
              "#d9c79f", 0.05);
    } else {
        horn(-1);
        horn(1);
    }
    Gloss(a.top, Ellipse(h.P(-0.4, 1.05), 0.22, 0.08, 30), 0.45);
    return a;
}

WearArt CowboyHat(const HeadFrame& h) {
    WearArt a;
    // The ellipse taken from the top edge leaves the dent in the crown.
    const Shape crown = Subtract(RoundBox(h.P(0, 1.22), {h.Side() ? 0.62 : 0.55, 0.42}, 0.2),
                                 Ellipse(h.P(0, 1.7), 0.16, 0.14));
    // Taking a higher, narrower ellipse from a wide one leaves a crescent with upturned ends. From
    // the side it spans about 0.64 to 0.86 in the middle.
    const Shape brim = h.Side()
                           ? Subtract(Ellipse(h.P(0, 0.88), 1.45, 0.24), Ellipse(h.P(0, 1.08), 1.28, 0.22))
                           : Subtract(Ellipse(h.P(0, 0.92), 1.45, 0.34), Ellipse(h.P(0, 1.2), 1.22, 0.32));
    Fabric(a.bottom, crown, 0.07);
    // The brim comes after the crown so it passes in front of the crown's foot, and the band
    // starts at 0.86, where the brim ends in the side view.
    Fabric(a.bottom, brim, 0.05);
    const Shape band = Intersect(
        Offset(crown, -0.01), Intersect(HalfPlane(h.P(0, 0.86), {0, -1}), HalfPlane(h.P(0, 1.02), {0, 1})));
    Solid(a.top, band, kLeatherShade, "", 0, 0);
    if (!h.Back()) Solid(a.top, Star(h.P(h.Side() ? 0.3 : 0.25, 0.94), 0.08, 0.035, 5), kGold, "", 0, kFine);
    Crease(a.top, h.Pts({{0, 1.56}, {0, 1.3}}), 0.25);
    return a;
}

}  // namespace

WearArt HatsFrom07(int id, const HeadFrame& h) {
    switch (id) {
        case 7:
            return ChefHat(h);
        case 8:
            return PirateHat(h);
        case 9:
            return Crown(h);
        case 10:
            return VikingHelmet(h);
        // The default draws id 11, the last of this group; the caller's ranges keep other ids
        // away.
        default:
            return CowboyHat(h);
    }
}

}  // namespace art
