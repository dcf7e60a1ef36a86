/*
 * Implements shapes as distance functions paired with bounding boxes. Primitives create a function
 * and its box; the combining and transforming calls wrap the functions of their inputs in a new
 * one, so evaluating a point walks down the whole tree. Transforms map the query point backwards
 * and the box forwards. Captured shapes are copies, so a result does not depend on the lifetime of
 * its inputs. Boxes may be larger than the shape but should not cut into it.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double degrees) {
    return degrees * kPi / 180.0;
}

Box PointsBox(const std::vector<Vec2>& points) {
    Box b;
    for (Vec2 p : points) b.Add(p);
    return b;
}

std::vector<Vec2> Corners(const Box& b) {
    return {{b.minX, b.minY}, {b.maxX, b.minY}, {b.maxX, b.maxY}, {b.minX, b.maxY}};
}

// Box::Infinite() is 2e8 wide, far over this limit, while ordinary art is far below it.
bool IsInfinite(const Box& b) {
    return b.maxX - b.minX > 1e7;
}

Box MapBox(const Box& b, const std::function<Vec2(Vec2)>& map) {
    // Left unmapped so that it stays recognisable: scaled by 0.01, an infinite box would be 2e6
    // wide and pass for a finite one.
    if (IsInfinite(b)) return b;
    Box out;
    // Boxing the four mapped corners is enough for moves, turns, scales and mirrors, which keep
    // straight edges straight.
    for (Vec2 c : Corners(b)) out.Add(map(c));
    return out;
}

}  // namespace

double Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
double Length(Vec2 a) {
    return std::sqrt(Dot(a, a));
}
// A zero vector stays zero instead of dividing by zero.
Vec2 Normalised(Vec2 a) {
    const double l = Length(a);
    return l > 0 ? a * (1.0 / l) : Vec2{};
}
Vec2 Lerp(Vec2 a, Vec2 b, double t) {
    return a + (b - a) * t;
}
Vec2 Rotated(Vec2 p, double degrees) {
    const double c = std::cos(Rad(degrees)), s = std::sin(Rad(degrees));
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}
Vec2 OnCircle(Vec2 centre, double radius, double degrees) {
    return centre + Vec2{std::cos(Rad(degrees)), std::sin(Rad(degrees))} * radius;
}

// A new Box starts inverted, at 1e9 and -1e9, so the first point sets all four sides.
void Box::Add(Vec2 p) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
}
Box Box::Union(const Box& o) const {
    // Empty boxes are skipped because Intersect can return an inverted one, say minX 3 and maxX 1,
    // whose numbers would still stretch the result.
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(minX, o.minX), std::min(minY, o.minY), std::max(maxX, o.maxX), std::max(maxY, o.maxY)};
}
Box Box::Intersect(const Box& o) const {
    return {std::max(minX, o.minX), std::max(minY, o.minY), std::min(maxX, o.maxX), std::min(maxY, o.maxY)};
}
Box Box::Expand(double d) const {
    return {minX - d, minY - d, maxX + d, maxY + d};
}
Box Box::Infinite() {
    return {-1e8, -1e8, 1e8, 1e8};
}

Shape Circle(Vec2 c, double r) {
    return {[=](Vec2 p) { return Length(p - c) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}

// Both radii must be non-zero. The value is exactly zero on the edge and an estimate elsewhere;
// with radii 0.2 and 0.1, the point (0.3, 0) gives 1.5 * 0.5 / 7.5 = 0.1. hx and hy are the half
// extents after turning.
Shape Ellipse(Vec2 c, double rx, double ry, double degrees) {
    const double ca = std::cos(Rad(degrees)), sa = std::sin(Rad(degrees));
    const double hx = std::sqrt(rx * rx * ca * ca + ry * ry * sa * sa);
    const double hy = std::sqrt(rx * rx * sa * sa + ry * ry * ca * ca);
    auto f = [=](Vec2 p) {
        const Vec2 q = Rotated(p - c, -degrees);
        const double k0 = Length({q.x / rx, q.y / ry});
        const double k1 = Length({q.x / (rx * rx), q.y / (ry * ry)});
        // At the centre k1 is zero, so the smaller radius is returned as the depth.
        if (k1 < 1e-12) return -std::min(rx, ry);
        return k0 * (k0 - 1.0) / k1;
    };
    return {f, {c.x - hx, c.y - hy, c.x + hx, c.y + hy}};
}

// half is the full half size, rounding included. With half 1 and round 0.2, the point (1.3, 0)
// gives 0.5 - 0.2 = 0.3.
Shape RoundBox(Vec2 c, Vec2 half, double round, double degrees) {
    auto f = [=](Vec2 p) {
        const Vec2 q0 = Rotated(p - c, -degrees);
        const Vec2 q{std::abs(q0.x) - half.x + round, std::abs(q0.y) - half.y + round};
        const double outside = Length({std::max(q.x, 0.0), std::max(q.y, 0.0)});
        return outside + std::min(std::max(q.x, q.y), 0.0) - round;
    };
    Box local{-half.x, -half.y, half.x, half.y};
    return {f, MapBox(local, [=](Vec2 p) { return Rotated(p, degrees) + c; })};
}

Shape Polygon(std::vector<Vec2> v) {
    // Must be computed before the lambda moves v away. The list needs at least one point, as the
    // function reads v[0].
    Box bounds = PointsBox(v);
    auto f = [v = std::move(v)](Vec2 p) {
        const size_t n = v.size();
        double d = Dot(p - v[0], p - v[0]);
        double s = 1.0;
        // j trails i and starts at the last point, so the outline closes itself. Distances stay
        // squared until the single root at the end.
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            const Vec2 e = v[j] - v[i];
            const Vec2 w = p - v[i];
            // The 1e-18 floor prevents 0 / 0 when two neighbouring points coincide.
            const double t = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-18), 0.0, 1.0);
            const Vec2 b = w - e * t;
            d = std::min(d, Dot(b, b));
            const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            // Each edge crossed by a ray from p flips the sign, so the winding direction does not
            // matter.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
    return {f, bounds};
}

Shape Capsule(Vec2 a, Vec2 b, double ra, double rb) {
    const double h = Length(b - a);
    Box bounds{std::min(a.x - ra, b.x - rb), std::min(a.y - ra, b.y - rb), std::max(a.x + ra, b.x + rb),
               std::max(a.y + ra, b.y + rb)};
    // Here one circle contains the other, or the two centres coincide. Below, h would be a zero
    // divisor or the root would get a negative number.
    if (h <= std::abs(ra - rb) + 1e-9) {
        return Union(Circle(a, ra), Circle(b, rb));
    }
    const Vec2 axis = (b - a) * (1.0 / h);
    auto f = [=](Vec2 p0) {
        const Vec2 d = p0 - a;
        // Folds the point into a frame with x as distance from the axis and y as position along
        // it, starting at a.
        Vec2 p{std::abs(d.x * axis.y - d.y * axis.x), Dot(d, axis)};
        const double bb = (ra - rb) / h;
        const double aa = std::sqrt(1.0 - bb * bb);
        // k tells which part is nearest: the cap at a, the cap at b or the slanted side between
        // them.
        const double k = Dot(p, {-bb, aa});
        if (k < 0.0) return Length(p) - ra;
        if (k > aa * h) return Length(p - Vec2{0.0, h}) - rb;
        return Dot(p, {aa, bb}) - ra;
    };
    return {f, bounds};
}

// The radius follows the length travelled, not the point index, so unevenly spaced points still
// taper evenly. At lengths 0, 1 and 4, going from 0.4 to 0.2 gives 0.35 at the middle point. Fewer
// than two points give an empty shape.
Shape Tube(const std::vector<Vec2>& points, double r0, double r1) {
    std::vector<double> along{0.0};
    for (size_t i = 1; i < points.size(); ++i)
        along.push_back(along.back() + Length(points[i] - points[i - 1]));
    const double total = std::max(along.back(), 1e-9);
    std::vector<Shape> pieces;
    for (size_t i = 1; i < points.size(); ++i) {
        const double ra = r0 + (r1 - r0) * along[i - 1] / total;
        const double rb = r0 + (r1 - r0) * along[i] / total;
        pieces.push_back(Capsule(points[i - 1], points[i], ra, rb));
    }
    return Union(pieces);
}

Shape HalfPlane(Vec2 point, Vec2 outward) {
    // The unit normal makes the dot product a true distance, whatever the length of outward.
    const Vec2 n = Normalised(outward);
    return {[=](Vec2 p) { return Dot(p - point, n); }, Box::Infinite()};
}

Shape Union(const Shape& a, const Shape& b) {
    return {[=](Vec2 p) { return std::min(a(p), b(p)); }, a.bounds.Union(b.bounds)};
}

Shape Union(const std::vector<Shape>& shapes) {
    Box bounds;
    for (const Shape& s : shapes) bounds = bounds.Union(s.bounds);
    return {[shapes](Vec2 p) {
                double d = 1e9;
                for (const Shape& s : shapes) d = std::min(d, s(p));
                return d;
            },
            bounds};
}

Shape Intersect(const Shape& a, const Shape& b) {
    return {[=](Vec2 p) { return std::max(a(p), b(p)); }, a.bounds.Intersect(b.bounds)};
}

// Cutting cannot enlarge a, so its box still holds.
Shape Subtract(const Shape& a, const Shape& b) {
    return {[=](Vec2 p) { return std::max(a(p), -b(p)); }, a.bounds};
}

// Where the two distances differ by k or more, this is a plain union. Where they are equal, the
// surface grows by k / 4, which is why the box expands by that much. With k = 0.2, two distances
// of 0.03 give -0.02, inside the blend. k must be positive.
Shape SmoothUnion(const Shape& a, const Shape& b, double k) {
    return {[=](Vec2 p) {
                const double da = a(p), db = b(p);
                const double h = std::max(k - std::abs(da - db), 0.0) / k;
                return std::min(da, db) - h * h * k * 0.25;
            },
            a.bounds.Union(b.bounds).Expand(k * 0.25)};
}

Shape SmoothSubtract(const Shape& a, const Shape& b, double k) {
    return {[=](Vec2 p) {
                const double da = a(p), db = -b(p);
                const double h = std::max(k - std::abs(da - db), 0.0) / k;
                return std::max(da, db) + h * h * k * 0.25;
            },
            a.bounds};
}

Shape Offset(const Shape& a, double grow) {
    // A negative grow keeps the old box, which is then merely larger than needed.
    return {[=](Vec2 p) { return a(p) - grow; }, a.bounds.Expand(std::max(grow, 0.0))};
}

Shape Translate(const Shape& a, Vec2 by) {
    return {[=](Vec2 p) { return a(p - by); }, MapBox(a.bounds, [=](Vec2 p) { return p + by; })};
}

Shape Rotate(const Shape& a, double degrees, Vec2 about) {
    return {[=](Vec2 p) { return a(Rotated(p - about, -degrees) + about); },
            MapBox(a.bounds, [=](Vec2 p) { return Rotated(p - about, degrees) + about; })};
}

Shape Scale(const Shape& a, double s, Vec2 about) {
    // The result is multiplied by s to turn it back into a distance at the new size, so later
    // offsets and rings keep their widths.
    return {[=](Vec2 p) { return a((p - about) * (1.0 / s) + about) * s; },
            MapBox(a.bounds, [=](Vec2 p) { return (p - about) * s + about; })};
}

Shape ScaleXY(const Shape& a, double sx, double sy, Vec2 about) {
    // Uneven scaling has no single distance factor; the smaller one avoids overstating the
    // distance. Factors must be positive, since a negative one would swap inside and outside, so
    // flips go through MirrorX.
    const double m = std::min(sx, sy);
    return {[=](Vec2 p) {
                const Vec2 q{(p.x - about.x) / sx + about.x, (p.y - about.y) / sy + about.y};
                return a(q) * m;
            },
            MapBox(a.bounds, [=](Vec2 p) {
                return Vec2{(p.x - about.x) * sx + about.x, (p.y - about.y) * sy + about.y};
            })};
}

Shape MirrorX(const Shape& a, double aboutX) {
    return {[=](Vec2 p) {
                return a({2 * aboutX - p.x, p.y});
            },
            MapBox(a.bounds, [=](Vec2 p) {
                return Vec2{2 * aboutX - p.x, p.y};
            })};
}

Shape Ring(const Shape& a, double width) {
    // Taking the absolute value measures from the edge on both sides, so half the width lies
    // inside and half outside.
    return {[=](Vec2 p) { return std::abs(a(p)) - width * 0.5; }, a.bounds.Expand(width)};
}

}  // namespace art
