/*
 * Draws six hats as vector art and picks one of them by number. Each drawing function reads
 * positions and the viewing side from a HeadFrame and returns a WearArt with two sprites. Fabric
 * shapes, which get no colour of their own here, go to the bottom sprite, while shapes with fixed
 * colours go to the top one. Within one sprite a later call paints over an earlier one, so the
 * order of calls is part of each drawing.
 */
#include "Hats.h"
#include "Strokes.h"

namespace art {

using namespace style;
using namespace mat;

namespace {

WearArt BobbleBeanie(const HeadFrame& h) {
    WearArt a;
    const Shape cap = Intersect(Ellipse(h.P(0, 0.45), 1.16, 0.95), HalfPlane(h.P(0, 0.62), {0, -1}));
    const Shape cuff = h.Band(Circle(h.centre, h.r + 0.16), 0.58, 0.86);
    const Vec2 bob = h.P(h.Side() ? -0.08 : 0, 1.46);
    Fabric(a.bottom, cap, 0.09);
    Fabric(a.bottom, cuff, 0.05);
    Fabric(a.bottom,
           Union({Circle(bob, 0.19), Circle(bob + Vec2{-0.12, 0.05}, 0.12),
                  Circle(bob + Vec2{0.12, 0.05}, 0.12)}),
           0.05);
    // Ribs run from -0.9 to 0.9 in steps of 0.15, which makes 13. The bound is 0.91 because
    // repeated addition can land slightly above 0.9, and the last rib would then be lost.
    for (double x = -0.9; x <= 0.91; x += 0.15) Crease(a.top, h.Pts({{x, 0.63}, {x * 1.02, 0.81}}), 0.22);
    for (double x : {-0.55, -0.2, 0.2, 0.55})
        Crease(a.top, h.Pts(Quad({x * 1.1, 0.9}, {x * 0.9, 1.15}, {x * 0.4, 1.38})), 0.15);
    return a;
}

WearArt PartyHat(const HeadFrame& h) {
    WearArt a;
    const Shape cone = Offset(Polygon(h.Pts({{-0.42, 0.9}, {0.42, 0.9}, {0.04, 2.0}})), 0.04);
    Fabric(a.bottom, cone, 0.06);
    for (Vec2 d : {Vec2{-0.18, 1.1}, Vec2{0.16, 1.25}, Vec2{-0.04, 1.5}, Vec2{0.1, 1.02}, Vec2{0.0, 1.78}})
        Solid(a.top, Intersect(Circle(h.P(d), 0.065), cone), kWhite, "", 0, 0);
    std::vector<Vec2> zig;
    // Nine points from x -0.4 to 0.4: even ones sit at 0.96 and odd ones at 1.04, so the zigzag
    // starts and ends low.
    for (int i = 0; i <= 8; ++i) zig.push_back({-0.4 + 0.1 * i, i % 2 ? 1.04 : 0.96});
    a.top.Stroke(h.Pts(zig), kWhite, 0.05);
    const Vec2 tip = h.P(0.04, 2.04);
    Solid(a.top,
          Union({Circle(tip, 0.12), Circle(tip + Vec2{0.08, 0.06}, 0.08),
                 Circle(tip + Vec2{-0.08, 0.06}, 0.08)}),
          kGold, kGoldShade, 0.04, kFine);
    // Front and back turn by opposite angles because the view from behind is mirrored, so the hat
    // leans to the same side of the head in both.
    const double tilt = h.Side() ? 12 : h.Back() ? 10 : -10;
    return RotatedArt(a, tilt, h.P(0, 0.9));
}

WearArt StrawHat(const HeadFrame& h) {
    WearArt a;
    const Shape brim = h.Side() ? Ellipse(h.P(0, 0.84), 1.55, 0.17) : Ellipse(h.P(0, 0.86), 1.5, 0.27);
    const Shape crown = Intersect(Ellipse(h.P(0, 0.88), 0.74, 0.58), HalfPlane(h.P(0, 0.84), {0, -1}));
    // The band is fabric in the bottom sprite, so brim and crown in the top sprite must be cut
    // away around it or they would cover it. Growing the crown by 0.01 first keeps the cut from
    // leaving a sliver of straw at the band's ends.
    const Shape band = h.Band(Offset(crown, 0.01), 0.84, 1.04);
    Fabric(a.bottom, band, 0.03);
    Solid(a.top, Subtract(brim, band), kStraw, kStrawShade, 0.06);
    Solid(a.top, Subtract(crown, band), kStraw, kStrawShade, 0.06);
    for (double t : {0.5, 0.8, 1.1})
        Crease(a.top, h.Pts(EllipseArc({0, 0.86}, t * 1.1, t * 0.2, 200, 340, 16)), 0.18);
    Crease(a.top, h.Pts(EllipseArc({0, 0.86}, 0.55, 0.5, 40, 140, 12)), 0.18);
    if (!h.Back()) {
        const Vec2 f = h.P(h.Side() ? 0.1 : 0.5, 0.95);
        // Petals sit at 90, 162, 234, 306 and 378 degrees, so the first points straight up.
        // Neighbours are about 0.106 apart with a radius of 0.07, so they overlap.
        for (int i = 0; i < 5; ++i)
            Solid(a.top, Circle(OnCircle(f, 0.09, 90 + i * 72), 0.07), kWhite, "", 0, kFine);
        Solid(a.top, Circle(f, 0.055), kGold, "", 0, kFine);
    }
    return a;
}

WearArt HardHat(const HeadFrame& h) {
    WearArt a;
    const Shape dome = h.Dome(0.12, 0.64);
    const Shape lip = h.Side() ? Ellipse(h.P(0.25, 0.66), 1.42, 0.09) : Ellipse(h.P(0, 0.66), 1.3, 0.1);
    const Shape shell = SmoothUnion(dome, lip, 0.08);
    Fabric(a.bottom, shell, 0.08);
    // The ridge is cut to a dome shrunk by 0.01, which keeps it inside the shell's outline.
    Fabric(a.bottom,
           Intersect(RoundBox(h.P(0, 1.0), {h.Side() ? 0.9 : 0.15, 0.3}, 0.12), Offset(dome, -0.01)), 0.05);
    Gloss(a.top, Ellipse(h.P(-0.45, 0.98), 0.22, 0.09, 30), 0.5);
    if (h.Front()) {
        Solid(a.top, Circle(h.P(0.5, 0.88), 0.13), kWhite, "", 0, kFine);
        Solid(a.top, Union(RoundBox(h.P(0.5, 0.88), {0.08, 0.025}), RoundBox(h.P(0.5, 0.88), {0.025, 0.08})),
              kGreen, "", 0, 0);
    }
    return a;
}

WearArt NinjaHood(const HeadFrame& h) {
    WearArt a;
    const Shape hood = h.Dome(0.1, 0.64);
    // The cloth tails go in before the hood so that the hood covers their roots.
    if (h.Back()) {
        const Vec2 k = h.P(0, 0.76);
        for (double s : {-1.0, 1.0})
            Fabric(a.bottom, Leaf(k, k + Vec2{0.2 * s, -0.3}, k + Vec2{0.36 * s, -0.66}, 0.07, 0.12, 0.05),
                   0.04);
    } else if (h.Side()) {
        const Vec2 k = h.P(-1.08, 0.76);
        Fabric(a.bottom, Leaf(k, k + Vec2{-0.4, 0.05}, k + Vec2{-0.72, -0.2}, 0.08, 0.13, 0.06), 0.04);
        Fabric(a.bottom, Leaf(k, k + Vec2{-0.3, -0.2}, k + Vec2{-0.55, -0.55}, 0.08, 0.12, 0.05), 0.04);
    }
    Fabric(a.bottom, hood, 0.09);
    const Shape band = h.Band(Offset(hood, 0.01), 0.64, 0.88);
    Solid(a.top, band, kBlackCloth, "", 0, kFine);
    if (!h.Front()) {
        // These knot positions repeat the tail roots above and have to move with them.
        const Vec2 k = h.Back() ? h.P(0, 0.76) : h.P(-1.08, 0.76);
        Solid(a.top, Circle(k, 0.1), kBlackCloth, "", 0, kFine);
    }
    if (!h.Back()) {
        const Vec2 p = h.P(h.Side() ? 0.72 : 0, 0.76);
        Solid(a.top, RoundBox(p, {h.Side() ? 0.16 : 0.3, 0.1}, 0.04), kSteel, kSteelShade, 0.03, kFine);
        Crease(a.top, SpiralPoints(p, 0.06, 0.01, 0, 400, 20), 0.5);
    }
    return a;
}

WearArt SpaceHelmet(const HeadFrame& h) {
    WearArt a;
    const Shape bubble = h.Side() ? Ellipse(h.P(0.3, 0.02), 1.62, 1.36) : Circle(h.P(0, -0.04), 1.38);
    const Shape collar = Intersect(Ring(bubble, 0.2), HalfPlane(h.P(0, -0.72), {0, 1}));
    // Glass and outline are separate fills so that the 0.2 opacity applies to the glass alone.
    a.top.Fill(bubble, kGlass, "none", 0, 0.2);
    a.top.Fill(bubble, "none", "#7aa4bf", kDetail);
    a.top.Stroke(Arc(h.P(0, -0.04), 1.18, 110, 160, 14), kWhite, 0.08, 0.75);
    a.top.Stroke(Arc(h.P(0, -0.04), 1.18, 168, 178, 4), kWhite, 0.08, 0.75);
    Fabric(a.bottom, collar, 0.04);
    const Vec2 tip = h.P(h.Side() ? 0.0 : 0.55, 1.62);
    Solid(a.top, Capsule(h.P(h.Side() ? 0.0 : 0.45, 1.25), tip, 0.03, 0.025), kSteelShade, "", 0, 0);
    Solid(a.top, Circle(tip, 0.08), kRed, "", 0, kFine);
    return a;
}

}  // namespace

WearArt HatsFrom12(int id, const HeadFrame& h) {
    switch (id) {
        case 12:
            return BobbleBeanie(h);
        case 13:
            return PartyHat(h);
        case 14:
            return StrawHat(h);
        case 15:
            return HardHat(h);
        case 16:
            return NinjaHood(h);
        default:
            // Takes 17 and also every number outside 12 to 16, so the caller has to pass a number
            // from this group.
            return SpaceHelmet(h);
    }
}

}  // namespace art
