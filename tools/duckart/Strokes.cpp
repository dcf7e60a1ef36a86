/*
 * Turns a few control points into shapes, either by running a tube of changing radius along a
 * sampled path or by joining circles and polygons.
 */
#include "Strokes.h"

namespace art {

// Both halves contain point 11, where each has radius rMid, so the two tubes meet without a gap or
// a step in width.
Shape Leaf(Vec2 a, Vec2 ctrl, Vec2 b, double rBase, double rMid, double rTip) {
    const auto pts = Quad(a, ctrl, b, 24);
    const std::vector<Vec2> first(pts.begin(), pts.begin() + 12);
    const std::vector<Vec2> second(pts.begin() + 11, pts.end());
    return Union(Tube(first, rBase, rMid), Tube(second, rMid, rTip));
}

Shape Bent(Vec2 a, Vec2 ctrl, Vec2 b, double r0, double r1) {
    return Tube(Quad(a, ctrl, b, 24), r0, r1);
}

Shape Spike(Vec2 a, Vec2 b, double r0, double r1) {
    return Tube({a, b}, r0, r1);
}

// Returns steps + 1 points, both ends included; steps must be at least 1 because it is the
// divisor.
std::vector<Vec2> SpiralPoints(Vec2 centre, double r0, double r1, double a0, double a1, int steps) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        pts.push_back(OnCircle(centre, r0 + (r1 - r0) * t, a0 + (a1 - a0) * t));
    }
    return pts;
}

Shape Spiral(Vec2 centre, double r0, double r1, double a0, double a1, double t0, double t1) {
    return Tube(SpiralPoints(centre, r0, r1, a0, a1), t0, t1);
}

// Corners are pulled in by round and the outline is then grown by it, so rounded tips still reach
// outer. Five points give ten corners 36 degrees apart, starting with a tip.
Shape Star(Vec2 c, double outer, double inner, int points, double turnDegrees, double round) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i)
        pts.push_back(OnCircle(c, (i % 2 ? inner : outer) - round, turnDegrees + 180.0 * i / points));
    return Offset(Polygon(pts), round);
}

Shape Heart(Vec2 c, double size) {
    const Shape lobes = Union(Circle(c + Vec2{-0.5, 0.25} * size, 0.55 * size),
                              Circle(c + Vec2{0.5, 0.25} * size, 0.55 * size));
    const Shape tip =
        Polygon({c + Vec2{-1.0, 0.1} * size, c + Vec2{1.0, 0.1} * size, c + Vec2{0, -1.0} * size});
    return SmoothUnion(lobes, tip, 0.1 * size);
}

}  // namespace art
