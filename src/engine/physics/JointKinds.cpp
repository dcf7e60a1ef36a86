// Joints that turn or slide: hinge, wheel and prismatic.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Joints.h"
#include "engine/physics/internal/WorldImpl.h"

namespace eng {

using physics_detail::JointFrame;

ENG_REGISTER(HingeJoint2D, Joint2D, [](TypeBuilder<HingeJoint2D>& t) {
    t.Field("useLimits", &HingeJoint2D::useLimits_)
        .Field("lowerAngle", &HingeJoint2D::lower_)
        .Field("upperAngle", &HingeJoint2D::upper_)
        .Field("useMotor", &HingeJoint2D::useMotor_)
        .Field("motorSpeed", &HingeJoint2D::motorSpeed_)
        .Field("maxMotorTorque", &HingeJoint2D::maxMotorTorque_);
})
ENG_REGISTER(WheelJoint2D, Joint2D, nullptr)
ENG_REGISTER(PrismaticJoint2D, Joint2D, nullptr)

namespace {
constexpr float kSlideTolerance = 0.01f;

// Unit vector, counter-clockwise from +x: 0 gives (1, 0) and 90 gives (0, 1) to within rounding.
b2Vec2 AxisOf(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

void WakeBodies(b2Joint* j) {
    if (!j) return;
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

// Equal limits are tested before the value, since the two tolerance bands would overlap. With
// tolerance 1, limits 0 and 1.5 give EqualLimits at any value; limits 0 and 90 give LowerLimit up
// to 1, UpperLimit from 89 and Inactive between.
JointLimitState LimitFor(bool use, float value, float lower, float upper, float tolerance) {
    if (!use) return JointLimitState::Inactive;
    if (upper - lower < 2 * tolerance) return JointLimitState::EqualLimits;
    if (value <= lower + tolerance) return JointLimitState::LowerLimit;
    if (value >= upper - tolerance) return JointLimitState::UpperLimit;
    return JointLimitState::Inactive;
}

// Swaps the caller's variables in place, so 30 and -30 come back as -30 and 30. Box2D asserts that
// lower is not above upper, so the SetLimits methods run this before passing values on.
void OrderLimits(float& lower, float& upper, const char* what) {
    if (lower <= upper) return;
    Log::Warning(LogText(what, ": lower limit ", lower, " is above upper limit ", upper, "; swapping them"));
    std::swap(lower, upper);
}
}  // namespace

b2Joint* HingeJoint2D::Make(b2World& world, const JointFrame& f) {
    b2RevoluteJointDef d;
    d.bodyA = f.other;
    d.bodyB = f.own;
    d.localAnchorA = f.other->GetLocalPoint(f.connectedAnchor);
    d.localAnchorB = f.own->GetLocalPoint(f.anchor);
    // Makes the present pose angle 0. With this body at 50 degrees and the connected one at 20 the
    // reference is 30, and turning this body on to 65 reads as 15. Each new make sets the zero
    // again, and the limits count from it.
    d.referenceAngle = f.own->GetAngle() - f.other->GetAngle();
    d.enableLimit = useLimits_;
    d.lowerAngle = lower_ * kDegToRad;
    d.upperAngle = upper_ * kDegToRad;
    d.enableMotor = useMotor_;
    d.motorSpeed = motorSpeed_ * kDegToRad;
    d.maxMotorTorque = maxMotorTorque_;
    d.collideConnected = f.collideConnected;
    return world.CreateJoint(&d);
}

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    if (joint_) static_cast<b2RevoluteJoint*>(joint_)->EnableLimit(use);
}

void HingeJoint2D::SetLimits(float lowerDegrees, float upperDegrees) {
    OrderLimits(lowerDegrees, upperDegrees, "HingeJoint2D");
    lower_ = lowerDegrees;
    upper_ = upperDegrees;
    if (joint_) {
        static_cast<b2RevoluteJoint*>(joint_)->SetLimits(lower_ * kDegToRad, upper_ * kDegToRad);
        WakeBodies(joint_);
    }
}

// Both sides of the comparison are in degrees. Without a joint JointAngle() is 0, so limits of 0
// and 90 in use then report LowerLimit.
JointLimitState HingeJoint2D::LimitState() const {
    return LimitFor(useLimits_, JointAngle(), lower_, upper_, kLimitTolerance);
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    if (joint_) static_cast<b2RevoluteJoint*>(joint_)->EnableMotor(use);
}

// Does not switch the motor on; the values wait for SetUseMotor. The torque is floored at 0
// because Box2D clamps the motor impulse between minus and plus this maximum.
void HingeJoint2D::SetMotor(float speedDegrees, float maxTorque) {
    motorSpeed_ = speedDegrees;
    maxMotorTorque_ = std::max(0.0f, maxTorque);
    if (auto* r = static_cast<b2RevoluteJoint*>(joint_)) {
        r->SetMotorSpeed(motorSpeed_ * kDegToRad);
        r->SetMaxMotorTorque(maxMotorTorque_);
    }
}

float HingeJoint2D::JointAngle() const {
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint2D::JointSpeed() const {
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointSpeed() * kRadToDeg : 0.0f;
}

b2Joint* WheelJoint2D::Make(b2World& world, const JointFrame& f) {
    b2WheelJointDef d;
    // The reverse of the hinge's order: Box2D fixes the axis in body A, which has to be the
    // chassis, so axisAngle_ needs no conversion. Speeds and translation are B relative to A and
    // so describe the connected wheel.
    d.bodyA = f.own;
    d.bodyB = f.other;
    d.localAnchorA = f.own->GetLocalPoint(f.anchor);
    d.localAnchorB = f.other->GetLocalPoint(f.connectedAnchor);
    d.localAxisA = AxisOf(axisAngle_);
    d.enableMotor = useMotor_;
    d.motorSpeed = motorSpeed_ * kDegToRad;
    d.maxMotorTorque = maxMotorTorque_;
    // Masses of 3 and 1 kg act as 0.75 kg, so 2 Hz and ratio 0.7 give a stiffness near 118 N/m and
    // a damping near 13.2 N s/m.
    b2LinearStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, f.own, f.other);
    d.collideConnected = f.collideConnected;
    return world.CreateJoint(&d);
}

void WheelJoint2D::SetAxisAngle(float degrees) {
    axisAngle_ = degrees;
    // Box2D has no setter for the axis of a live joint.
    Remake();
}

void WheelJoint2D::SetSuspension(float hertz, float dampingRatio) {
    frequency_ = std::max(0.0f, hertz);
    dampingRatio_ = std::max(0.0f, dampingRatio);
    if (auto* w = static_cast<b2WheelJoint*>(joint_)) {
        float k, c;
        b2LinearStiffness(k, c, frequency_, dampingRatio_, w->GetBodyA(), w->GetBodyB());
        w->SetStiffness(k);
        w->SetDamping(c);
    }
}

void WheelJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    if (joint_) static_cast<b2WheelJoint*>(joint_)->EnableMotor(use);
}

void WheelJoint2D::SetMotor(float speedDegrees, float maxTorque) {
    motorSpeed_ = speedDegrees;
    maxMotorTorque_ = std::max(0.0f, maxTorque);
    if (auto* w = static_cast<b2WheelJoint*>(joint_)) {
        w->SetMotorSpeed(motorSpeed_ * kDegToRad);
        w->SetMaxMotorTorque(maxMotorTorque_);
    }
}

float WheelJoint2D::JointTranslation() const {
    return joint_ ? static_cast<b2WheelJoint*>(joint_)->GetJointTranslation() : 0.0f;
}

float WheelJoint2D::JointSpeed() const {
    return joint_ ? static_cast<b2WheelJoint*>(joint_)->GetJointAngularSpeed() * kRadToDeg : 0.0f;
}

b2Joint* PrismaticJoint2D::Make(b2World& world, const JointFrame& f) {
    b2PrismaticJointDef d;
    d.bodyA = f.other;
    d.bodyB = f.own;
    d.localAnchorA = f.other->GetLocalPoint(f.connectedAnchor);
    d.localAnchorB = f.own->GetLocalPoint(f.anchor);
    // The axis is given in this body's space but Box2D wants it in the connected body's, so it
    // goes through world space. With axisAngle_ 0, this body at 90 degrees and the connected one
    // at 30, the local axis points at 60 degrees.
    b2Vec2 worldAxis = f.own->GetWorldVector(AxisOf(axisAngle_));
    d.localAxisA = f.other->GetLocalVector(worldAxis);
    d.referenceAngle = f.own->GetAngle() - f.other->GetAngle();
    d.enableLimit = useLimits_;
    // Lengths, so unlike the hinge nothing is converted. Translation is measured between the
    // anchors along the axis and starts at 0 only when they coincide along it.
    d.lowerTranslation = lower_;
    d.upperTranslation = upper_;
    d.enableMotor = useMotor_;
    d.motorSpeed = motorSpeed_;
    d.maxMotorForce = maxMotorForce_;
    d.collideConnected = f.collideConnected;
    return world.CreateJoint(&d);
}

void PrismaticJoint2D::SetAxisAngle(float degrees) {
    axisAngle_ = degrees;
    Remake();
}

void PrismaticJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    if (joint_) static_cast<b2PrismaticJoint*>(joint_)->EnableLimit(use);
}

