#pragma once
// Colliders: the shapes of an object for physics. A collider joins the nearest Rigidbody2D on its
// object or above it; with none it stands still as static ground (moving its object teleports it).
// Shapes follow the object's scale; offsets and sizes are in the object's own space. Changes made at
// run time (size, points, trigger flag, enabled flag, material) take effect at once.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;
class b2Fixture;

namespace eng {

namespace physics_detail {
class ShapeSink;
struct ColliderOps;
}  // namespace physics_detail

class Collider2D : public Behaviour {
    ENG_BEHAVIOUR(Collider2D)
  public:
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // Only used for the body's mass when the body takes its mass from its colliders.
    float Density() const { return density_; }
    void SetDensity(float density);

    // The collider's own material, else its body's, else the default one.
    bool HasMaterial() const { return material_.has_value(); }
    void SetMaterial(const PhysicsMaterial2D& material);
    void ClearMaterial();
    PhysicsMaterial2D EffectiveMaterial() const;

    Rigidbody2D* AttachedBody() const { return attached_; }
    // World-space box around the shapes; empty while the collider is off.
    Bounds2D Bounds() const;
    // The point of the shapes nearest `worldPoint` (the point itself when inside).
    Vec2 ClosestPoint(Vec2 worldPoint) const;
    bool OverlapPoint(Vec2 worldPoint) const;
    // Whether a contact with `other` was current after the last physics step.
    bool IsTouching(const Collider2D& other) const;
    int ShapeCount() const { return static_cast<int>(fixtures_.size()); }
    uint32_t Id() const { return id_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // Subclasses call this after changing their shape.
    void ShapeChanged();
    virtual void BuildShapes(physics_detail::ShapeSink& sink) const = 0;

  private:
    friend struct physics_detail::ColliderOps;

    // Read for every contact in every step: kept together.
    uint32_t id_ = 0;
    int layer_ = 0;
    bool wants_ = false;
    bool trigger_ = false;
    uint64_t wantsGeneration_ = ~0ull;  // the handler generation `wants_` was worked out for
    Rigidbody2D* attached_ = nullptr;
    b2Body* host_ = nullptr;  // the attached body's, or our own static one

    Vec2 offset_{};
    float density_ = 1.0f;
    std::optional<PhysicsMaterial2D> material_;
    PhysicsWorld* world_ = nullptr;
    bool ownsHost_ = false;
    std::vector<b2Fixture*> fixtures_;
    float shapeXf_[6] = {1, 0, 0, 1, 0, 0};
    const Object* parent_ = nullptr;
    Vec2 syncedPos_{};
    float syncedRot_ = 0;
};

class BoxCollider2D final : public Collider2D {
    ENG_BEHAVIOUR(BoxCollider2D)
  public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    // Rounds the corners; the rounding lies outside `Size`.
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

  protected:
    void BuildShapes(physics_detail::ShapeSink& sink) const override;

  private:
    Vec2 size_{1, 1};
    float edgeRadius_ = 0;
};

class CircleCollider2D final : public Collider2D {
    ENG_BEHAVIOUR(CircleCollider2D)
  public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

  protected:
    void BuildShapes(physics_detail::ShapeSink& sink) const override;

  private:
    float radius_ = 0.5f;
};

enum class CapsuleDirection { Vertical, Horizontal };

// A box with round ends, built from two circles and a box.
class CapsuleCollider2D final : public Collider2D {
    ENG_BEHAVIOUR(CapsuleCollider2D)
  public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    CapsuleDirection Direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction);

  protected:
    void BuildShapes(physics_detail::ShapeSink& sink) const override;

  private:
    Vec2 size_{0.5f, 1.0f};
    CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

// One or more closed outlines, concave allowed: each is split into convex pieces.
class PolygonCollider2D final : public Collider2D {
    ENG_BEHAVIOUR(PolygonCollider2D)
  public:
    const std::vector<Vec2>& Points() const;
    void SetPoints(std::vector<Vec2> points);
    int PathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    const std::vector<Vec2>& Path(int index) const;
    void SetPath(int index, std::vector<Vec2> points);
    int PieceCount() const;

  protected:
    void BuildShapes(physics_detail::ShapeSink& sink) const override;

  private:
    std::vector<std::vector<Vec2>> paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
    mutable std::vector<std::vector<Vec2>> pieces_;
    mutable bool piecesDirty_ = true;
};

// A line through its points that collides on both sides.
class EdgeCollider2D final : public Collider2D {
    ENG_BEHAVIOUR(EdgeCollider2D)
  public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

  protected:
    void BuildShapes(physics_detail::ShapeSink& sink) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
    float edgeRadius_ = 0;
};

// A smooth one-sided line for ground: it is solid on the right of its point order, so a loop in
// counter-clockwise order is solid from outside and a ground line drawn right to left is solid
// from above. Bodies glide over its joints without catching.
class ChainCollider2D final : public Collider2D {
    ENG_BEHAVIOUR(ChainCollider2D)
  public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);

  protected:
    void BuildShapes(physics_detail::ShapeSink& sink) const override;

  private:
    std::vector<Vec2> points_{{0.5f, 0}, {-0.5f, 0}};
    bool loop_ = false;
};

}  // namespace eng
