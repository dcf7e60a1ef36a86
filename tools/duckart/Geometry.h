#pragma once
// Shapes as signed distance functions (negative inside) so the art can be built from unions,
// cut-outs and smooth blends that SVG paths cannot express, then traced into paths.
#include <functional>
#include <vector>

namespace art {

struct Vec2 {
    double x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(double s) const { return {x * s, y * s}; }
    Vec2 operator-() const { return {-x, -y}; }
};
double Dot(Vec2 a, Vec2 b);
double Length(Vec2 a);
Vec2 Normalised(Vec2 a);
Vec2 Lerp(Vec2 a, Vec2 b, double t);
Vec2 Rotated(Vec2 p, double degrees);
// Point on a circle: angle in degrees, 0 = +x, 90 = up.
Vec2 OnCircle(Vec2 centre, double radius, double degrees);

struct Box {
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    bool Empty() const { return minX > maxX || minY > maxY; }
    void Add(Vec2 p);
    Box Union(const Box& o) const;
    Box Intersect(const Box& o) const;
    Box Expand(double d) const;
    static Box Infinite();
};

struct Shape {
    std::function<double(Vec2)> sdf;
    Box bounds;
    double operator()(Vec2 p) const { return sdf(p); }
};

Shape Circle(Vec2 c, double r);
Shape Ellipse(Vec2 c, double rx, double ry, double degrees = 0);
Shape RoundBox(Vec2 c, Vec2 half, double round = 0, double degrees = 0);
Shape Polygon(std::vector<Vec2> points);
// Round cone between two circles (a, ra) and (b, rb).
Shape Capsule(Vec2 a, Vec2 b, double ra, double rb);
// A stroke along a polyline whose radius runs from r0 to r1.
Shape Tube(const std::vector<Vec2>& points, double r0, double r1);
// Everything on the side of the line through `point` away from `outward`.
Shape HalfPlane(Vec2 point, Vec2 outward);

Shape Union(const Shape& a, const Shape& b);
Shape Union(const std::vector<Shape>& shapes);
Shape Intersect(const Shape& a, const Shape& b);
Shape Subtract(const Shape& a, const Shape& b);
Shape SmoothUnion(const Shape& a, const Shape& b, double k);
Shape SmoothSubtract(const Shape& a, const Shape& b, double k);
Shape Offset(const Shape& a, double grow);
Shape Translate(const Shape& a, Vec2 by);
Shape Rotate(const Shape& a, double degrees, Vec2 about = {});
Shape Scale(const Shape& a, double s, Vec2 about = {});
Shape ScaleXY(const Shape& a, double sx, double sy, Vec2 about = {});
Shape MirrorX(const Shape& a, double aboutX = 0);
// The band of width `width` centred on the shape's edge.
Shape Ring(const Shape& a, double width);

// Curves sampled into points (first point included).
std::vector<Vec2> Cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int steps = 24);
std::vector<Vec2> Quad(Vec2 p0, Vec2 p1, Vec2 p2, int steps = 20);
std::vector<Vec2> Arc(Vec2 centre, double radius, double fromDegrees, double toDegrees, int steps = 32);
std::vector<Vec2> EllipseArc(Vec2 centre, double rx, double ry, double fromDegrees, double toDegrees,
                             int steps = 32);

// Builds a polyline from curve pieces; each piece continues from the last point.
class Path {
  public:
    explicit Path(Vec2 start) { points_.push_back(start); }
    Path& To(Vec2 p);
    Path& QuadTo(Vec2 c, Vec2 p, int steps = 20);
    Path& CubicTo(Vec2 c1, Vec2 c2, Vec2 p, int steps = 24);
    Path& Append(const std::vector<Vec2>& points);
    const std::vector<Vec2>& Points() const { return points_; }
    Vec2 Last() const { return points_.back(); }
    Shape Fill() const { return Polygon(points_); }

  private:
    std::vector<Vec2> points_;
};

std::vector<Vec2> MirroredX(const std::vector<Vec2>& points, double aboutX = 0);
std::vector<Vec2> Translated(const std::vector<Vec2>& points, Vec2 by);
std::vector<Vec2> RotatedAll(const std::vector<Vec2>& points, double degrees, Vec2 about = {});
std::vector<Vec2> ScaledAll(const std::vector<Vec2>& points, double sx, double sy, Vec2 about = {});

}  // namespace art
