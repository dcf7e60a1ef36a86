/*
 * Builds further hair styles in the head-top frame, choosing separate shapes or shifted numbers
 * for the side view. Pieces that must hug the skull go into the cap lists and stay at drawn size;
 * tufts that stand up from it go into the part lists and are enlarged about the root. Several
 * styles combine both, so their two kinds of piece must overlap enough to stay joined after the
 * tufts grow. Styles that differ left from right are flipped for the back view.
 */
#include <cmath>

#include "HairKit.h"
#include "Strokes.h"

namespace art::hair {

Hair Quiff(Facing f) {
    Hair h;
    if (f == Facing::Side) {
        h.Add(Tube(Cubic({-0.55, -0.18}, {-0.3, 0.32}, {0.3, 0.48}, {0.52, 0.2}), 0.14, 0.12));
        h.Add(Spiral({0.4, 0.16}, 0.12, 0.04, 60, -160, 0.1, 0.05));
        h.Strand(Cubic({-0.3, 0.0}, {-0.1, 0.25}, {0.2, 0.34}, {0.36, 0.26}));
        return h;
    }
    h.Add(Ellipse({0.02, 0.18}, 0.34, 0.26, -8));
    h.AddCap(Cap(55, 125, 0.06));
    h.Strand(SpiralPoints({0.06, 0.2}, 0.16, 0.05, 10, -200, 20));
    // The back drops the swirl built above for a plain, lower mound. The temporary lasts until the
    // end of the statement, so the reference returned by the chained calls is still good when
    // Mirrored copies from it.
    if (f == Facing::Back)
        return Mirrored(Hair{}.Add(Ellipse({0.02, 0.1}, 0.36, 0.2, -8)).AddCap(Cap(55, 125, 0.06)));
    return h;
}

Hair Flame(Facing f) {
    Hair h;
    const bool side = f == Facing::Side;
    // The lean moves control points by its own amount and tips by 1.2 to 1.6 times as much, while
    // the roots stay put, so the flames curl backwards. The middle tip goes from x = -0.02 to
    // -0.372 from the side.
    const double lean = side ? -0.22 : 0;
    h.Add(Leaf({0, -0.15}, {0.15 + lean, 0.25}, {-0.02 + lean * 1.6, 0.62}, 0.16, 0.16, 0.03));
    h.Add(Leaf({-0.1, -0.12}, {-0.3 + lean, 0.1}, {-0.3 + lean * 1.4, 0.38}, 0.1, 0.1, 0.03));
    h.Add(Leaf({0.1, -0.12}, {0.3 + lean, 0.1}, {0.26 + lean * 1.2, 0.36}, 0.1, 0.1, 0.03));
    return f == Facing::Back ? Mirrored(h) : h;
}

Hair Cloud(Facing f) {
    Hair h;
    const bool side = f == Facing::Side;
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        const double a = side ? 48 + i * 24 : 35 + i * 22;
        // The remainder runs 0, 1, 2, 0, 1, 2, giving radii 0.30, 0.33, 0.36 and again, so the
        // edge looks uneven yet is the same on each run.
        const double r = 0.3 + 0.06 * ((i * 7) % 3) / 2.0;
        h.AddCap(Circle(Top(a, 0.02), r));
    }
    h.AddCap(Circle(Top(90, 0.12), 0.36));
    return h;
}

Hair Mohawk(Facing f) {
    Hair h;
    if (f == Facing::Side) {
        for (int i = 0; i < 5; ++i) {
            const double a = 62 + i * 20;
            const Vec2 base = Top(a, -0.1);
            // Spikes shorten from 0.52 at the front to 0.36 at the back, and each is tipped 18
            // degrees further back than its root.
            h.Add(Spike(base, OnCircle(base, 0.52 - i * 0.04, a + 18), 0.14, 0.04));
        }
        h.AddCap(Cap(58, 150, 0.14));
        return h;
    }
    // Seen end on, the crest is a narrow strip with a ragged top: peaks at 0.52 and 0.56 with a
    // notch at 0.38 between them.
    h.Add(Polygon({{-0.1, -0.1},
                   {0.1, -0.1},
                   {0.11, 0.3},
                   {0.06, 0.52},
                   {0.0, 0.38},
                   {-0.05, 0.56},
                   {-0.1, 0.4},
                   {-0.12, 0.3}}));
    h.Add(RoundBox({0, 0.1}, {0.12, 0.22}, 0.05));
    return h;
}

Hair Spring(Facing f) {
    Hair h;
    std::vector<Vec2> pts;
    const double lean = f == Facing::Side ? -0.06 : 0.04;
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0;
        // The sine makes three full swings while the height climbs from -0.1 to 0.48. The lean
        // adds up to three times its value at the top, -0.18 from the side.
        pts.push_back({std::sin(t * 6 * 3.14159) * 0.09 + lean * t * 3, -0.1 + t * 0.58});
    }
    h.Add(Tube(pts, 0.05, 0.035));
    // Placed from the last point, so the ball follows the coil's end if the lean or height
    // changes.
    h.Add(Circle(pts.back() + Vec2{0, 0.06}, 0.1));
    return h;
}

