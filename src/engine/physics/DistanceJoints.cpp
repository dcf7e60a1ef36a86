// Joints that hold a distance or a placement: distance, spring and fixed.
#include <algorithm>

#include "engine/physics/Joints.h"
#include "engine/physics/internal/WorldImpl.h"

namespace eng {

using physics_detail::JointFrame;

ENG_REGISTER(DistanceJoint2D, Joint2D, [](TypeBuilder<DistanceJoint2D>& t) {
    t.Field("autoConfigureDistance", &DistanceJoint2D::autoDistance_)
        .Field("distance", &DistanceJoint2D::distance_)
        .Field("maxDistanceOnly", &DistanceJoint2D::maxOnly_);
})
ENG_REGISTER(SpringJoint2D, Joint2D, [](TypeBuilder<SpringJoint2D>& t) {
    t.Field("autoConfigureDistance", &SpringJoint2D::autoDistance_)
        .Field("distance", &SpringJoint2D::distance_)
        .Field("frequency", &SpringJoint2D::frequency_)
        .Field("dampingRatio", &SpringJoint2D::dampingRatio_);
})
ENG_REGISTER(FixedJoint2D, Joint2D, nullptr)

namespace {
// Box2D does not solve sleeping bodies, so without this a new length or stiffness would do nothing
// to a resting pair until something else woke it.
void Wake(b2Joint* j) {
    if (!j) return;
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}
}  // namespace

b2Joint* DistanceJoint2D::Make(b2World& world, const JointFrame& f) {
    b2DistanceJointDef d;
    d.Initialize(f.other, f.own, f.connectedAnchor, f.anchor);
    // The measured length is written back, so Distance() reports it and each make measures afresh
    // while the flag is on. Anchors that coincide give b2_linearSlop, not 0.
    if (autoDistance_) distance_ = std::max(d.length, b2_linearSlop);
    d.length = distance_;
    // With maxOnly_ the range is 0 to distance_ and, stiffness being 0, nothing acts inside it: at
    // distance_ 3 the bodies move freely at 2 and are held at 3. Otherwise the two limits are
    // equal, which Box2D solves as a rigid rod.
    d.minLength = maxOnly_ ? 0.0f : distance_;
    d.maxLength = distance_;
    d.collideConnected = f.collideConnected;
    return world.CreateJoint(&d);
}

void DistanceJoint2D::SetAutoConfigureDistance(bool automatic) {
    autoDistance_ = automatic;
}

void DistanceJoint2D::SetDistance(float distance) {
    autoDistance_ = false;
    distance_ = std::max(distance, b2_linearSlop);
    if (auto* d = static_cast<b2DistanceJoint*>(joint_)) {
        // Box2D clamps each limit against the other: open the range first.
        d->SetMinLength(0);
        d->SetMaxLength(distance_);
        // From 5 to 2, say: with the minimum still 5, SetMaxLength(2) would have left the maximum
        // at 5.
        d->SetMinLength(maxOnly_ ? 0.0f : distance_);
        d->SetLength(distance_);
        Wake(joint_);
    }
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    maxOnly_ = maxOnly;
    if (auto* d = static_cast<b2DistanceJoint*>(joint_)) d->SetMinLength(maxOnly_ ? 0.0f : distance_);
}

float DistanceJoint2D::CurrentDistance() const {
    return joint_ ? static_cast<b2DistanceJoint*>(joint_)->GetCurrentLength() : 0.0f;
}

b2Joint* SpringJoint2D::Make(b2World& world, const JointFrame& f) {
    b2DistanceJointDef d;
    d.Initialize(f.other, f.own, f.connectedAnchor, f.anchor);
    if (autoDistance_) distance_ = std::max(d.length, b2_linearSlop);
    d.length = distance_;
    // The range must stay open: Box2D ignores stiffness when the two limits are equal.
    d.minLength = 0;
    d.maxLength = b2_maxFloat;
    // Masses of 2 and 2 kg act as 2*2/(2+2) = 1 kg, so 1 Hz gives (2 pi)^2, about 39.5 N/m. Later
    // mass changes are not followed until Make or SetFrequency runs again.
    if (byFrequency_)
        b2LinearStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, f.other, f.own);
    else {
        d.stiffness = stiffness_;
        d.damping = damping_;
    }
    d.collideConnected = f.collideConnected;
    return world.CreateJoint(&d);
}

void SpringJoint2D::SetAutoConfigureDistance(bool automatic) {
    autoDistance_ = automatic;
}

void SpringJoint2D::SetDistance(float distance) {
    autoDistance_ = false;
    distance_ = std::max(distance, b2_linearSlop);
    if (auto* d = static_cast<b2DistanceJoint*>(joint_)) {
        d->SetLength(distance_);
        Wake(joint_);
    }
}

// In frequency mode a live joint reports the value derived from the masses; without a joint this
// falls back to stiffness_, which SetFrequency leaves alone.
float SpringJoint2D::Stiffness() const {
    return joint_ ? static_cast<b2DistanceJoint*>(joint_)->GetStiffness() : stiffness_;
}

float SpringJoint2D::Damping() const {
    return joint_ ? static_cast<b2DistanceJoint*>(joint_)->GetDamping() : damping_;
}

void SpringJoint2D::SetStiffness(float stiffness, float damping) {
    // Make chooses by this flag, so it has to change with the values or a remade joint would go
    // back to the frequency settings.
    byFrequency_ = false;
    stiffness_ = std::max(0.0f, stiffness);
    damping_ = std::max(0.0f, damping);
    if (auto* d = static_cast<b2DistanceJoint*>(joint_)) {
        d->SetStiffness(stiffness_);
        d->SetDamping(damping_);
        Wake(joint_);
    }
}

void SpringJoint2D::SetFrequency(float hertz, float dampingRatio) {
    byFrequency_ = true;
    frequency_ = std::max(0.0f, hertz);
    dampingRatio_ = std::max(0.0f, dampingRatio);
    if (auto* d = static_cast<b2DistanceJoint*>(joint_)) {
        float k, c;
        b2LinearStiffness(k, c, frequency_, dampingRatio_, d->GetBodyA(), d->GetBodyB());
        d->SetStiffness(k);
        d->SetDamping(c);
        Wake(joint_);
    }
}

float SpringJoint2D::CurrentDistance() const {
    return joint_ ? static_cast<b2DistanceJoint*>(joint_)->GetCurrentLength() : 0.0f;
}

b2Joint* FixedJoint2D::Make(b2World& world, const JointFrame& f) {
    b2WeldJointDef d;
    d.bodyA = f.other;
    d.bodyB = f.own;
    d.localAnchorA = f.other->GetLocalPoint(f.connectedAnchor);
    d.localAnchorB = f.own->GetLocalPoint(f.anchor);
    d.referenceAngle = f.own->GetAngle() - f.other->GetAngle();
    // At frequency 0 the stiffness stays 0, which Box2D treats as a rigid weld. Above 0 only the
    // rotation turns springy; the anchors stay pinned.
    if (frequency_ > 0) b2AngularStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, f.other, f.own);
    d.collideConnected = f.collideConnected;
    return world.CreateJoint(&d);
}

void FixedJoint2D::SetSpring(float hertz, float dampingRatio) {
    frequency_ = std::max(0.0f, hertz);
    dampingRatio_ = std::max(0.0f, dampingRatio);
    // The new make takes a new referenceAngle: a springy weld bent by 5 degrees at that moment
    // gets those 5 degrees as its rest angle.
    Remake();
}

}  // namespace eng
