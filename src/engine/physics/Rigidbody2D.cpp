#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/internal/WorldImpl.h"

namespace eng {

using namespace physics_detail;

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

namespace physics_detail {

void ReadPose(const Object& o, Vec2& position, float& degrees) {
    if (!o.Parent()) {
        Vec3 p = o.LocalPosition();
        position = {p.x, p.y};
        degrees = o.LocalRotation();
    } else {
        position = o.Position().xy();
        degrees = o.Rotation();
    }
}

void WritePose(Object& o, Vec2 position, float degrees) {
    if (!o.Parent()) {
        o.SetLocalPosition({position, o.LocalPosition().z});
        o.SetLocalRotation(degrees);
    } else {
        o.SetPosition({position, o.Position().z});
        o.SetRotation(degrees);
    }
}

namespace {
b2BodyType ToB2Type(BodyType t) {
    switch (t) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

PhysicsWorld* WorldFor(Behaviour& b) {
    PhysicsWorld* w = PhysicsWorld::Find(b.GetEngine());
    if (!w)
        Log::Error(LogText("\"", b.GetObject().name,
                           "\" has a physics behaviour but the engine has no physics world; call "
                           "eng::InstallPhysics(engine) first"));
    return w;
}
}  // namespace

b2Body* BodyOps::EnsureBody(Rigidbody2D& rb) {
    if (rb.body_) return rb.body_;
    if (!rb.world_) rb.world_ = WorldFor(rb);
    WorldImpl* w = WorldOf(rb.world_);
    if (!w) return nullptr;
    Vec2 p;
    float r;
    ReadPose(rb.GetObject(), p, r);
    b2BodyDef def;
    def.type = ToB2Type(rb.type_);
    def.position = ToB2(p);
    def.angle = r * kDegToRad;
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.FreezesRotation() ? 0.0f : rb.angularVelocity_ * kDegToRad;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.allowSleep = !rb.neverSleep_;
    def.fixedRotation = rb.FreezesRotation();
    def.bullet = rb.continuous_;
    def.enabled = rb.IsActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = w->world.CreateBody(&def);
    rb.syncedPos_ = rb.lock_ = rb.writtenPos_ = p;
    rb.syncedRot_ = r;
    rb.writtenAngle_ = def.angle;
    if (!rb.registered_) {
        w->bodies.push_back(&rb);
        rb.registered_ = true;
    }
    ApplyMass(rb);
    return rb.body_;
}

void BodyOps::ApplyMass(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body || rb.type_ != BodyType::Dynamic) return;
    // Sum the shapes ourselves: Box2D gives a body with no area a mass of 1 and no inertia.
    float m0 = 0, i0 = 0;
    b2Vec2 c0(0, 0);
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetDensity() <= 0) continue;
        b2MassData md;
        f->GetMassData(&md);
        m0 += md.mass;
        c0 += md.mass * md.center;
        i0 += md.I;
    }
    if (m0 > 0) c0 *= 1.0f / m0;
    float mass = rb.autoMass_ && m0 > 0 ? m0 : std::max(rb.mass_, 1e-4f);
    // Inertia about the shapes' own centre, scaled to the chosen mass, then moved to the centre used.
    float iCenter = m0 > 0 ? (i0 - m0 * b2Dot(c0, c0)) * (mass / m0) : mass * 0.5f;
    b2MassData md;
    md.mass = mass;
    md.center = rb.centerOfMass_ ? ToB2(*rb.centerOfMass_) : c0;
    md.I = std::max(iCenter, 1e-6f) + mass * b2Dot(md.center, md.center);
    body->SetMassData(&md);
}

void BodyOps::SyncIn(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body || !body->IsEnabled()) return;
    Vec2 p;
    float r;
    ReadPose(rb.GetObject(), p, r);
    if (p == rb.syncedPos_ && r == rb.syncedRot_) return;
    float angle = NearestAngle(body->GetAngle(), r * kDegToRad);
    body->SetTransform(ToB2(p), angle);
    if (rb.type_ != BodyType::Static) body->SetAwake(true);
    rb.syncedPos_ = rb.lock_ = rb.writtenPos_ = p;
    rb.syncedRot_ = r;
    rb.writtenAngle_ = angle;
}

