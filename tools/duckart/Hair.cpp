#include "Hair.h"

#include <cmath>

#include "Anatomy.h"
#include "Strokes.h"
#include "Style.h"

namespace art {

using namespace style;

namespace {

// Local frame: the origin is the top of the head and the head's centre is at (0, -R); the side view
// faces +x, and the back view is drawn as the viewer sees it.
constexpr double R = 1.1;
const Vec2 kCentre{0, -R};
Vec2 Top(double degrees, double out = 0) {
    return OnCircle(kCentre, R + out, degrees);
}

// Tufts are drawn small and scaled up about their root; caps hug the head and are not scaled.
constexpr double kTuftScale = 1.3;
const Vec2 kRoot{0, -0.1};

struct Hair {
    std::vector<Shape> parts;
    std::vector<Shape> caps;
    std::vector<std::vector<Vec2>> strands;
    Hair& Add(const Shape& s) {
        parts.push_back(s);
        return *this;
    }
    Hair& AddCap(const Shape& s) {
        caps.push_back(s);
        return *this;
    }
    std::vector<std::vector<Vec2>> capStrands;
    Hair& CapStrand(const std::vector<Vec2>& pts) {
        capStrands.push_back(pts);
        return *this;
    }
    Hair& Strand(const std::vector<Vec2>& pts) {
        strands.push_back(pts);
        return *this;
    }
};

Hair Mirrored(const Hair& h) {
    Hair m;
    for (const Shape& s : h.parts) m.parts.push_back(MirrorX(s));
    for (const Shape& s : h.caps) m.caps.push_back(MirrorX(s));
    for (const auto& st : h.strands) m.strands.push_back(MirroredX(st));
    for (const auto& st : h.capStrands) m.capStrands.push_back(MirroredX(st));
    return m;
}

// A cap of feathers hugging the head top between two angles, `thick` above the head's edge.
Shape Cap(double fromDeg, double toDeg, double thick) {
    const Shape shell = Subtract(Circle(kCentre, R + thick), Circle(kCentre, R - 0.2));
    const Vec2 a = Top(fromDeg, 2), b = Top(toDeg, 2);
    return Intersect(shell, Polygon({kCentre, a, Top((fromDeg + toDeg) * 0.5, 2), b}));
}

Hair Curl(Facing f) {
    Hair h;
    if (f == Facing::Side) {
        h.Add(Tube(Cubic({0.0, -0.15}, {0.02, 0.25}, {-0.1, 0.42}, {-0.3, 0.36}), 0.13, 0.08));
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
        const double len =
            side ? 0.36 + 0.1 * (1 - std::abs(t - 0.3)) : 0.34 + 0.14 * (1 - std::abs(t - 0.5) * 2);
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
    Hair back;
    back.Add(Tube(Cubic({-0.55, -0.2}, {-0.4, 0.3}, {0.3, 0.3}, {0.6, -0.15}), 0.13, 0.08));
    back.AddCap(Cap(30, 148, 0.2));
    return back;
}

Hair Puff(Facing f) {
    Hair h;
    const double dx = f == Facing::Side ? -0.12 : 0;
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
        h.Add(Circle(Top(a, -0.02), 0.09));
    }
    return h;
}

Hair Sprout(Facing f) {
    Hair h;
    h.Add(Bent({0, -0.12}, {0.02, 0.08}, {0.0, 0.24}, 0.06, 0.045));
    if (f == Facing::Side) {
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
        h.AddCap(Circle(c + Rotated({0.13, 0.1}, deg - 90), 0.12));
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
    h.AddCap(Cap(side ? 60 : 50, side ? 150 : 130, 0.05));
    return h;
}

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
    if (f == Facing::Back)
        return Mirrored(Hair{}.Add(Ellipse({0.02, 0.1}, 0.36, 0.2, -8)).AddCap(Cap(55, 125, 0.06)));
    return h;
}

Hair Flame(Facing f) {
    Hair h;
    const bool side = f == Facing::Side;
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
            h.Add(Spike(base, OnCircle(base, 0.52 - i * 0.04, a + 18), 0.14, 0.04));
        }
        h.AddCap(Cap(58, 150, 0.14));
        return h;
    }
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
        pts.push_back({std::sin(t * 6 * 3.14159) * 0.09 + lean * t * 3, -0.1 + t * 0.58});
    }
    h.Add(Tube(pts, 0.05, 0.035));
    h.Add(Circle(pts.back() + Vec2{0, 0.06}, 0.1));
    return h;
}

Hair Bowl(Facing f) {
    Hair h;
    if (f == Facing::Side) {
        const Shape cap =
            Intersect(Circle({-0.04, kCentre.y + 0.03}, R + 0.08), HalfPlane({0, -0.46}, {0, -1}));
        h.AddCap(Subtract(cap, Polygon({{0.5, -0.46}, {1.3, -0.46}, {1.3, -0.2}, {0.7, -0.2}})));
        h.CapStrand({{0.55, -0.2}, {0.6, -0.42}});
        h.CapStrand({{0.3, -0.1}, {0.36, -0.42}});
        return h;
    }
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
    return f == Facing::Back ? Mirrored(h) : h;
}

Hair Comb(Facing f) {
    Hair h;
    if (f == Facing::Side) {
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
            h.Add(Bent(b, b + Vec2{-0.35, 0.12 - i * 0.1}, b + Vec2{-0.62, -0.1 - i * 0.16}, 0.13, 0.04));
        }
        h.Add(Spike(Top(72, -0.1), Top(60, 0.3), 0.12));
        return h;
    }
    h.AddCap(Cap(20, 160, 0.1));
    for (int i = 0; i < 5; ++i) {
        const double a = 50 + i * 20;
        const Vec2 b = Top(a, -0.05);
        h.Add(Spike(b, OnCircle(b, 0.38 + (i == 2) * 0.1, a + (a - 90) * 0.5), 0.12));
    }
    for (double s : {-1.0, 1.0})
        h.Add(Bent(Top(90 - 65 * s, 0.0), Top(90 - 85 * s, 0.2), Top(90 - 100 * s, 0.16), 0.1, 0.04));
    return h;
}

using Style = Hair (*)(Facing);
const Style kStyles[kHairStyles] = {Curl,   Feathers, Spikes,  Swoop,      Puff,  Curls,   Sprout,
                                    Plume,  Bedhead,  Bunches, Fuzz,       Quiff, Flame,   Cloud,
                                    Mohawk, Spring,   Bowl,    LongFringe, Comb,  Antenna, Mane};

}  // namespace

Sprite HairSprite(int id, const View& view) {
    const Anatomy& a = AnatomyFor(view);
    const Vec2 top = a.headCentre + Vec2{0, a.headRadius};
    const Hair h = kStyles[id](view.facing);
    std::vector<Shape> all = h.caps;
    for (const Shape& p : h.parts) all.push_back(Scale(p, kTuftScale, kRoot));
    const Shape hair = Translate(Union(all), top);
    Sprite s;
    s.Fill(hair, kBase);
    for (const auto& st : h.strands)
        s.Stroke(Translated(ScaledAll(st, kTuftScale, kTuftScale, kRoot), top), kLine, kFine, 0.55);
    for (const auto& st : h.capStrands) s.Stroke(Translated(st, top), kLine, kFine, 0.55);
    s.Fill(Subtract(Ring(hair, kOutline), Offset(a.head, -kOutline * 0.5)), kLine);
    return s;
}

}  // namespace art
