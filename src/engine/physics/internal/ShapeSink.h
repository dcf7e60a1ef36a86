#pragma once
// Collects a collider's shapes, given in the collider object's own space, as Box2D shapes in its
// body's space. Shapes Box2D cannot take (no area, corners too close) are left out and counted.
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/internal/Box2D.h"

namespace eng::physics_detail {

class ShapeSink {
  public:
    // `xf` maps the object's space into the body's: a, b, c, d (column-major 2x2), tx, ty.
    explicit ShapeSink(const float xf[6]);

    void Circle(Vec2 center, float radius);
    // A convex outline; a radius of 0 keeps Box2D's thin default skin.
    void Polygon(std::span<const Vec2> points, float radius = 0);
    void Box(Vec2 center, Vec2 size, float radius = 0);
    void Segment(Vec2 a, Vec2 b, float radius = 0);
    void Chain(std::span<const Vec2> points, bool loop);

    std::vector<std::unique_ptr<b2Shape>>& Shapes() { return shapes_; }
    int Rejected() const { return rejected_; }

  private:
    b2Vec2 Apply(Vec2 p) const;
    float Radius(float radius) const { return radius > 0 ? radius * scale_ : b2_polygonRadius; }

    float xf_[6];
    float scale_;
    bool mirrored_;
    std::vector<std::unique_ptr<b2Shape>> shapes_;
    int rejected_ = 0;
};

}  // namespace eng::physics_detail
