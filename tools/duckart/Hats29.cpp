/*
 * Draws five pieces of headwear and picks one by number. Several of them split one object over
 * both sprites, so a shape in the top sprite is cut back wherever fabric in the bottom sprite must
 * stay visible. Other parts are clipped to a head-sized circle or a shrunken outline to keep them
 * on the hat.
 */
#include "Hats.h"
#include "Strokes.h"

namespace art {

using namespace style;
using namespace mat;

namespace {

WearArt JesterHat(const HeadFrame& h) {
    WearArt a;
    const Shape base = h.Dome(0.08, 0.7);
    const Shape left = Tube(h.Pts(Quad({-0.3, 0.95}, {-0.95, 1.35}, {-1.28, 0.95})), 0.3, 0.07);
    const Shape right = Tube(h.Pts(Quad({0.3, 0.95}, {0.95, 1.35}, {1.28, 0.95})), 0.3, 0.07);
    const Shape middle = Tube(h.Pts(Quad({0.0, 1.0}, {0.1, 1.6}, {0.32, 1.85})), 0.3, 0.07);
    Fabric(a.bottom, SmoothUnion(Union(left, right), base, 0.1), 0.07);
    // Just the half of the base at positive x joins the middle horn. It lies in the top sprite
    // over the fabric, which gives the hat two colours with a split down the centre.
    Solid(a.top, SmoothUnion(middle, Intersect(base, HalfPlane(h.P(0, 0), {-1, 0})), 0.05), "#7b4bb7",
          "#5c3690", 0.06);
    std::vector<Vec2> zig;
    for (int i = 0; i <= 10; ++i) zig.push_back({-1.0 + 0.2 * i, i % 2 ? 0.84 : 0.72});
    std::vector<Vec2> bandPts = zig;
    // The zigzag ends at the right, so the lower right corner has to come first. Swapping these
    // two points would make the polygon cross itself.
    bandPts.push_back({1.0, 0.66});
    bandPts.push_back({-1.0, 0.66});
    Solid(a.top, Intersect(Polygon(h.Pts(bandPts)), Circle(h.centre, h.r + 0.09)), kGold, "", 0, kFine);
    // The bells hang close to where the three horns end, for example (1.3, 0.92) beside (1.28,
    // 0.95). Move them whenever a horn curve changes.
    for (Vec2 tip : {Vec2{-1.3, 0.92}, Vec2{1.3, 0.92}, Vec2{0.35, 1.88}}) {
        Solid(a.top, Circle(h.P(tip), 0.1), kGold, kGoldShade, 0.04, kFine);
        a.top.Fill(RoundBox(h.P(tip + Vec2{0, -0.03}), {0.05, 0.012}), kInk);
    }
    return a;
}

WearArt Flower(const HeadFrame& h) {
    WearArt a;
    const Vec2 f = h.Side() ? h.P(-0.1, 0.95) : h.P(0.62, 0.92);
    std::vector<Shape> petals;
    for (int i = 0; i < 8; ++i) petals.push_back(Ellipse(OnCircle(f, 0.17, i * 45), 0.14, 0.07, i * 45));
    const Shape flower = Union(petals);
    Solid(a.top,
          Subtract(Union(Leaf(f, f + Vec2{0.2, -0.2}, f + Vec2{0.38, -0.32}, 0.03, 0.08, 0.03),
                         Leaf(f, f + Vec2{-0.25, -0.1}, f + Vec2{-0.4, -0.26}, 0.03, 0.07, 0.03)),
                   Offset(flower, 0.03)),
          kGreen, "", 0, kFine);
    Fabric(a.bottom, flower, 0.03);
    Solid(a.top, Circle(f, 0.1), kGold, kGoldShade, 0.03, kFine);
    for (int i = 0; i < 3; ++i) a.top.Fill(Circle(OnCircle(f, 0.045, 30 + i * 120), 0.015), kGoldShade);
    // From behind, mirroring moves the flower from x 0.62 to -0.62, which is the same side of the
    // head.
    return h.Back() ? MirroredArt(a, h.centre.x) : a;
}

WearArt GladiatorHelmet(const HeadFrame& h) {
    WearArt a;
    const Shape crest = h.Side() ? Tube(Arc(h.P(0.05, 0.45), 0.88, 25, 168, 30), 0.17, 0.17)
                                 : Ellipse(h.P(0, 1.36), 0.22, 0.5);
    Fabric(a.bottom, crest, 0.05);
    // The two lines follow the crest: radii 0.82 and 0.94 from the side, or uprights at x -0.09
    // and 0.09 otherwise.
    for (double t : {-0.06, 0.06})
        a.bottom.Stroke(h.Side() ? h.Pts(Arc({0.05, 0.45}, 0.88 + t, 35, 160, 20))
                                 : h.Pts({{t * 1.5, 1.0}, {t * 1.5, 1.78}}),
                        kLine, kFine, 0.5);
    const Shape dome = h.Dome(0.1, 0.64);
    Shape guards = h.Side() ? RoundBox(h.P(-0.18, 0.36), {0.26, 0.36}, 0.2)
                            : Union(RoundBox(h.P(0.98, 0.3), {0.22, 0.42}, 0.18),
                                    RoundBox(h.P(-0.98, 0.3), {0.22, 0.42}, 0.18));
    const Shape helmet =
        h.Back() ? h.Dome(0.1, 0.1) : Union(dome, Intersect(guards, Circle(h.centre, h.r + 0.1)));
    Solid(a.top, helmet, "#e0a85e", "#b07434", 0.09);
    if (!h.Back()) Solid(a.top, h.Band(helmet, 0.64, 0.8), "#c98c42", "", 0, kFine);
    Gloss(a.top, Ellipse(h.P(-0.42, 1.0), 0.22, 0.08, 30), 0.5);
    return a;
}

WearArt BucketHat(const HeadFrame& h) {
    WearArt a;
    const Shape crown = RoundBox(h.P(0, 1.02), {h.Side() ? 0.66 : 0.62, 0.34}, 0.24);
    const Shape brim = Offset(Polygon(h.Pts({{-0.66, 0.86}, {0.66, 0.86}, {1.0, 0.58}, {-1.0, 0.58}})), 0.05);
    Fabric(a.bottom, crown, 0.07);
    Fabric(a.bottom, brim, 0.05);
    for (int i = 0; i < 9; ++i) {
        // Stitches 0.1 long start every 0.215, leaving gaps of 0.115. The last of the nine starts
        // at 0.86.
        const double x = -0.86 + i * 0.215;
        Crease(a.top, h.Pts({{x, 0.64}, {x + 0.1, 0.64}}), 0.3);
    }
    for (int i = 0; i < 6; ++i) {
        const double x = -0.55 + i * 0.22;
        Crease(a.top, h.Pts({{x, 0.92}, {x + 0.1, 0.92}}), 0.3);
    }
    if (!h.Back())
        Solid(a.top, RoundBox(h.P(h.Side() ? 0.45 : 0.42, 1.02), {0.07, 0.05}, 0.01), kWhite, "", 0, kFine);
    return a;
}

WearArt ToadstoolCap(const HeadFrame& h) {
    WearArt a;
    Shape cap = Intersect(Ellipse(h.P(0, 0.66), 1.42, 0.88), HalfPlane(h.P(0, 0.66), {0, -1}));
    // Nine bites from -1.2 to 1.2 scallop the rim. Their tops reach 0.71 while the cap ends at
    // 0.66, so each is 0.05 deep.
    for (double x = -1.2; x <= 1.21; x += 0.3) cap = Subtract(cap, Circle(h.P(x, 0.62), 0.09));
    // The gills go in the top sprite, so the finished cap has to be taken out of them or they
    // would cover its rim. This must stay after the scallop loop.
    const Shape gills = Subtract(Ellipse(h.P(0, 0.66), 1.2, 0.1), cap);
    Solid(a.top, gills, kCream, "", 0, kFine);
    Fabric(a.bottom, cap, 0.09);
    for (Vec2 d : {Vec2{-0.55, 1.05}, Vec2{0.2, 1.3}, Vec2{0.7, 0.98}, Vec2{-0.1, 0.92}, Vec2{-0.95, 0.82},
                   Vec2{1.05, 0.78}})
        Solid(a.top, Intersect(Ellipse(h.P(d), 0.14, 0.1, d.x * 20), Offset(cap, -0.04)), kWhite, "", 0, 0);
    return a;
}

}  // namespace

WearArt HatsFrom29(int id, const HeadFrame& h) {
    switch (id) {
        case 29:
            return JesterHat(h);
        case 30:
            return Flower(h);
        case 31:
            return GladiatorHelmet(h);
        case 32:
            return BucketHat(h);
        default:
            // Serves 33 and any number the cases do not list.
            return ToadstoolCap(h);
    }
}

}  // namespace art
