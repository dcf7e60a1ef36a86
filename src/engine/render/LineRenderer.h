#pragma once
// Lines through a list of points, and trails that follow their object and fade out behind it.
// Both are strips of `width` across, coloured along their length by a gradient (0 at the start of a
// line, at the head of a trail).
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
    ENG_BEHAVIOUR(LineRenderer)
  public:
    bool useWorldSpace = true;  // else the points move with the object
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Gradient colorGradient;
    void SetColors(const Color& start, const Color& end) {
        colorGradient = Gradient({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
    }

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    const std::vector<Vec3>& Positions() const { return positions_; }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) const override;

  private:
    std::vector<Vec3> positions_;
};

class TrailRenderer : public Renderer {
    ENG_BEHAVIOUR(TrailRenderer)
  public:
    float time = 1.0f;  // seconds a point stays
    float minVertexDistance = 0.1f;
    float startWidth = 0.2f, endWidth = 0.0f;
    Gradient colorGradient;
    bool emitting = true;  // off: no new points, the old ones still fade

    void Clear();
    int PositionCount() const { return static_cast<int>(points_.size()); }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) const override;
    void LateUpdate() override;

  private:
    struct Point {
        Vec3 position;
        double born;
    };
    void OnRendererEnable() override;
    std::vector<Point> points_;
    double now_ = 0;
};

}  // namespace eng