Hair Bowl(Facing f) {
    Hair h;
    if (f == Facing::Side) {
        const Shape cap =
            Intersect(Circle({-0.04, kCentre.y + 0.03}, R + 0.08), HalfPlane({0, -0.46}, {0, -1}));
        // The notch lifts the hem from -0.46 to as high as -0.2 over the face, which is at +x in a
        // side view.
        h.AddCap(Subtract(cap, Polygon({{0.5, -0.46}, {1.3, -0.46}, {1.3, -0.2}, {0.7, -0.2}})));
        h.CapStrand({{0.55, -0.2}, {0.6, -0.42}});
        h.CapStrand({{0.3, -0.1}, {0.36, -0.42}});
        return h;
    }
    // The hem hangs lower at the back, where there is no face to keep clear.
    const double cut = f == Facing::Front ? -0.44 : -0.62;
    h.AddCap(Intersect(Circle({0, kCentre.y + 0.03}, R + 0.08), HalfPlane({0, cut}, {0, -1})));
    if (f == Facing::Front)
        for (double x : {-0.4, -0.15, 0.15, 0.4}) h.CapStrand({{x * 1.05, -0.2}, {x, cut + 0.02}});
    return h;
}

Hair LongFringe(Facing f) {
    Hair h;
    if (f == Facing::Side) {
        h.AddCap(Cap(60, 160, 0.26));
        h.Add(Tube(Cubic({0.3, 0.02}, {-0.4, 0.2}, {-0.95, -0.1}, {-1.05, -0.62}), 0.13, 0.06));
        h.Strand(Cubic({0.1, -0.02}, {-0.4, 0.08}, {-0.78, -0.12}, {-0.9, -0.5}));
        return h;
    }
    h.AddCap(Cap(30, 140, 0.28));
    h.Add(Tube(Cubic({-0.5, 0.0}, {0.2, 0.2}, {0.85, -0.05}, {0.98, -0.62}), 0.12, 0.06));
    h.Strand(Cubic({-0.3, -0.02}, {0.2, 0.1}, {0.7, -0.05}, {0.85, -0.45}));
    // The cap spans 30 to 140 degrees and the lock falls to one side, so the back needs the flip
    // to keep both on the same side of the head.
    return f == Facing::Back ? Mirrored(h) : h;
}

Hair Comb(Facing f) {
    Hair h;
    if (f == Facing::Side) {
        // The bumps shrink from 0.17 to 0.125 towards the back, and the second, at 90 degrees, is
        // raised by 0.05 as the comparison counts as 1.
        for (int i = 0; i < 4; ++i)
            h.AddCap(Circle(Top(70 + i * 20, 0.12 + (i == 1) * 0.05), 0.17 - i * 0.015));
        h.AddCap(Cap(62, 140, 0.1));
        return h;
    }
    h.Add(RoundBox({0, 0.08}, {0.1, 0.2}, 0.09));
    h.Add(Circle({0, 0.26}, 0.11));
    return h;
}

Hair Antenna(Facing f) {
    Hair h;
    const double dx = f == Facing::Side ? 0.2 : 0.14;
    h.Add(Bent({0, -0.12}, {0.0, 0.3}, {dx, 0.52}, 0.05, 0.032));
    h.Add(Circle({dx + 0.03, 0.6}, 0.1));
    return f == Facing::Back ? Mirrored(h) : h;
}

Hair Mane(Facing f) {
    Hair h;
    if (f == Facing::Side) {
        h.AddCap(Cap(50, 175, 0.12));
        for (int i = 0; i < 4; ++i) {
            const Vec2 b = Top(90 + i * 22, -0.05);
            // Each lock reaches 0.62 back from its root, and later ones drop further: the tip is
            // 0.1 below the root for the first and 0.58 for the last.
            h.Add(Bent(b, b + Vec2{-0.35, 0.12 - i * 0.1}, b + Vec2{-0.62, -0.1 - i * 0.16}, 0.13, 0.04));
        }
        h.Add(Spike(Top(72, -0.1), Top(60, 0.3), 0.12));
        return h;
    }
    h.AddCap(Cap(20, 160, 0.1));
    for (int i = 0; i < 5; ++i) {
        // Half the angle from upright is added again to the tip, so the tufts fan out: the one
        // rooted at 50 degrees points to 30, the middle one stays at 90.
        const double a = 50 + i * 20;
        const Vec2 b = Top(a, -0.05);
        h.Add(Spike(b, OnCircle(b, 0.38 + (i == 2) * 0.1, a + (a - 90) * 0.5), 0.12));
    }
    // The sign puts one lock on each side, for example running from 25 through 5 to -10 degrees,
    // so it falls past the head's widest point.
    for (double s : {-1.0, 1.0})
        h.Add(Bent(Top(90 - 65 * s, 0.0), Top(90 - 85 * s, 0.2), Top(90 - 100 * s, 0.16), 0.1, 0.04));
    return h;
}

}  // namespace art::hair
