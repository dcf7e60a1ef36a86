/*
 * Draws the first group of hats from a head frame, whose points are measured from the head's
 * centre, and returns two sprites per hat. Cloth that makes up the body goes into the bottom
 * sprite; creases, shine and parts with fixed colours such as gold or steel go into the top one.
 * Within a sprite later shapes cover earlier ones, so the order of calls decides what overlaps.
 * Hats that differ left from right are flipped about the head's centre for the back view.
 */
#include "Hats.h"
#include "Strokes.h"

namespace art {

using namespace style;
using namespace mat;

namespace {

WearArt BaseballCap(const HeadFrame& h) {
    WearArt a;
    // A half plane's direction points away from the side that is kept, so {0, -1} keeps what lies
    // above 0.68 and gives the crown a flat lower edge.
    const Shape crown = Intersect(Ellipse(h.P(0, 0.5), 1.14, 0.86), HalfPlane(h.P(0, 0.68), {0, -1}));
    if (h.Side()) {
        const Shape visor =
            Intersect(Ellipse(h.P(1.0, 0.74), 0.58, 0.11, -6), HalfPlane(h.P(0.55, 0), {-1, 0}));
        // The visor goes in before the crown so the crown covers its inner end.
        Fabric(a.bottom, visor, 0.04);
        Fabric(a.bottom, crown);
        Crease(a.top, h.Pts(Quad({0.05, 1.34}, {0.55, 1.2}, {0.8, 0.72})));
        Gloss(a.top, Ellipse(h.P(-0.2, 1.0), 0.28, 0.1, 20), 0.35);
    } else {
        if (h.Front()) Fabric(a.bottom, Ellipse(h.P(0, 0.72), 0.9, 0.13), 0.04);
        Fabric(a.bottom, crown);
        for (double x : {-1.0, 1.0})
            Crease(a.top, h.Pts(Quad({0.0, 1.34}, {0.34 * x, 1.2}, {0.48 * x, 0.72})));
        if (h.Back()) {
            // A dark half ellipse stands for the opening at the back, and the crease below it for
            // the strap.
            a.top.Fill(Intersect(Ellipse(h.P(0, 0.7), 0.26, 0.17), HalfPlane(h.P(0, 0.7), {0, -1})),
                       kBlackCloth, "none", 0, 0.45);
            Crease(a.top, h.Pts({{-0.26, 0.78}, {0.26, 0.78}}), 0.5, kDetail);
        } else {
            Gloss(a.top, Ellipse(h.P(-0.45, 0.98), 0.22, 0.09, 30), 0.35);
        }
    }
    Fabric(a.bottom, Circle(h.P(0, 1.36), 0.07), 0);
    return a;
}

// All points are given relative to the knot, then turned and moved to it. The two loops and two
// tails all start at the knot, so the union is one piece that tilts as a whole.
Shape BowShape(Vec2 k, double turn) {
    auto R = [&](Vec2 p) { return k + Rotated(p, turn); };
    return Union({Leaf(k, R({-0.2, 0.26}), R({-0.44, 0.16}), 0.06, 0.17, 0.12),
                  Leaf(k, R({0.2, 0.26}), R({0.44, 0.16}), 0.06, 0.17, 0.12),
                  Leaf(k, R({-0.08, -0.16}), R({-0.2, -0.34}), 0.05, 0.08, 0.06),
                  Leaf(k, R({0.1, -0.16}), R({0.18, -0.36}), 0.05, 0.08, 0.06)});
}

WearArt RibbonBow(const HeadFrame& h) {
    WearArt a;
    const double turn = h.Side() ? 10 : -22;
    const Vec2 k = h.Side() ? h.P(-0.3, 1.02) : h.P(0.62, 0.9);
    Fabric(a.bottom, BowShape(k, turn), 0.05);
    Fabric(a.bottom, Circle(k, 0.1), 0.03);
    // The creases take the same turn and shift as the bow, which keeps them inside the loops.
    for (double s : {-1.0, 1.0})
        Crease(a.top,
               Translated(RotatedAll(Quad({0.1 * s, 0.03}, {0.25 * s, 0.14}, {0.36 * s, 0.15}), turn), k));
    Gloss(a.top, Circle(k + Vec2{-0.03, 0.03}, 0.04), 0.6);
    // The bow sits to one side, at x = 0.62 from the front, so the flip puts it at -0.62 from
    // behind, on the same side of the head.
    return h.Back() ? MirroredArt(a, h.centre.x) : a;
}

WearArt TopHat(const HeadFrame& h) {
    WearArt a;
    const Shape brim = Ellipse(h.P(0, 0.8), h.Side() ? 1.05 : 0.95, h.Side() ? 0.12 : 0.15);
    const Shape crown =
        Offset(Polygon(h.Pts({{-0.5, 0.82}, {0.5, 0.82}, {0.57, 1.92}, {-0.57, 1.92}})), 0.02);
    Fabric(a.bottom, brim, 0.05);
    Fabric(a.bottom, crown, 0.06);
    // The band is cut from the crown itself, between 0.84 and 1.08, so it follows the sloping
    // sides. The slight inset keeps it from spilling over the edge.
    const Shape band = Intersect(
        Offset(crown, -0.005), Intersect(HalfPlane(h.P(0, 0.84), {0, -1}), HalfPlane(h.P(0, 1.08), {0, 1})));
    Solid(a.top, band, kBlackCloth, "", 0, 0);
    Gloss(a.top, RoundBox(h.P(-0.34, 1.45), {0.05, 0.32}, 0.05), 0.3);
    if (h.Front())
        Solid(a.top, Ring(RoundBox(h.P(0.26, 0.96), {0.11, 0.09}, 0.03), 0.05), kGold, "", 0, kFine);
    // Front and back tilt by opposite amounts so the hat leans to the same side of the head.
    // Turning the finished art about the brim's centre keeps band, buckle and shine in place on
    // it.
    const double tilt = h.Side() ? 6 : h.Back() ? 5 : -5;
    return RotatedArt(a, tilt, h.P(0, 0.8));
}

WearArt WizardHat(const HeadFrame& h) {
    WearArt a;
    const Shape brim = Ellipse(h.P(0, 0.74), h.Side() ? 1.2 : 1.1, h.Side() ? 0.14 : 0.17);
    const Shape body = Polygon(h.Pts({{-0.62, 0.76}, {0.62, 0.76}, {0.18, 1.95}, {-0.14, 1.98}}));
    // The tip starts at 1.85, below the body's top edge near 1.95, so the smooth union has an
    // overlap to blend and the cone bends without a seam.
    const Shape tip = Tube(h.Pts(Quad({0.02, 1.85}, {0.12, 2.35}, {0.56, 2.3})), 0.18, 0.05);
    const Shape cone = SmoothUnion(body, tip, 0.18);
    Fabric(a.bottom, brim, 0.05);
    Fabric(a.bottom, cone, 0.07);
    Crease(a.top, h.Pts(Quad({-0.2, 0.9}, {-0.05, 1.5}, {0.05, 2.0})), 0.25);
    if (!h.Back()) {
        Solid(a.top, Star(h.P(-0.18, 1.2), 0.15, 0.065, 5), kGold, kGoldShade, 0.03, kFine);
        Solid(a.top, Star(h.P(0.22, 1.62), 0.09, 0.04, 5), kGold, "", 0, kFine);
        Solid(a.top, Subtract(Circle(h.P(0.3, 1.08), 0.13), Circle(h.P(0.36, 1.13), 0.11)), kGold, "", 0,
              kFine);
    } else {
        Solid(a.top, Star(h.P(0.1, 1.35), 0.12, 0.05, 5), kGold, "", 0, kFine);
    }
    Solid(a.top, Star(h.P(0.6, 2.26), 0.08, 0.035, 5), kGold, "", 0, kFine);
    // The tip is drawn drooping towards +x, which is forwards in a side view, so the flip makes it
    // fall behind the head and takes its star along.
    if (h.Side()) return MirroredArt(a, h.centre.x);
    return h.Back() ? MirroredArt(a, h.centre.x) : a;
}

WearArt KnightHelmet(const HeadFrame& h) {
    WearArt a;
    // The plume streams backwards from the side, and leans to one side from the front.
    const Shape plume = h.Side() ? Leaf(h.P(0.0, 1.05), h.P(-0.3, 1.85), h.P(-1.0, 1.5), 0.1, 0.26, 0.08)
                                 : Leaf(h.P(0.0, 1.05), h.P(0.15, 1.85), h.P(0.62, 1.72), 0.1, 0.25, 0.08);
    Fabric(a.bottom, plume, 0.06);
    Crease(a.top,
           h.Side() ? h.Pts(Quad({-0.05, 1.25}, {-0.3, 1.65}, {-0.8, 1.52}))
                    : h.Pts(Quad({0.03, 1.25}, {0.12, 1.7}, {0.5, 1.68})),
           0.3);
    // The back view takes the dome down to 0.1 instead of 0.64 to cover the back of the head, and
    // so leaves out the guards.
    const Shape dome = h.Dome(0.1, h.Back() ? 0.1 : 0.64);
    Shape guard = h.Side() ? RoundBox(h.P(-0.18, 0.36), {0.26, 0.36}, 0.2)
                           : Union(RoundBox(h.P(1.0, 0.32), {0.2, 0.42}, 0.12),
                                   RoundBox(h.P(-1.0, 0.32), {0.2, 0.42}, 0.12));
    // Clipping to 0.1 beyond the head gives the guards the same margin as the dome, so their outer
    // edges meet.
    guard = Intersect(guard, Circle(h.centre, h.r + 0.1));
    const Shape helmet = h.Back() ? dome : Union(dome, guard);
    Solid(a.top, helmet, kSteel, kSteelShade, 0.09);
    const Shape rim =
        Intersect(helmet, Intersect(HalfPlane(h.P(0, 0.64), {0, -1}), HalfPlane(h.P(0, 0.84), {0, 1})));
    if (!h.Back()) Solid(a.top, rim, "#b8c1cb", "", 0, kFine);
    // Rivets sit at 0.74, the middle of the rim between 0.64 and 0.84. From the side the first is
    // dropped and the rest move forward by 0.3, giving 0, 0.3, 0.6 and 0.9.
    for (double x : {-0.6, -0.3, 0.0, 0.3, 0.6})
        if (!h.Side() || x > -0.4)
            Solid(a.top, Circle(h.P(h.Side() ? x + 0.3 : x, 0.74), 0.035), kSteelShade, "", 0, 0);
    Gloss(a.top, Ellipse(h.P(-0.4, 0.98), 0.25, 0.09, 30), 0.55);
    Crease(a.top, h.Pts({{0, 1.2}, {0, 0.86}}), 0.3, kDetail);
    return h.Back() ? MirroredArt(a, h.centre.x) : a;
}

WearArt BeeBeanie(const HeadFrame& h) {
    WearArt a;
    const Shape cap = h.Dome(0.08, 0.64);
    Fabric(a.bottom, cap);
    const Vec2 c = h.P(0, -0.4);
    // The rings share a centre far below the cap, so the stripes arch across it, crossing the
    // middle at about 0.9 and 1.14.
    const Shape stripes = Union(Ring(Circle(c, 1.3), 0.13), Ring(Circle(c, 1.54), 0.13));
    // Shrinking the cap by half a detail line before clipping keeps the stripes off its outline.
    Solid(a.top, Intersect(stripes, Offset(cap, -kDetail * 0.5)), kBlackCloth, "", 0, 0);
    for (double s : {-1.0, 1.0}) {
        const double lean = h.Side() ? 0.25 : 0.0;
        const Vec2 base = h.P(0.3 * s + lean * 0.5, 1.05), tip = h.P(0.55 * s + lean, 1.62);
        // From the side just the forward feeler comes from this loop, leaning to x = 0.8; the
        // other is drawn upright after it.
        if (h.Side() && s < 0) continue;
        Solid(a.top, Bent(base, base + Vec2{0.02 * s, 0.35}, tip, 0.035, 0.03), kBlackCloth, "", 0, 0);
        Solid(a.top, Circle(tip, 0.1), kBlackCloth, "", 0, 0);
        Gloss(a.top, Circle(tip + Vec2{-0.03, 0.03}, 0.03), 0.7);
    }
    if (h.Side()) {
        Solid(a.top, Bent(h.P(0.0, 1.08), h.P(0.02, 1.4), h.P(0.05, 1.64), 0.035, 0.03), kBlackCloth, "", 0,
              0);
        Solid(a.top, Circle(h.P(0.05, 1.64), 0.1), kBlackCloth, "", 0, 0);
    }
    return a;
}

}  // namespace

WearArt HatsFrom01(int id, const HeadFrame& h) {
    switch (id) {
        case 1:
            return BaseballCap(h);
        case 2:
            return RibbonBow(h);
        case 3:
            return TopHat(h);
        case 4:
            return WizardHat(h);
        case 5:
            return KnightHelmet(h);
        // The default draws id 6, the last of this group, so the caller must pass no id beyond it.
        default:
            return BeeBeanie(h);
    }
}

}  // namespace art
