/*
 * Keeps a body's settings in its own fields and mirrors them into a Box2D body while one exists.
 * Setters store the value first, so it can be set before the Box2D body is there; getters of live
 * state such as velocity or position prefer the Box2D body and otherwise fall back to the stored
 * value or the object. Enabling obtains the body and gathers the colliders below it, disabling
 * only switches it off, and destroying hands surviving colliders on before freeing it. Angles are
 * degrees here and radians in Box2D, so they are converted at each crossing.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/internal/WorldImpl.h"

namespace eng {

using namespace physics_detail;

namespace {
b2BodyType ToB2Type(BodyType t) {
    switch (t) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enumerators, which is then treated as dynamic.
    return b2_dynamicBody;
}
}  // namespace

ENG_REGISTER(Rigidbody2D, void, [](TypeBuilder<Rigidbody2D>& t) {
    t.Field("bodyType", &Rigidbody2D::type_)
        .Field("gravityScale", &Rigidbody2D::gravityScale_)
        .Field("mass", &Rigidbody2D::mass_)
        .Field("useAutoMass", &Rigidbody2D::autoMass_)
        .Field("drag", &Rigidbody2D::drag_)
        .Field("angularDrag", &Rigidbody2D::angularDrag_)
        .Field("neverSleep", &Rigidbody2D::neverSleep_)
        .Field("constraints", &Rigidbody2D::constraints_)
        .Field("continuous", &Rigidbody2D::continuous_);
})

void Rigidbody2D::OnEnable() {
    b2Body* body = BodyOps::EnsureBody(*this);
    if (!body) return;
    // OnDisable keeps the Box2D body, so enabling again finds it switched off rather than missing.
    if (!body->IsEnabled()) {
        body->SetEnabled(true);
        BodyOps::SyncIn(*this);  // the object may have moved while the body was off
    }
    // Colliders below that stood alone (or on a farther body) now belong to this body.
    for (Collider2D* c : GetObject().GetAllInChildren<Collider2D>()) {
        // Skips colliders that sit on no Box2D body at present, and those already attached here.
        if (!ColliderOps::Host(*c) || c->AttachedBody() == this) continue;
        // A collider whose own lookup leads to another Rigidbody2D stays with that one.
        if (c->GetObject().GetInParent<Rigidbody2D>() != this) continue;
        // The collider must leave its old host before it joins this one. Passing true keeps its
        // contacts, so the move does not by itself end touches that go on.
        ColliderOps::Detach(*c, true);
        ColliderOps::Attach(*c);
    }
}

void Rigidbody2D::OnDisable() {
    if (body_) body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    if (!body_) return;
    WorldImpl* w = WorldOf(world_);
    // A copy, because detaching a collider can change colliders_ while the loop runs.
    std::vector<Collider2D*> list = colliders_;
    for (Collider2D* c : list) {
        // Colliders that outlive this body are attached again with their contacts kept; the others
        // are only detached and their contacts are not kept.
        bool stays = c->IsActiveAndEnabled() && !c->IsDestroyed();
        ColliderOps::Detach(*c, stays);
        if (stays) ColliderOps::Attach(*c);
    }
    colliders_.clear();
    b2Body* body = body_;
    // Cleared before DestroyBody, which calls the destruction listener for attached joints, so
    // nothing reached from there finds a pointer to a body being freed.
    body_ = nullptr;
    w->world.DestroyBody(body);
    // Unregister sets the slot to null instead of erasing it, so positions in the list do not
    // shift. Loops over the list have to skip nulls.
    Unregister(w->bodies, this);
    registered_ = false;
}

void Rigidbody2D::SetBodyType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(ToB2Type(type));
    // SetType makes Box2D recompute the mass from the shapes, so the mass settings must be applied
    // after it.
    BodyOps::ApplyMass(*this);
}

Vec2 Rigidbody2D::Velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // A frozen body stores 0 as well, so the refused speed does not turn up once rotation is
    // freed. Otherwise 180 degrees per second reaches Box2D as about 3.14 radians per second.
    if (FreezesRotation()) degreesPerSecond = 0;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // Box2D does not wake a body when its gravity scale changes, so a sleeping one would stay
        // put under the new value. Gravity acts only on dynamic bodies, so others are left alone.
        if (type_ == BodyType::Dynamic) body_->SetAwake(true);
    }
}

float Rigidbody2D::Mass() const {
    // With auto mass the true figure comes from the shapes and only Box2D has it; mass_ is the
    // answer in the other cases.
    if (body_ && autoMass_ && type_ == BodyType::Dynamic) return body_->GetMass();
    return mass_;
}

void Rigidbody2D::SetMass(float mass) {
    // Keeps the mass above zero, since impulses are divided by it: SetMass(0) stores 0.0001.
    mass_ = std::max(mass, 1e-4f);
    BodyOps::ApplyMass(*this);
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
    autoMass_ = autoMass;
    BodyOps::ApplyMass(*this);
}

Vec2 Rigidbody2D::CenterOfMass() const {
    return body_ ? FromB2(body_->GetLocalCenter()) : centerOfMass_.value_or(Vec2{});
}

void Rigidbody2D::SetCenterOfMass(Vec2 local) {
    centerOfMass_ = local;
    BodyOps::ApplyMass(*this);
}

void Rigidbody2D::ResetCenterOfMass() {
    centerOfMass_.reset();
    BodyOps::ApplyMass(*this);
}

Vec2 Rigidbody2D::WorldCenterOfMass() const {
    return body_ ? FromB2(body_->GetWorldCenter()) : GetObject().Position().xy();
}

float Rigidbody2D::Inertia() const {
    if (!body_) return 0;
    b2Vec2 c = body_->GetLocalCenter();
    // Box2D reports inertia about the body's origin; subtracting mass times squared distance moves
    // it to the centre of mass. With mass 2, centre (3, 0) and a reported 20, the result is 20 - 2
    // * 9 = 2.
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    // Without a Box2D body the push is dropped, not saved for later. An impulse changes velocity
    // at once, so 6 on a mass of 2 adds 3, while a force acts over the next step. The true
    // arguments wake a sleeping body.
    if (!body_) return;
    if (mode == ForceMode::Impulse)
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    if (!body_) return;
    if (mode == ForceMode::Impulse)
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else
        body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    // With rotation frozen a torque could not turn the body and would only wake it.
    if (!body_ || FreezesRotation()) return;
    if (mode == ForceMode::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

Vec2 Rigidbody2D::PointVelocity(Vec2 worldPoint) const {
    return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : Vec2{};
}

Vec2 Rigidbody2D::Position() const {
    return body_ ? FromB2(body_->GetPosition()) : GetObject().Position().xy();
}

float Rigidbody2D::Rotation() const {
    return body_ ? body_->GetAngle() * kRadToDeg : GetObject().Rotation();
}

void Rigidbody2D::MovePosition(Vec2 position) {
    // Nothing moves yet: the target waits for the physics step, and a second call before then
    // replaces the first.
    moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    rotateTarget_ = degrees;
}

void Rigidbody2D::SetNeverSleep(bool never) {
    neverSleep_ = never;
    if (body_) body_->SetSleepingAllowed(!never);
}

bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_ && type_ != BodyType::Static) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D clears velocity and pending forces when a body is put to sleep, so waking it later
    // starts from rest.
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::SetConstraints(uint8_t constraints) {
    uint8_t before = constraints_;
    constraints_ = constraints & FreezeAll;
    if (!body_) return;
    bool freezeRotation = constraints_ & FreezeRotation;
    // Acts only on a real change, because SetFixedRotation zeroes the spin and recomputes the
    // mass; ApplyMass then puts the mass settings back.
    if (freezeRotation != bool(before & FreezeRotation)) {
        body_->SetFixedRotation(freezeRotation);
        BodyOps::ApplyMass(*this);
    }
    // Only axes that were free before get a new lock coordinate. Going from 1 (X) to 7 (all) gives
    // 7 & ~1 & 3 = 2, so Y is locked at its present place and X keeps its earlier lock.
    uint8_t newlyFrozen = constraints_ & ~before & FreezePosition;
    if (newlyFrozen) {
        Vec2 p = FromB2(body_->GetPosition());
        if (newlyFrozen & FreezePositionX) lock_.x = p.x;
        if (newlyFrozen & FreezePositionY) lock_.y = p.y;
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? (constraints_ | FreezeRotation) : (constraints_ & ~FreezeRotation));
}

void Rigidbody2D::SetContinuous(bool continuous) {
    continuous_ = continuous;
    // A Box2D bullet is also swept against other moving bodies; ordinary dynamic bodies are swept
    // only against static and kinematic ones.
    if (body_) body_->SetBullet(continuous);
}

void Rigidbody2D::SetMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    // Box2D fixtures hold their own friction and bounciness, so a new body material must be pushed
    // out to each collider.
    for (Collider2D* c : colliders_) ColliderOps::RefreshMaterial(*c);
}

void Rigidbody2D::ClearMaterial() {
    material_.reset();
    for (Collider2D* c : colliders_) ColliderOps::RefreshMaterial(*c);
}

}  // namespace eng