void BodyOps::PreStep(Rigidbody2D& rb, float dt) {
    b2Body* body = rb.body_;
    if (!body || !body->IsEnabled()) return;
    if (!rb.moveTarget_ && !rb.rotateTarget_) {
        if (rb.constraints_ & FreezePosition) {
            b2Vec2 v = body->GetLinearVelocity();
            if (rb.constraints_ & FreezePositionX) v.x = 0;
            if (rb.constraints_ & FreezePositionY) v.y = 0;
            body->SetLinearVelocity(v);
        }
        return;
    }
    b2Vec2 pos = body->GetPosition();
    float angle = body->GetAngle();
    float targetAngle = rb.rotateTarget_ ? NearestAngle(angle, *rb.rotateTarget_ * kDegToRad) : angle;
    if (rb.type_ == BodyType::Static) {
        body->SetTransform(rb.moveTarget_ ? ToB2(*rb.moveTarget_) : pos, targetAngle);
        rb.moveTarget_.reset();
        rb.rotateTarget_.reset();
        return;
    }
    rb.savedVelocity_ = FromB2(body->GetLinearVelocity());
    rb.savedAngular_ = body->GetAngularVelocity();
    if (rb.moveTarget_) body->SetLinearVelocity((1.0f / dt) * (ToB2(*rb.moveTarget_) - pos));
    if (rb.rotateTarget_) {
        rb.rotateTarget_ = targetAngle * kRadToDeg;
        body->SetAngularVelocity((targetAngle - angle) / dt);
    }
    body->SetAwake(true);
}

void BodyOps::PostStep(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body || !body->IsEnabled()) return;
    if (rb.moveTarget_ || rb.rotateTarget_) {
        // Kinematic moves land exactly; dynamic ones end where the solver let them.
        if (rb.type_ == BodyType::Kinematic) {
            b2Vec2 pos = rb.moveTarget_ ? ToB2(*rb.moveTarget_) : body->GetPosition();
            float angle = rb.rotateTarget_ ? *rb.rotateTarget_ * kDegToRad : body->GetAngle();
            body->SetTransform(pos, angle);
        }
        body->SetLinearVelocity(ToB2(rb.savedVelocity_));
        body->SetAngularVelocity(rb.savedAngular_);
        if (rb.moveTarget_) rb.lock_ = *rb.moveTarget_;
        rb.moveTarget_.reset();
        rb.rotateTarget_.reset();
    }
    if (rb.constraints_ & FreezePosition) {
        b2Vec2 pos = body->GetPosition();
        b2Vec2 v = body->GetLinearVelocity();
        bool off = false;
        if (rb.constraints_ & FreezePositionX) {
            off |= pos.x != rb.lock_.x;
            pos.x = rb.lock_.x;
            v.x = 0;
        }
        if (rb.constraints_ & FreezePositionY) {
            off |= pos.y != rb.lock_.y;
            pos.y = rb.lock_.y;
            v.y = 0;
        }
        if (off) body->SetTransform(pos, body->GetAngle());
        body->SetLinearVelocity(v);
    }
    Vec2 pos = FromB2(body->GetPosition());
    float angle = body->GetAngle();
    if (pos == rb.writtenPos_ && angle == rb.writtenAngle_) return;
    rb.writtenPos_ = pos;
    rb.writtenAngle_ = angle;
    WritePose(rb.GetObject(), pos, angle * kRadToDeg);
    ReadPose(rb.GetObject(), rb.syncedPos_, rb.syncedRot_);
}

