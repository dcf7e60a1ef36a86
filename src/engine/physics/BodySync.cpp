// Keeping bodies and their objects in step: making the Box2D body, its mass, teleports of objects
// moved by code, moves and axis locks around each step, and writing the result back.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/internal/WorldImpl.h"

namespace eng {

namespace physics_detail {

// Gives the world pose; without a parent the local values already are the world ones. Callers
// compare the result with == against a pose read earlier, so an unmoved object must keep giving
// the same floats.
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

// Only the z angle: x and y angles the game set (a flip) stay.
void WritePose(Object& o, Vec2 position, float degrees) {
    Vec3 e = o.LocalEuler();
    if (!o.Parent()) {
        o.SetLocalPosition({position, o.LocalPosition().z});
        e.z = degrees;
    } else {
        o.SetPosition({position, o.Position().z});
        // World angle to local: 90 under a parent at 30 is stored as 60.
        e.z = degrees - o.Parent()->Rotation();
    }
    o.SetLocalEuler(e);
}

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

// Makes the Box2D body on first need and returns the same one while it exists. Null means there is
// no world, so callers must check.
b2Body* BodyOps::EnsureBody(Rigidbody2D& rb) {
    if (rb.body_) return rb.body_;
    if (!rb.world_) rb.world_ = WorldFor(rb);
    WorldImpl* w = WorldOf(rb.world_);
    if (!w) return nullptr;
    w->FreshWorldIfEmpty();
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
    // synced is the pose last read from the object, written the pose last taken from the body, and
    // lock the place where frozen axes are held. Starting them equal keeps the first SyncIn and
    // PostStep from seeing a move that did not happen.
    rb.syncedPos_ = rb.lock_ = rb.writtenPos_ = p;
    rb.syncedRot_ = r;
    rb.writtenAngle_ = def.angle;
    // A body may be made again for the same behaviour; the flag keeps it listed once.
    if (!rb.registered_) {
        w->bodies.push_back(&rb);
        rb.registered_ = true;
    }
    ApplyMass(rb);
    return rb.body_;
}

// Must run again after shapes come, go or change density: Box2D recomputes the mass when fixtures
// with density are created or fixtures are destroyed, which discards the values set here.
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
    // Automatic mass needs a shape with density; otherwise the set mass is used, raised to at
    // least 0.0001.
    float mass = rb.autoMass_ && m0 > 0 ? m0 : std::max(rb.mass_, 1e-4f);
    // Inertia about the shapes' own centre, scaled to the chosen mass, then moved to the centre used.
    float iCenter = m0 > 0 ? (i0 - m0 * b2Dot(c0, c0)) * (mass / m0) : mass * 0.5f;
    b2MassData md;
    md.mass = mass;
    md.center = rb.centerOfMass_ ? ToB2(*rb.centerOfMass_) : c0;
    // Box2D wants inertia about the body's origin, hence the added mass times squared distance:
    // mass 2 with its centre 3 away adds 18. The floor keeps the inertia about the centre
    // positive.
    md.I = std::max(iCenter, 1e-6f) + mass * b2Dot(md.center, md.center);
    body->SetMassData(&md);
}

void BodyOps::SyncIn(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body || !body->IsEnabled()) return;
    Vec2 p;
    float r;
    ReadPose(rb.GetObject(), p, r);
    // Compares with the object's pose at the last sync, not with the body, whose values may differ
    // after conversion between degrees and radians.
    if (p == rb.syncedPos_ && r == rb.syncedRot_) return;
    float angle = NearestAngle(body->GetAngle(), r * kDegToRad);
    WorldImpl* w = WorldOf(rb.world_);
    // Called before and after the move, to reach what lies around the old place and the new.
    WakeAround(w->world, *body);
    body->SetTransform(ToB2(p), angle);
    WakeAround(w->world, *body);
    if (rb.type_ != BodyType::Static) body->SetAwake(true);
    // The lock follows, so PostStep holds frozen axes at the new place instead of pulling the body
    // back.
    rb.syncedPos_ = rb.lock_ = rb.writtenPos_ = p;
    rb.syncedRot_ = r;
    rb.writtenAngle_ = angle;
}

// Turns a pending move into the velocity that covers it in one step, so that the solver carries it
// out; PostStep puts the old velocity back. dt must be above 0: a target 1 away with dt 0.02 needs
// speed 50.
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
    // The solver does not move static bodies, so they are placed at once. Clearing the targets
    // keeps PostStep from restoring velocities that were not saved.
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
        // Stored back so that PostStep lands on the angle aimed at here, not on one a whole turn
        // away.
        rb.rotateTarget_ = targetAngle * kRadToDeg;
        body->SetAngularVelocity((targetAngle - angle) / dt);
    }
    // A move to the present place sets zero velocity, which does not wake a sleeping body.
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
        // Without this the lock below would undo the move on frozen axes.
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
    // Read back, because going through the parent's transform can change the floats, and SyncIn
    // would take a difference for a teleport.
    ReadPose(rb.GetObject(), rb.syncedPos_, rb.syncedRot_);
}

void BodyOps::KeepOffParent(Rigidbody2D& rb) {
    // A body under another body's object keeps its own simulated place: the parent's simulated motion
    // reaches it through contacts, not through the hierarchy.
    if (!rb.body_ || rb.type_ == BodyType::Static || !rb.GetObject().Parent()) return;
    Vec2 p;
    float r;
    ReadPose(rb.GetObject(), p, r);
    // A mismatch means the object moved without its body, as when its parent was written. Putting
    // the body's last pose back has to come before SyncIn, which would treat the change as a
    // teleport.
    if (p == rb.syncedPos_ && r == rb.syncedRot_) return;
    WritePose(rb.GetObject(), rb.writtenPos_, rb.writtenAngle_ * kRadToDeg);
    ReadPose(rb.GetObject(), rb.syncedPos_, rb.syncedRot_);
}

void BodyOps::AddCollider(Rigidbody2D& rb, Collider2D& c) {
    if (std::find(rb.colliders_.begin(), rb.colliders_.end(), &c) == rb.colliders_.end())
        rb.colliders_.push_back(&c);
}

void BodyOps::RemoveCollider(Rigidbody2D& rb, Collider2D& c) {
    std::erase(rb.colliders_, &c);
}

}  // namespace physics_detail

}  // namespace eng
