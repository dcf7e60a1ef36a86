#pragma once
// A rigid body: makes its object move under physics. Colliders on the object and on children
// without a body of their own give it its shapes. Angles are in degrees, counter-clockwise positive.
//
// The object and the body stay in step: after each physics step a moving body writes its place to
// the object; an object moved by code (or carried by its parent) teleports its body before the next
// step, keeping the body's velocity.
//
// Riding moving ground: attach the rider's object to the ground it stands on (SetParent). Ground
// moved by code or animation then carries the rider along through the hierarchy. Ground moved by
// physics (a body with velocity, or MovePosition) is not passed on through the hierarchy, since the
// contact with it already carries the rider; that way nothing is carried twice.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;

namespace eng {

namespace physics_detail {
struct BodyOps;
struct ColliderOps;
}  // namespace physics_detail

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

enum RigidbodyConstraints : uint8_t {
    FreezeNone = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

class Rigidbody2D final : public Behaviour {
    ENG_BEHAVIOUR(Rigidbody2D)
  public:
    BodyType GetBodyType() const { return type_; }
    void SetBodyType(BodyType type);
    bool IsKinematic() const { return type_ == BodyType::Kinematic; }
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);  // negative values make it rise

    // Mass is 1 unless set, spread over the collider shapes; with auto mass it is their density x area.
    float Mass() const;
    void SetMass(float mass);
    bool UseAutoMass() const { return autoMass_; }
    void SetUseAutoMass(bool autoMass);
    Vec2 CenterOfMass() const;  // in the object's space, without scale
    void SetCenterOfMass(Vec2 local);
    void ResetCenterOfMass();
    Vec2 WorldCenterOfMass() const;
    float Inertia() const;

    // Drag slows the body each step; values below 0 are taken as 0 (they would speed it up).
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    Vec2 PointVelocity(Vec2 worldPoint) const;

    // The body's place; code that moves the object moves this at the next step.
    Vec2 Position() const;
    float Rotation() const;
    // Reach `position` / `degrees` during the next physics step (kinematic bodies push what they
    // meet on the way). Rotation takes the short way round.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    bool NeverSleeps() const { return neverSleep_; }
    void SetNeverSleep(bool never);
    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    uint8_t Constraints() const { return constraints_; }
    void SetConstraints(uint8_t constraints);
    bool FreezesRotation() const { return constraints_ & FreezeRotation; }
    void SetFreezeRotation(bool freeze);
    // Swept collision tests for fast bodies.
    bool Continuous() const { return continuous_; }
    void SetContinuous(bool continuous);

    // A material for the colliders that have none of their own.
    void SetMaterial(const PhysicsMaterial2D& material);
    void ClearMaterial();
    const std::optional<PhysicsMaterial2D>& Material() const { return material_; }

    const std::vector<Collider2D*>& Colliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend struct physics_detail::BodyOps;
    friend struct physics_detail::ColliderOps;

    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_{};
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool autoMass_ = false;
    std::optional<Vec2> centerOfMass_;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool neverSleep_ = false;
    uint8_t constraints_ = FreezeNone;
    bool continuous_ = false;
    std::optional<PhysicsMaterial2D> material_;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    bool registered_ = false;
    std::optional<Vec2> moveTarget_;
    std::optional<float> rotateTarget_;  // degrees; the short way is chosen at the step
    Vec2 savedVelocity_{};
    float savedAngular_ = 0;
    Vec2 lock_{};       // the coordinates frozen axes keep
    Vec2 syncedPos_{};  // the object's place as the body last saw it
    float syncedRot_ = 0;
    Vec2 writtenPos_{};  // the body's place when it last wrote to the object
    float writtenAngle_ = 0;
};

}  // namespace eng