void BodyOps::KeepOffParent(Rigidbody2D& rb) {
    // A body under another body's object keeps its own simulated place: the parent's simulated motion
    // reaches it through contacts, not through the hierarchy.
    if (!rb.body_ || rb.type_ == BodyType::Static || !rb.GetObject().Parent()) return;
    Vec2 p;
    float r;
    ReadPose(rb.GetObject(), p, r);
    if (p == rb.syncedPos_ && r == rb.syncedRot_) return;
    WritePose(rb.GetObject(), rb.writtenPos_, rb.writtenAngle_ * kRadToDeg);
    ReadPose(rb.GetObject(), rb.syncedPos_, rb.syncedRot_);
}

void BodyOps::AddCollider(Rigidbody2D& rb, Collider2D& c) {
    if (std::find(rb.colliders_.begin(), rb.colliders_.end(), &c) == rb.colliders_.end()) rb.colliders_.push_back(&c);
}

void BodyOps::RemoveCollider(Rigidbody2D& rb, Collider2D& c) { std::erase(rb.colliders_, &c); }

}  // namespace physics_detail

void Rigidbody2D::OnEnable() {
    b2Body* body = BodyOps::EnsureBody(*this);
    if (!body) return;
    if (!body->IsEnabled()) {
        // The object may have moved while the body was off.
        BodyOps::SyncIn(*this);
        body->SetEnabled(true);
    }
    // Colliders below that stood alone (or on a farther body) now belong to this body.
    for (Collider2D* c : GetObject().GetAllInChildren<Collider2D>()) {
        if (!ColliderOps::Host(*c) || c->AttachedBody() == this) continue;
        if (c->GetObject().GetInParent<Rigidbody2D>() != this) continue;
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
    std::vector<Collider2D*> list = colliders_;
    for (Collider2D* c : list) {
        ColliderOps::Detach(*c, true);
        if (c->IsActiveAndEnabled() && !c->IsDestroyed()) ColliderOps::Attach(*c);
    }
    colliders_.clear();
    b2Body* body = body_;
    body_ = nullptr;
    w->world.DestroyBody(body);
    Unregister(w->bodies, this);
    registered_ = false;
}

void Rigidbody2D::SetBodyType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(ToB2Type(type));
    BodyOps::ApplyMass(*this);
}

Vec2 Rigidbody2D::Velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (FreezesRotation()) degreesPerSecond = 0;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        if (type_ == BodyType::Dynamic) body_->SetAwake(true);
    }
}

float Rigidbody2D::Mass() const {
    if (body_ && autoMass_ && type_ == BodyType::Dynamic) return body_->GetMass();
    return mass_;
}

void Rigidbody2D::SetMass(float mass) {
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
    if (!body_ || FreezesRotation()) return;
    if (mode == ForceMode::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

Vec2 Rigidbody2D::PointVelocity(Vec2 worldPoint) const {
    return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : Vec2{};
}

Vec2 Rigidbody2D::Position() const { return body_ ? FromB2(body_->GetPosition()) : GetObject().Position().xy(); }

float Rigidbody2D::Rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : GetObject().Rotation(); }

void Rigidbody2D::MovePosition(Vec2 position) { moveTarget_ = position; }

void Rigidbody2D::MoveRotation(float degrees) { rotateTarget_ = degrees; }

void Rigidbody2D::SetNeverSleep(bool never) {
    neverSleep_ = never;
    if (body_) body_->SetSleepingAllowed(!never);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_ && type_ != BodyType::Static) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::SetConstraints(uint8_t constraints) {
    uint8_t before = constraints_;
    constraints_ = constraints & FreezeAll;
    if (!body_) return;
    bool freezeRotation = constraints_ & FreezeRotation;
    if (freezeRotation != bool(before & FreezeRotation)) {
        body_->SetFixedRotation(freezeRotation);
        BodyOps::ApplyMass(*this);
    }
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
    if (body_) body_->SetBullet(continuous);
}

void Rigidbody2D::SetMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    for (Collider2D* c : colliders_) ColliderOps::RefreshMaterial(*c);
}

void Rigidbody2D::ClearMaterial() {
    material_.reset();
    for (Collider2D* c : colliders_) ColliderOps::RefreshMaterial(*c);
}

}  // namespace eng
