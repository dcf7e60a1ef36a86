/*
 * Draws five more hats, four of them built on the frame's Dome shape with extra parts blended in
 * or laid over it, and picks one by number. The side view faces positive x, so peaks and eyes move
 * that way there, and face details are left out from behind. Parts that should look tucked in are
 * drawn before the part that covers them.
 */
#include "Hats.h"
#include "Strokes.h"

namespace art {

using namespace style;
using namespace mat;

namespace {

WearArt FrogHood(const HeadFrame& h) {
    WearArt a;
    std::vector<Vec2> bumps = h.Side() ? std::vector<Vec2>{{0.32, 1.12}, {-0.18, 1.16}}
                                       : std::vector<Vec2>{{-0.5, 1.1}, {0.5, 1.1}};
    Shape hood = h.Dome(0.12, 0.66);
    // Each pass blends one bump into the result of the last, so the hood ends as a single outline
    // with no seams at the eyes.
    for (Vec2 b : bumps) hood = SmoothUnion(hood, Circle(h.P(b), 0.33), 0.12);
    Fabric(a.bottom, hood, 0.08);
    if (!h.Back()) {
        for (size_t i = 0; i < bumps.size(); ++i) {
            // From the side just the first bump, the forward one at x 0.32, gets an eye, so the
            // order of the two entries in bumps matters.
            if (h.Side() && i == 1) continue;
            const Vec2 c = h.P(bumps[i] + Vec2{0, 0.02});
            Solid(a.top, Circle(c, 0.21), kWhite, "", 0, kFine);
            a.top.Fill(Circle(c + Vec2{h.Side() ? 0.05 : 0, -0.02}, 0.1), kBlackCloth);
            Gloss(a.top, Circle(c + Vec2{-0.04, 0.03}, 0.035), 0.9);
        }
        Crease(a.top,
               h.Pts(Quad({h.Side() ? 0.3 : -0.3, 0.78}, {h.Side() ? 0.6 : 0, 0.72},
                          {h.Side() ? 0.9 : 0.3, 0.8})),
               0.3, kDetail);
    }
    return a;
}

WearArt BearHood(const HeadFrame& h) {
    WearArt a;
    std::vector<Vec2> ears =
        h.Side() ? std::vector<Vec2>{{-0.15, 1.22}} : std::vector<Vec2>{{-0.8, 1.02}, {0.8, 1.02}};
    Shape hood = h.Dome(0.12, 0.66);
    for (Vec2 e : ears) hood = SmoothUnion(hood, Circle(h.P(e), 0.3), 0.1);
    Fabric(a.bottom, hood, 0.08);
    if (!h.Back())
        for (Vec2 e : ears) Solid(a.top, Circle(h.P(e * 0.94 + Vec2{0, 0.06}), 0.15), "#f2b7a4", "", 0, 0);
    return a;
}

WearArt PropellerCap(const HeadFrame& h) {
    WearArt a;
    const Shape cap = h.Dome(0.08, 0.68);
    const Shape peak = h.Side()
                           ? Intersect(Ellipse(h.P(0.95, 0.72), 0.5, 0.09), HalfPlane(h.P(0.6, 0), {-1, 0}))
                           : Ellipse(h.P(0, 0.72), 0.72, 0.1);
    // The peak goes under the cap, which hides its inner edge.
    if (!h.Back()) Fabric(a.bottom, peak, 0.03);
    Fabric(a.bottom, cap, 0.08);
    for (double x : {-0.5, 0.0, 0.5}) Crease(a.top, h.Pts(Quad({0, 1.18}, {x * 0.8, 1.0}, {x, 0.7})), 0.25);
    Solid(a.top, RoundBox(h.P(0, 1.28), {0.035, 0.1}), kSteelShade, "", 0, kFine);
    Solid(a.top, Ellipse(h.P(-0.3, 1.38), 0.3, 0.07, -8), kRed, "#b83a33", 0.03, kFine);
    Solid(a.top, Ellipse(h.P(0.3, 1.38), 0.3, 0.07, 8), kBlue, "#2c5fa8", 0.03, kFine);
    // The hub is drawn last to cover the place where the two blades meet.
    Solid(a.top, Circle(h.P(0, 1.38), 0.07), kGold, "", 0, kFine);
    return a;
}

WearArt GraduationCap(const HeadFrame& h) {
    WearArt a;
    const Shape skull = h.Dome(0.06, 0.72);
    const Shape board = h.Side()
                            ? RoundBox(h.P(0, 1.2), {1.0, 0.06}, 0.02)
                            : Offset(Polygon(h.Pts({{-1.0, 1.2}, {0, 1.36}, {1.0, 1.2}, {0, 1.04}})), 0.02);
    Fabric(a.bottom, skull, 0.07);
    Fabric(a.bottom, board, h.Side() ? 0.03 : 0.04);
    // From the side the board is a thin box whose top is at 1.2 + 0.06 = 1.26, so the knot rests
    // on it at 1.27. In the other views 1.2 is the centre of the diamond.
    const Vec2 knot = h.P(0, h.Side() ? 1.27 : 1.2);
    const Vec2 corner = h.P(h.Side() ? -0.85 : 0.72, h.Side() ? 1.26 : 1.2);
    a.top.Stroke({knot, corner, corner + Vec2{0.04, -0.32}}, kGold, 0.04);
    // The tassel's top is at -0.42 + 0.12 = -0.30 from the corner, so it overlaps the cord, which
    // ends at -0.32.
    Solid(a.top, RoundBox(corner + Vec2{0.04, -0.42}, {0.06, 0.12}, 0.03), kGold, kGoldShade, 0.04, kFine);
    Solid(a.top, Circle(knot, 0.05), kGold, "", 0, kFine);
    return a;
}

WearArt FestiveHat(const HeadFrame& h) {
    WearArt a;
    const Shape base = h.Dome(0.08, 0.78);
    const Shape flop = Tube(h.Pts(Quad({0.0, 1.0}, {0.35, 1.8}, {1.02, 1.48})), 0.55, 0.1);
    const Shape hat = SmoothUnion(base, Intersect(flop, HalfPlane(h.P(0, 0.8), {0, -1})), 0.15);
    Fabric(a.bottom, hat, 0.08);
    std::vector<Shape> fluff{RoundBox(h.P(0, 0.84), {0.9, 0.12}, 0.11)};
    // Ten puffs from -0.9 to 0.9; the extra 0.01 in the bound absorbs rounding so the last one is
    // kept.
    for (double x = -0.9; x <= 0.91; x += 0.2) fluff.push_back(Circle(h.P(x, 0.84), 0.13));
    Solid(a.top, Union(fluff), kWhite, "#e2e2e2", 0.05);
    const Vec2 pom = h.P(1.06, 1.4);
    Solid(a.top,
          Union({Circle(pom, 0.17), Circle(pom + Vec2{0.1, 0.08}, 0.1), Circle(pom + Vec2{-0.08, 0.1}, 0.1)}),
          kWhite, "#e2e2e2", 0.05);
    // The tip is drawn falling to positive x. Mirroring makes it fall behind the head in the side
    // view, and keeps it on the same side of the head from behind as from the front.
    if (h.Side() || h.Back()) return MirroredArt(a, h.centre.x);
    return a;
}

}  // namespace

WearArt HatsFrom18(int id, const HeadFrame& h) {
    switch (id) {
        case 18:
            return FrogHood(h);
        case 19:
            return BearHood(h);
        case 20:
            return PropellerCap(h);
        case 21:
            return GraduationCap(h);
        // Handles 22 and any number without a case of its own.
        default:
            return FestiveHat(h);
    }
}

}  // namespace art
