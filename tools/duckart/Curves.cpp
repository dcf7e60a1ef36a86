/*
 * Samples curves into point lists and transforms such lists, for use as polygon outlines and
 * strokes. Path chains the samplers, starting a curve at its last stored point. The results are
 * plain copies, so the input lists stay unchanged.
 */
#include <cmath>

#include "Geometry.h"

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;
double Rad(double degrees) {
    return degrees * kPi / 180.0;
}
}  // namespace

// Returns steps + 1 points with both ends included. steps must be at least 1, since t divides by
// it.
std::vector<Vec2> Cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) {
        // Computing t from i, not by adding up, makes the last t exactly 1, so the curve ends on
        // p3.
        const double t = double(i) / steps, u = 1 - t;
        out.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
    }
    return out;
}

// The curve is pulled towards p1 without reaching it: heights 0, -0.11, 0 give -0.055 halfway.
std::vector<Vec2> Quad(Vec2 p0, Vec2 p1, Vec2 p2, int steps) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps, u = 1 - t;
        out.push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
    }
    return out;
}

std::vector<Vec2> Arc(Vec2 centre, double radius, double fromDegrees, double toDegrees, int steps) {
    return EllipseArc(centre, radius, radius, fromDegrees, toDegrees, steps);
}

std::vector<Vec2> EllipseArc(Vec2 centre, double rx, double ry, double fromDegrees, double toDegrees,
                             int steps) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) {
        // Angles may run downwards, which reverses the direction of the points.
        const double a = Rad(fromDegrees + (toDegrees - fromDegrees) * i / steps);
        out.push_back(centre + Vec2{std::cos(a) * rx, std::sin(a) * ry});
    }
    return out;
}

Path& Path::To(Vec2 p) {
    points_.push_back(p);
    return *this;
}
Path& Path::QuadTo(Vec2 c, Vec2 p, int steps) {
    auto pts = Quad(points_.back(), c, p, steps);
    // Skips the first sample, which repeats the point already at the end. The constructor stores a
    // start point, so back() is valid.
    points_.insert(points_.end(), pts.begin() + 1, pts.end());
    return *this;
}
Path& Path::CubicTo(Vec2 c1, Vec2 c2, Vec2 p, int steps) {
    auto pts = Cubic(points_.back(), c1, c2, p, steps);
    points_.insert(points_.end(), pts.begin() + 1, pts.end());
    return *this;
}
// Keeps the first point, so a straight edge joins the old end to the new piece.
Path& Path::Append(const std::vector<Vec2>& points) {
    points_.insert(points_.end(), points.begin(), points.end());
    return *this;
}

// The order is kept, so the winding direction reverses.
std::vector<Vec2> MirroredX(const std::vector<Vec2>& points, double aboutX) {
    std::vector<Vec2> out;
    for (Vec2 p : points) out.push_back({2 * aboutX - p.x, p.y});
    return out;
}
std::vector<Vec2> Translated(const std::vector<Vec2>& points, Vec2 by) {
    std::vector<Vec2> out;
    for (Vec2 p : points) out.push_back(p + by);
    return out;
}
std::vector<Vec2> RotatedAll(const std::vector<Vec2>& points, double degrees, Vec2 about) {
    std::vector<Vec2> out;
    for (Vec2 p : points) out.push_back(Rotated(p - about, degrees) + about);
    return out;
}
std::vector<Vec2> ScaledAll(const std::vector<Vec2>& points, double sx, double sy, Vec2 about) {
    std::vector<Vec2> out;
    for (Vec2 p : points) out.push_back({(p.x - about.x) * sx + about.x, (p.y - about.y) * sy + about.y});
    return out;
}

}  // namespace art
