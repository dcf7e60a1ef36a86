#pragma once
// Joints tie the body on their object to a connected body, or to a fixed point in the world when
// there is none. Anchors are in each object's own space (the connected anchor is a world point when
// there is no connected body); by default the connected anchor is placed where the anchor is when
// the joint is made. Angles are in degrees, counter-clockwise positive.
//
// Any joint breaks when the force (or torque) it needed in a step exceeds its break force (break
// torque): the joint stops acting, OnJointBreak reaches the handlers on its object, and the joint is
// destroyed at the end of the frame.
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"

class b2Joint;
class b2World;
class b2Body;

namespace eng {

namespace physics_detail {
struct JointOps;
struct JointFrame;
}  // namespace physics_detail

class Joint2D : public Behaviour {
    ENG_BEHAVIOUR(Joint2D)
  public:
    Rigidbody2D* Body() const;
    Rigidbody2D* ConnectedBody() const { return connected_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    Vec2 Anchor() const { return anchor_; }
    void SetAnchor(Vec2 local);
    Vec2 ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    bool AutoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    // Whether the two joined bodies still collide with each other.
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    float BreakForce() const { return breakForce_; }
    void SetBreakForce(float force) { breakForce_ = force; }
    float BreakTorque() const { return breakTorque_; }
    void SetBreakTorque(float torque) { breakTorque_ = torque; }
    // What the joint needed in the last step.
    Vec2 ReactionForce() const { return reactionForce_; }
    float ReactionTorque() const { return reactionTorque_; }
    bool IsBroken() const { return broken_; }
    // Whether the joint acts now. A new joint starts acting at the next physics step.
    bool IsActive() const { return joint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    virtual b2Joint* Make(b2World& world, const physics_detail::JointFrame& frame) = 0;
    // Drops the Box2D joint so the next step makes it again from the current settings (for
    // settings Box2D cannot change in place).
    void Remake();
    b2Joint* joint_ = nullptr;

  private:
    friend struct physics_detail::JointOps;
    Ref<Rigidbody2D> connected_;
    bool connectedSet_ = false;
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoConnectedAnchor_ = true;
    bool anchorConfigured_ = false;
    bool enableCollision_ = false;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();
    Vec2 reactionForce_{};
    float reactionTorque_ = 0;
    bool broken_ = false;
    PhysicsWorld* world_ = nullptr;
};

enum class JointLimitState { Inactive, LowerLimit, UpperLimit, EqualLimits };

// Turns about the anchor. The angle is this body's turn relative to the connected one since the
// joint was made; the motor drives that angle at `speed` degrees per second.
class HingeJoint2D final : public Joint2D {
    ENG_BEHAVIOUR(HingeJoint2D)
  public:
    static constexpr float kLimitTolerance = 1.0f;  // degrees within which a limit counts as reached

    bool UseLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    float LowerAngle() const { return lower_; }
    float UpperAngle() const { return upper_; }
    void SetLimits(float lowerDegrees, float upperDegrees);
    JointLimitState LimitState() const;

    bool UseMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    float MotorSpeed() const { return motorSpeed_; }
    float MaxMotorTorque() const { return maxMotorTorque_; }
    void SetMotor(float speedDegrees, float maxTorque);

    float JointAngle() const;
    float JointSpeed() const;

  protected:
    b2Joint* Make(b2World& world, const physics_detail::JointFrame& frame) override;

  private:
    bool useLimits_ = false;
    float lower_ = 0, upper_ = 359;
    bool useMotor_ = false;
    float motorSpeed_ = 0, maxMotorTorque_ = 10000;
};

// Keeps the anchors a set distance apart (or at most that far, as a rope).
class DistanceJoint2D final : public Joint2D {
    ENG_BEHAVIOUR(DistanceJoint2D)
  public:
    bool AutoConfigureDistance() const { return autoDistance_; }
    void SetAutoConfigureDistance(bool automatic);
    float Distance() const { return distance_; }
    void SetDistance(float distance);  // turns the automatic distance off
    bool MaxDistanceOnly() const { return maxOnly_; }
    void SetMaxDistanceOnly(bool maxOnly);
    float CurrentDistance() const;

  protected:
    b2Joint* Make(b2World& world, const physics_detail::JointFrame& frame) override;

  private:
    bool autoDistance_ = true;
    float distance_ = 1;
    bool maxOnly_ = false;
};

// A spring between the anchors with a rest distance. Give it a stiffness (N/m) and damping (N s/m),
// or a frequency (Hz) and damping ratio, which are turned into those from the bodies' masses.
class SpringJoint2D final : public Joint2D {
    ENG_BEHAVIOUR(SpringJoint2D)
  public:
    bool AutoConfigureDistance() const { return autoDistance_; }
    void SetAutoConfigureDistance(bool automatic);
    float Distance() const { return distance_; }
    void SetDistance(float distance);
    float Stiffness() const;
    float Damping() const;
    void SetStiffness(float stiffness, float damping);
    void SetFrequency(float hertz, float dampingRatio);
    float CurrentDistance() const;

  protected:
    b2Joint* Make(b2World& world, const physics_detail::JointFrame& frame) override;

  private:
    bool autoDistance_ = true;
    float distance_ = 1;
    bool byFrequency_ = true;
    float frequency_ = 1, dampingRatio_ = 0;
    float stiffness_ = 0, damping_ = 0;
};

// A wheel: the connected body turns freely about the anchor, which slides on a sprung axis fixed in
// this (the chassis) body. The motor turns the wheel relative to the chassis.
class WheelJoint2D final : public Joint2D {
    ENG_BEHAVIOUR(WheelJoint2D)
  public:
    float AxisAngle() const { return axisAngle_; }  // in this object's space; 90 is straight up
    void SetAxisAngle(float degrees);
    void SetSuspension(float hertz, float dampingRatio);
    float SuspensionFrequency() const { return frequency_; }
    float SuspensionDampingRatio() const { return dampingRatio_; }
    bool UseMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    void SetMotor(float speedDegrees, float maxTorque);
    float MotorSpeed() const { return motorSpeed_; }
    float JointTranslation() const;
    float JointSpeed() const;  // the wheel's turn, degrees per second

  protected:
    b2Joint* Make(b2World& world, const physics_detail::JointFrame& frame) override;

  private:
    float axisAngle_ = 90;
    float frequency_ = 2, dampingRatio_ = 0.7f;
    bool useMotor_ = false;
    float motorSpeed_ = 0, maxMotorTorque_ = 10000;
};

// Holds the two bodies in their relative placement; a frequency above 0 makes it springy.
class FixedJoint2D final : public Joint2D {
    ENG_BEHAVIOUR(FixedJoint2D)
  public:
    void SetSpring(float hertz, float dampingRatio);
    float Frequency() const { return frequency_; }

  protected:
    b2Joint* Make(b2World& world, const physics_detail::JointFrame& frame) override;

  private:
    float frequency_ = 0, dampingRatio_ = 0;
};

// Slides this body along an axis fixed in the connected body, without turning.
class PrismaticJoint2D final : public Joint2D {
    ENG_BEHAVIOUR(PrismaticJoint2D)
  public:
    float AxisAngle() const { return axisAngle_; }  // in this object's space when the joint is made
    void SetAxisAngle(float degrees);
    bool UseLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    void SetLimits(float lower, float upper);
    JointLimitState LimitState() const;
    bool UseMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    void SetMotor(float speed, float maxForce);
    float JointTranslation() const;
    float JointSpeed() const;

  protected:
    b2Joint* Make(b2World& world, const physics_detail::JointFrame& frame) override;

  private:
    float axisAngle_ = 0;
    bool useLimits_ = false;
    float lower_ = 0, upper_ = 1;
    bool useMotor_ = false;
    float motorSpeed_ = 0, maxMotorForce_ = 10000;
};

}  // namespace eng
