/*
 * Builds hair styles out of tubes, leaves, spikes and circles, one function per style. Each starts
 * from an empty Hair, picks its numbers by facing and returns it by value, with no state kept
 * between calls. Tufts go in through Add and Strand and are enlarged later about the root, while
 * Bunches and Fuzz use the cap lists and keep their drawn size. Angles are measured around the
 * head, with 90 straight up and larger ones towards the back of a side view. Lopsided styles are
 * mirrored or redrawn for the back view.
 */
#include <cmath>

#include "HairKit.h"
#include "Strokes.h"

namespace art::hair {

Hair Curl(Facing f) {
    Hair h;
    if (f == Facing::Side) {
        h.Add(Tube(Cubic({0.0, -0.15}, {0.02, 0.25}, {-0.1, 0.42}, {-0.3, 0.36}), 0.13, 0.08));
        // The spiral starts 0.12 above its centre, at (-0.24, 0.36), which lies within the rounded
        // end of the tube at (-0.3, 0.36), so the two merge into one lock.
        h.Add(Spiral({-0.24, 0.24}, 0.12, 0.05, 90, -200, 0.08, 0.05));
        return h;
    }
    h.Add(Tube(Cubic({0.05, -0.15}, {0.06, 0.25}, {-0.05, 0.42}, {-0.24, 0.38}), 0.13, 0.08));
    h.Add(Spiral({-0.2, 0.26}, 0.12, 0.05, 90, -200, 0.08, 0.05));
    return f == Facing::Back ? Mirrored(h) : h;
}

Hair Feathers(Facing f) {
    Hair h;
    const double spread = f == Facing::Side ? 28 : 24;
    const double lean = f == Facing::Side ? 22 : 0;
    for (int i = -1; i <= 1; ++i) {
        const double a = 90 + lean + i * spread;
        const double len = i == 0 ? 0.62 : 0.5;
        const Vec2 base{i * 0.08 - (f == Facing::Side ? 0.05 : 0), -0.12};
        const Vec2 tip = OnCircle(base, len, a);
        // The control point is turned 10 degrees off the feather's own angle to curve it. The
        // outer two bend in opposite ways; the middle one uses 1 in place of i, since 0 would
        // leave it straight.
        const Vec2 ctrl = OnCircle(base, len * 0.55, a - 10 * (i == 0 ? 1 : i));
        h.Add(Leaf(base, ctrl, tip, 0.06, 0.11, 0.035));
        h.Strand(Quad(Lerp(base, tip, 0.25), Lerp(ctrl, tip, 0.3), Lerp(base, tip, 0.85)));
    }
    return h;
}

Hair Spikes(Facing f) {
    Hair h;
    const bool side = f == Facing::Side;
    const int n = side ? 4 : 5;
    for (int i = 0; i < n; ++i) {
        const double t = n == 1 ? 0.5 : double(i) / (n - 1);
        const double a = side ? 70 + t * 70 : 62 + t * 56;
        // From the front the middle spike is longest: 0.34 + 0.14 = 0.48 at t = 0.5, falling to
        // 0.34 at both ends. From the side the peak lies near t = 0.3, towards the face.
        const double len =
            side ? 0.36 + 0.1 * (1 - std::abs(t - 0.3)) : 0.34 + 0.14 * (1 - std::abs(t - 0.5) * 2);
        // The base is sunk 0.1 into the head so no gap shows, and the same 0.1 is added to the
        // length below, so len is about what stands clear of the head before scaling.
        const Vec2 base = Top(a, -0.1);
        const Vec2 tip = OnCircle(base, len + 0.1, a + (side ? 15 : 0));
        h.Add(Spike(base, tip, 0.13, 0.035));
    }
    return h;
}

Hair Swoop(Facing f) {
    Hair h;
    if (f == Facing::Side) {
        h.Add(Tube(Cubic({-0.56, -0.2}, {-0.3, 0.34}, {0.4, 0.38}, {0.58, -0.04}), 0.17, 0.09));
        h.Add(Bent({0.52, 0.02}, {0.68, -0.12}, {0.58, -0.26}, 0.1, 0.045));
        h.AddCap(Cap(45, 160, 0.2));
        h.Strand(Cubic({-0.35, 0.02}, {-0.1, 0.22}, {0.25, 0.24}, {0.45, 0.06}));
        return h;
    }
    const Hair front = [] {
        Hair s;
        s.Add(Tube(Cubic({0.5, -0.2}, {0.4, 0.34}, {-0.3, 0.36}, {-0.56, -0.06}), 0.18, 0.1));
        s.Add(Bent({-0.5, 0.0}, {-0.66, -0.16}, {-0.58, -0.3}, 0.1, 0.045));
        s.AddCap(Cap(32, 150, 0.22));
        s.Strand(Cubic({0.35, 0.0}, {0.2, 0.22}, {-0.22, 0.22}, {-0.45, 0.0}));
        return s;
    }();
    if (f == Facing::Front) return front;
    // The back is its own drawing, swept the opposite way from the front as it must be when seen
    // from behind, and it has a thinner roll and no strand.
    Hair back;
    back.Add(Tube(Cubic({-0.55, -0.2}, {-0.4, 0.3}, {0.3, 0.3}, {0.6, -0.15}), 0.13, 0.08));
    back.AddCap(Cap(30, 148, 0.2));
    return back;
}

Hair Puff(Facing f) {
    Hair h;
    const double dx = f == Facing::Side ? -0.12 : 0;
    // The four balls overlap, so the union taken later gives one outline with no lines inside.
    h.Add(Circle({dx, 0.16}, 0.27));
    h.Add(Circle({dx - 0.24, 0.04}, 0.18));
    h.Add(Circle({dx + 0.24, 0.04}, 0.18));
    h.Add(Circle({dx, -0.05}, 0.2));
    h.Strand(Arc({dx, 0.16}, 0.16, 110, 170, 10));
    return h;
}

Hair Curls(Facing f) {
    Hair h;
    const bool side = f == Facing::Side;
    for (int i = 0; i < 3; ++i) {
        const double a = side ? 75 + i * 32 : 62 + i * 28;
        const Vec2 c = Top(a, 0.1);
        h.Add(Spiral(c, 0.14, 0.04, a - 90, a + 200, 0.075, 0.045));
        // A small ball at the head's edge ties the curl down, as the spiral itself is centred 0.1
        // above it.
        h.Add(Circle(Top(a, -0.02), 0.09));
    }
    return h;
}

Hair Sprout(Facing f) {
    Hair h;
    h.Add(Bent({0, -0.12}, {0.02, 0.08}, {0.0, 0.24}, 0.06, 0.045));
    if (f == Facing::Side) {
        // Both leaves start at 0.22, just below the stem's end at 0.24, so they stay joined to it.
        h.Add(Leaf({0.0, 0.22}, {0.2, 0.42}, {0.4, 0.36}, 0.03, 0.1, 0.03));
        h.Add(Leaf({0.0, 0.22}, {-0.14, 0.36}, {-0.3, 0.34}, 0.03, 0.08, 0.03));
        h.Strand(Quad({0.06, 0.26}, {0.2, 0.36}, {0.32, 0.35}));
        return h;
    }
    h.Add(Leaf({0.0, 0.22}, {0.18, 0.42}, {0.42, 0.38}, 0.03, 0.1, 0.03));
    h.Add(Leaf({0.0, 0.22}, {-0.18, 0.42}, {-0.42, 0.38}, 0.03, 0.1, 0.03));
    h.Strand(Quad({0.06, 0.26}, {0.2, 0.36}, {0.34, 0.36}));
    h.Strand(Quad({-0.06, 0.26}, {-0.2, 0.36}, {-0.34, 0.36}));
    return h;
}

Hair Plume(Facing f) {
    Hair h;
    if (f == Facing::Side) {
        h.Add(Bent({-0.05, -0.12}, {-0.05, 0.35}, {0.22, 0.5}, 0.06, 0.035));
        h.Add(Ellipse({0.32, 0.46}, 0.17, 0.11, -30));
        return h;
    }
    h.Add(Bent({0.0, -0.12}, {0.02, 0.35}, {-0.08, 0.52}, 0.06, 0.035));
    h.Add(Ellipse({-0.11, 0.62}, 0.13, 0.17, 15));
    return f == Facing::Back ? Mirrored(h) : h;
}

Hair Bedhead(Facing f) {
    Hair h;
    const bool side = f == Facing::Side;
    const double angles[] = {64, 80, 95, 108, 124};
    const double lens[] = {0.3, 0.44, 0.36, 0.5, 0.3};
    const double bends[] = {-0.12, 0.1, -0.08, 0.14, 0.1};
    for (int i = 0; i < 5; ++i) {
        const double a = side ? angles[i] + 22 : angles[i];
        const Vec2 base = Top(a, -0.12);
        const Vec2 tip = OnCircle(base, lens[i] + 0.12, a + bends[i] * 100);
        // One bend value does two jobs: it turns the tip by bend * 100 degrees and pushes the
        // control point sideways by the same sign. For i = 3 from the front, the tuft is rooted at
        // 108 degrees, its tip points to 122 and its middle is pushed out by 0.14.
        const Vec2 ctrl = Lerp(base, tip, 0.5) + Rotated(Normalised(tip - base), 90) * bends[i];
        h.Add(Bent(base, ctrl, tip, 0.1, 0.035));
    }
    return f == Facing::Back ? Mirrored(h) : h;
}

Hair Bunches(Facing f) {
    Hair h;
    auto bunch = [&](double deg) {
        const Vec2 c = Top(deg, 0.14);
        h.AddCap(Circle(c, 0.19));
        // The second lobe is turned with the bunch, not mirrored, so it sits on the same turning
        // side of both bunches.
        h.AddCap(Circle(c + Rotated({0.13, 0.1}, deg - 90), 0.12));
        // The main ball dips only 0.05 into the head, so this one widens the foot of the bunch.
        h.AddCap(Circle(Top(deg, -0.04), 0.12));
        h.CapStrand(Arc(c, 0.1, deg + 40, deg + 130, 10));
    };
    if (f == Facing::Side) {
        bunch(112);
        return h;
    }
    bunch(52);
    bunch(128);
    return h;
}

Hair Fuzz(Facing f) {
    Hair h;
    const bool side = f == Facing::Side;
    const int n = side ? 6 : 7;
    for (int i = 0; i < n; ++i) {
        const double a = side ? 62 + i * 17 : 52 + i * 12.7;
        h.AddCap(Circle(Top(a, 0.04), 0.1));
    }
    // From the front the balls are about 0.25 apart but only 0.2 wide, so this thin cap is what
    // joins them. Its ends must reach past the first and last ball, here 52 and 128.2 degrees
    // against 50 and 130.
    h.AddCap(Cap(side ? 60 : 50, side ? 150 : 130, 0.05));
    return h;
}

}  // namespace art::hair
