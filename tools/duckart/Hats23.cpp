/*
 * Draws six hats and picks one by number, with one goggle routine shared by two of them. That
 * routine paints into a sprite it is handed, so its place in the caller's sequence decides what it
 * covers. Most differences between views are small changes of width or position, while badges,
 * buckles and lenses are added or dropped according to the viewing side.
 */
#include "Hats.h"
#include "Strokes.h"

namespace art {

using namespace style;
using namespace mat;

namespace {

WearArt WitchHat(const HeadFrame& h) {
    WearArt a;
    const Shape brim = Ellipse(h.P(0, 0.78), h.Side() ? 1.4 : 1.3, h.Side() ? 0.14 : 0.2);
    const Shape body = Polygon(h.Pts({{-0.6, 0.8}, {0.6, 0.8}, {0.14, 1.9}, {-0.12, 1.92}}));
    // The tube starts at 1.8, below the body's top edge at about 1.9, so the two overlap and blend
    // into one bent cone.
    const Shape tip = Tube(h.Pts(Quad({0.02, 1.8}, {-0.05, 2.3}, {-0.48, 2.42})), 0.15, 0.04);
    const Shape cone = SmoothUnion(body, tip, 0.15);
    Fabric(a.bottom, brim, 0.05);
    Fabric(a.bottom, cone, 0.07);
    Solid(a.top, h.Band(Offset(cone, -0.005), 0.82, 1.0), "#6b4a8a", "", 0, 0);
    if (!h.Back()) {
        Solid(a.top, Ring(RoundBox(h.P(0, 0.91), {0.12, 0.1}, 0.02), 0.05), kGold, "", 0, kFine);
        const Shape patch = RoundBox(h.P(0.2, 1.4), {0.11, 0.1}, 0.02, 12);
        Solid(a.top, patch, "#8fc9a8", "", 0, kFine);
        Crease(a.top, h.Pts({{0.1, 1.32}, {0.3, 1.48}}), 0.4);
    }
    // The tip is drawn bending to negative x, so mirroring makes it point forward in the side
    // view. The patch and its stitch move with it, from x 0.2 to -0.2.
    return h.Side() ? MirroredArt(a, h.centre.x) : a;
}

WearArt SailorCap(const HeadFrame& h) {
    WearArt a;
    const Shape crown =
        Intersect(Ellipse(h.P(0, 0.84), h.Side() ? 0.82 : 0.78, 0.6), HalfPlane(h.P(0, 0.82), {0, -1}));
    // The roll spans 0.71 to 0.97 and is drawn after the crown, so it hides the crown's flat cut
    // at 0.82.
    const Shape roll = RoundBox(h.P(0, 0.84), {h.Side() ? 1.0 : 0.95, 0.13}, 0.12);
    Fabric(a.bottom, crown, 0.07);
    Fabric(a.bottom, roll, 0.05);
    Solid(a.top, RoundBox(h.P(0, 0.84), {h.Side() ? 0.94 : 0.9, 0.035}, 0.03), kBlue, "", 0, 0);
    if (h.Front()) {
        const Vec2 c = h.P(0, 1.12);
        a.top.Stroke({c + Vec2{0, 0.1}, c + Vec2{0, -0.12}}, kBlue, 0.04);
        a.top.Stroke({c + Vec2{-0.07, 0.04}, c + Vec2{0.07, 0.04}}, kBlue, 0.035);
        // At 270 degrees the arc reaches 0.12 below c, exactly where the upright stroke ends.
        a.top.Stroke(Arc(c, 0.12, 200, 340, 10), kBlue, 0.035);
    }
    return a;
}

// Paints one lens in profile, two from the front and nothing from behind. Here y is the height,
// spread the distance of each lens from the middle, and r the lens size.
void Goggles(Sprite& s, const HeadFrame& h, double y, double spread, double r) {
    if (h.Side()) {
        const Vec2 c = h.P(0.72, y);
        Solid(s, RoundBox(c, {0.14, r * 0.9}, 0.06), kGold, kGoldShade, 0.05, kFine);
        Solid(s, Ellipse(c + Vec2{0.14, 0}, 0.06, r * 0.78), kGlass, "", 0, kFine);
        return;
    }
    if (h.Back()) return;
    for (double side : {-1.0, 1.0}) {
        const Vec2 c = h.P(spread * side, y);
        Solid(s, Circle(c, r + 0.05), kGold, kGoldShade, 0.04, kFine);
        Solid(s, Circle(c, r - 0.02), kGlass, "#9fd0ea", 0.05, kFine);
        Gloss(s, Ellipse(c + Vec2{-r * 0.3, r * 0.3}, r * 0.35, r * 0.18, 35), 0.8);
    }
    // The bridge's half-width follows from the lenses: spread 0.34 and r 0.19 give 0.13. Spread
    // must stay larger than r + 0.02, or the width drops to zero or below.
    Solid(s, RoundBox(h.P(0, y), {spread - r - 0.02, 0.04}), kGold, "", 0, kFine);
}

WearArt FlyingCap(const HeadFrame& h) {
    WearArt a;
    Shape cap = h.Dome(0.12, 0.6);
    const Shape flaps = h.Side() ? RoundBox(h.P(-0.2, 0.38), {0.24, 0.36}, 0.2)
                                 : Union(RoundBox(h.P(1.0, 0.38), {0.19, 0.36}, 0.17),
                                         RoundBox(h.P(-1.0, 0.38), {0.19, 0.36}, 0.17));
    // The flaps are trimmed to a circle slightly larger than the head so they follow its outline.
    cap = Union(cap, Intersect(flaps, Circle(h.centre, h.r + 0.14)));
    Fabric(a.bottom, cap, 0.08);
    Crease(a.top, h.Pts({{0, 1.22}, {0, 0.75}}), 0.25);
    // By now cap includes the ear flaps, so the strap is taken from a fresh dome with the same two
    // values. Change both calls together. The strap comes before the goggles, which sit on its
    // middle line at 0.95.
    a.top.Fill(h.Band(Offset(h.Dome(0.12, 0.6), 0.0), 0.9, 1.0), kBlackCloth);
    Goggles(a.top, h, 0.95, 0.34, 0.19);
    return a;
}

WearArt FarSightGoggles(const HeadFrame& h) {
    WearArt a;
    Fabric(a.bottom, h.Band(Circle(h.centre, h.r + 0.05), 0.78, 0.96), 0.03);
    Goggles(a.top, h, 0.88, 0.36, 0.22);
    if (h.Front()) {
        Solid(a.top, RoundBox(h.P(0.7, 1.02), {0.1, 0.08}, 0.03), kGold, kGoldShade, 0.03, kFine);
        Solid(a.top, Circle(h.P(0.7, 1.02), 0.05), kGlass, "", 0, kFine);
    }
    if (h.Back())
        Solid(a.top, Ring(RoundBox(h.P(0, 0.87), {0.1, 0.09}, 0.02), 0.04), kSteelShade, "", 0, kFine);
    return a;
}

WearArt SwimCap(const HeadFrame& h) {
    WearArt a;
    const Shape cap = h.Dome(0.07, 0.62);
    Fabric(a.bottom, cap, 0.08);
    Gloss(a.top, Ellipse(h.P(-0.4, 1.0), 0.26, 0.08, 30), 0.55);
    Gloss(a.top, Circle(h.P(-0.66, 0.86), 0.04), 0.6);
    if (!h.Back()) {
        const Vec2 f = h.P(h.Side() ? 0.0 : 0.55, 0.95);
        for (int i = 0; i < 6; ++i)
            Solid(a.top, Ellipse(OnCircle(f, 0.11, i * 60), 0.08, 0.05, i * 60), kWhite, "", 0, kFine);
        Solid(a.top, Circle(f, 0.06), kGold, "", 0, kFine);
    }
    return a;
}

WearArt DetectiveCap(const HeadFrame& h) {
    WearArt a;
    const Shape crown = h.Dome(0.1, 0.66);
    if (h.Side()) {
        Fabric(a.bottom, Ellipse(h.P(0.95, 0.7), 0.42, 0.09, -10), 0.03);
        Fabric(a.bottom, Ellipse(h.P(-0.95, 0.7), 0.42, 0.09, 10), 0.03);
    } else if (h.Front()) {
        Fabric(a.bottom, Ellipse(h.P(0, 0.7), 0.7, 0.12), 0.04);
    }
    Fabric(a.bottom, crown, 0.08);
    const Vec2 knot = h.P(0, 1.26);
    Fabric(a.bottom,
           Union(Leaf(knot, knot + Vec2{-0.12, 0.1}, knot + Vec2{-0.26, 0.05}, 0.04, 0.07, 0.05),
                 Leaf(knot, knot + Vec2{0.12, 0.1}, knot + Vec2{0.26, 0.05}, 0.04, 0.07, 0.05)),
           0.02);
    // Shrinking the crown by half of kDetail keeps the checks off its outline.
    const Shape inside = Offset(crown, -kDetail * 0.5);
    for (double x = -0.9; x <= 0.91; x += 0.3)
        a.top.Fill(Intersect(RoundBox(h.P(x, 1.0), {0.02, 0.6}), inside), "#000000", "none", 0, 0.16);
    for (double y = 0.75; y <= 1.2; y += 0.15)
        a.top.Fill(Intersect(RoundBox(h.P(0, y), {1.3, 0.02}), inside), "#000000", "none", 0, 0.16);
    return a;
}

}  // namespace

WearArt HatsFrom23(int id, const HeadFrame& h) {
    switch (id) {
        case 23:
            return WitchHat(h);
        case 24:
            return SailorCap(h);
        case 25:
            return FlyingCap(h);
        case 26:
            return FarSightGoggles(h);
        case 27:
            return SwimCap(h);
        // Reached by 28 and by any number below 23 or above 28.
        default:
            return DetectiveCap(h);
    }
}

}  // namespace art