void PrismaticJoint2D::SetLimits(float lower, float upper) {
    OrderLimits(lower, upper, "PrismaticJoint2D");
    lower_ = lower;
    upper_ = upper;
    if (joint_) {
        static_cast<b2PrismaticJoint*>(joint_)->SetLimits(lower, upper);
        WakeBodies(joint_);
    }
}

JointLimitState PrismaticJoint2D::LimitState() const {
    // With limits 0 and 1, a translation of 0.995 counts as UpperLimit, since that band starts at
    // 0.99.
    return LimitFor(useLimits_, JointTranslation(), lower_, upper_, kSlideTolerance);
}

void PrismaticJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    if (joint_) static_cast<b2PrismaticJoint*>(joint_)->EnableMotor(use);
}

void PrismaticJoint2D::SetMotor(float speed, float maxForce) {
    motorSpeed_ = speed;
    maxMotorForce_ = std::max(0.0f, maxForce);
    if (auto* p = static_cast<b2PrismaticJoint*>(joint_)) {
        p->SetMotorSpeed(speed);
        p->SetMaxMotorForce(maxMotorForce_);
    }
}

float PrismaticJoint2D::JointTranslation() const {
    // Also 0 when there is no joint; IsActive() tells the two cases apart.
    return joint_ ? static_cast<b2PrismaticJoint*>(joint_)->GetJointTranslation() : 0.0f;
}

float PrismaticJoint2D::JointSpeed() const {
    return joint_ ? static_cast<b2PrismaticJoint*>(joint_)->GetJointSpeed() : 0.0f;
}

}  // namespace eng
