/*
 * Ties each collider to a Box2D body and keeps its fixtures matching the object. Attach picks the
 * host, either the body of a Rigidbody2D or a static body of the collider's own, and Rebuild fills
 * it with fixtures from BuildShapes. SyncIn follows later changes of parent, layer, pose and
 * scale. The trigger, density and material setters change fixtures in place, while a new offset
 * rebuilds them. Detach undoes Attach, and a repeated call finds no host left to release.
 */
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/internal/ShapeSink.h"
#include "engine/physics/internal/WorldImpl.h"

namespace eng {

using namespace physics_detail;

ENG_REGISTER(Collider2D, void, [](TypeBuilder<Collider2D>& t) {
    t.Field("isTrigger", &Collider2D::trigger_).Field("density", &Collider2D::density_);
})

namespace physics_detail {
namespace {

int ClampLayer(const Object& o) {
    if (o.layer >= 0 && o.layer < kLayerCount) return o.layer;
    Log::Warning(LogText("\"", o.name, "\" is on layer ", o.layer, ", outside 0..", kLayerCount - 1,
                         "; its colliders use layer 0"));
    return 0;
}

// The map from the collider object's space into its body's space, built from local transforms only
// so that it does not drift while the body moves.
void ShapeTransform(const Collider2D& c, float xf[6]) {
    const Object& o = c.GetObject();
    const Rigidbody2D* rb = c.AttachedBody();
    const Object* bodyObject = rb ? &rb->GetObject() : &o;
    // The host body already has this object's position and rotation, but Box2D bodies have no
    // scale, so scale is all that is left to apply.
    if (bodyObject == &o) {
        Vec3 s = o.LossyScale();
        float out[6] = {s.x, 0, 0, s.y, 0, 0};
        std::copy(out, out + 6, xf);
        return;
    }
    Affine m = Affine::TRS(o.LocalPosition(), o.LocalRotation(), o.LocalScale());
    const Object* p = o.Parent();
    // Climbs towards the body's object, putting each parent's transform in front. If p ends null,
    // that object was not among the parents and world transforms are used instead.
    for (; p && p != bodyObject; p = p->Parent())
        m = Affine::TRS(p->LocalPosition(), p->LocalRotation(), p->LocalScale()) * m;
    if (p) {
        // The loop stops before the body's object, whose scale the body cannot carry, so it goes
        // into the shapes here.
        Vec3 s = bodyObject->LossyScale();
        Affine scale;
        scale.a = s.x;
        scale.d = s.y;
        m = scale * m;
    } else {
        // The frame has scale 1, as the body has none, which leaves the objects' scale in the
        // result.
        Affine frame = Affine::TRS(bodyObject->Position(), bodyObject->Rotation(), {1, 1, 1});
        m = frame.Inverse() * o.LocalToWorld();
    }
    float out[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    std::copy(out, out + 6, xf);
}

bool HasHandler(const Object& o) {
    for (const auto& b : o.Behaviours())
        if (!b->IsDestroyed() && dynamic_cast<const ContactHandler*>(b.get())) return true;
    return false;
}

PhysicsWorld* ColliderWorld(Behaviour& b) {
    PhysicsWorld* w = PhysicsWorld::Find(b.GetEngine());
    if (!w)
        Log::Error(LogText("\"", b.GetObject().name,
                           "\" has a collider but the engine has no physics world; call "
                           "eng::InstallPhysics(engine) first"));
    return w;
}

}  // namespace

Collider2D* ColliderOps::FromFixture(const b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer) : nullptr;
}

void ColliderOps::Attach(Collider2D& c) {
    // A set host_ means attached, so a second call changes nothing.
    if (c.host_) return;
    if (!c.world_) c.world_ = ColliderWorld(c);
    WorldImpl* w = WorldOf(c.world_);
    if (!w) return;
    // 0 means no id yet; Detach keeps the id, so it stays the same when the collider is enabled
    // again.
    if (!c.id_) c.id_ = w->nextColliderId++;
    Object& o = c.GetObject();
    if (Rigidbody2D* rb = o.GetInParent<Rigidbody2D>())
        if (b2Body* body = BodyOps::EnsureBody(*rb)) {
            c.host_ = body;
            c.attached_ = rb;
            BodyOps::AddCollider(*rb, c);
        }
    // Reached without a Rigidbody2D, or when its body could not be made; ownsHost_ then tells
    // Detach to destroy this body.
    if (!c.host_) {
        w->FreshWorldIfEmpty();
        ReadPose(o, c.syncedPos_, c.syncedRot_);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(c.syncedPos_);
        def.angle = c.syncedRot_ * kDegToRad;
        c.host_ = w->world.CreateBody(&def);
        c.ownsHost_ = true;
    }
    c.parent_ = o.Parent();
    c.layer_ = ClampLayer(o);
    // Makes the next Wants call look again, as the attached body may be another one.
    c.wantsGeneration_ = ~0ull;
    if (c.ownsHost_) w->standalone.push_back(&c);
    // Last, because it needs the host, the attached body and its material.
    Rebuild(c);
}

void ColliderOps::Detach(Collider2D& c, bool keepContacts) {
    WorldImpl* w = WorldOf(c.world_);
    if (c.host_) {
        // Has to come before the fixtures go, since destroying them also destroys the contacts
        // this walk follows. Sleeping bodies that rested on this collider would otherwise stay
        // asleep in the air.
        for (b2ContactEdge* e = c.host_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
        for (b2Fixture* f : c.fixtures_) c.host_->DestroyFixture(f);
        c.fixtures_.clear();
        if (c.ownsHost_) {
            w->world.DestroyBody(c.host_);
            Unregister(w->standalone, &c);
        }
        Rigidbody2D* rb = c.attached_;
        c.host_ = nullptr;
        c.attached_ = nullptr;
        c.ownsHost_ = false;
        if (rb) {
            BodyOps::RemoveCollider(*rb, c);
            BodyOps::ApplyMass(*rb);
        }
    }
    // Last, since the End calls may change anything, this collider included.
    if (!keepContacts && w) w->ForgetContacts(c);
}

// Replaces all fixtures, so b2Fixture pointers kept from before become invalid. shapeXf_ records
// the transform used, which SyncIn compares to decide on the next rebuild.
void ColliderOps::Rebuild(Collider2D& c) {
    if (!c.host_) return;
    for (b2Fixture* f : c.fixtures_) c.host_->DestroyFixture(f);
    c.fixtures_.clear();
    ShapeTransform(c, c.shapeXf_);
    ShapeSink sink(c.shapeXf_);
    c.BuildShapes(sink);
    if (sink.Rejected() > 0)
        Log::Warning(LogText("\"", c.GetObject().name, "\": ", sink.Rejected(),
                             " collider shape(s) left out (too small or without area)"));
    PhysicsMaterial2D material = c.EffectiveMaterial();
    for (auto& shape : sink.Shapes()) {
        b2FixtureDef def;
        def.shape = shape.get();
        def.friction = material.friction;
        def.restitution = material.bounciness;
        def.density = c.density_;
        def.isSensor = c.trigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        // The two filter fields carry the collider's id, not category and mask bits: id 70000 is
        // stored as 4464 and 1, since 65536 + 4464 = 70000.
        def.filter.categoryBits = static_cast<uint16_t>(c.id_ & 0xffffu);
        def.filter.maskBits = static_cast<uint16_t>(c.id_ >> 16);
        c.fixtures_.push_back(c.host_->CreateFixture(&def));
    }
    // Creating fixtures with density made Box2D recompute the mass, so the chosen one is set
    // again.
    if (c.attached_) BodyOps::ApplyMass(*c.attached_);
    WakeAround(WorldOf(c.world_)->world, *c.host_);
}

void ColliderOps::SyncIn(Collider2D& c) {
    if (!c.host_) return;
    Object& o = c.GetObject();
    if (o.Parent() != c.parent_) {
        c.parent_ = o.Parent();
        if (o.GetInParent<Rigidbody2D>() != c.attached_) {
            // Contacts are kept across the change of body, so touching pairs do not end just
            // because the host is another one. Attach rebuilds the shapes, which leaves nothing
            // more to sync.
            Detach(c, true);
            Attach(c);
            return;
        }
    }
    if (o.layer != c.layer_) {
        c.layer_ = ClampLayer(o);
        // The layer is not in the filter bits; Refilter makes Box2D judge the existing pairs
        // again.
        for (b2Fixture* f : c.fixtures_) f->Refilter();
    }
    // A collider on a Rigidbody2D moves with that body; a static host of its own must be moved
    // here.
    if (c.ownsHost_) {
        Vec2 p;
        float r;
        ReadPose(o, p, r);
        if (p != c.syncedPos_ || r != c.syncedRot_) {
            WakeAround(WorldOf(c.world_)->world, *c.host_);
            c.host_->SetTransform(ToB2(p), r * kDegToRad);
            WakeAround(WorldOf(c.world_)->world, *c.host_);
            c.syncedPos_ = p;
            c.syncedRot_ = r;
        }
    }
    float xf[6];
    ShapeTransform(c, xf);
    // Catches a changed scale, or a child shifted or turned relative to its body, neither of which
    // Box2D can apply to existing fixtures.
    if (!std::equal(xf, xf + 6, c.shapeXf_)) Rebuild(c);
}

void ColliderOps::RefreshMaterial(Collider2D& c) {
    if (!c.host_) return;
    PhysicsMaterial2D m = c.EffectiveMaterial();
    for (b2Fixture* f : c.fixtures_) {
        f->SetFriction(m.friction);
        f->SetRestitution(m.bounciness);
    }
    // Contacts keep the mix they were made with; refresh the ones this collider is in, and wake
    // what rests on it so the new surface is felt.
    for (b2ContactEdge* e = c.host_->GetContactList(); e; e = e->next) {
        b2Contact* k = e->contact;
        if (FromFixture(k->GetFixtureA()) == &c || FromFixture(k->GetFixtureB()) == &c) {
            k->ResetFriction();
            k->ResetRestitution();
            e->other->SetAwake(true);
        }
    }
    if (c.host_->GetType() != b2_staticBody) c.host_->SetAwake(true);
}

// Tells whether a contact handler sits on the collider's object or on its body's object. The
// answer is reused until ContactHandler::Generation() changes or Attach resets it.
bool ColliderOps::Wants(Collider2D& c) {
    if (c.wantsGeneration_ == ContactHandler::Generation()) return c.wants_;
    c.wantsGeneration_ = ContactHandler::Generation();
    const Object& o = c.GetObject();
    c.wants_ = HasHandler(o) ||
               (c.attached_ && &c.attached_->GetObject() != &o && HasHandler(c.attached_->GetObject()));
    return c.wants_;
}

}  // namespace physics_detail

void Collider2D::OnEnable() {
    ColliderOps::Attach(*this);
}
void Collider2D::OnDisable() {
    ColliderOps::Detach(*this, false);
}
void Collider2D::OnDestroy() {
    ColliderOps::Detach(*this, false);
}

void Collider2D::ShapeChanged() {
    ColliderOps::Rebuild(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    for (b2Fixture* f : fixtures_) f->SetSensor(trigger);
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetDensity(float density) {
    density_ = std::max(0.0f, density);
    // SetDensity alone does not update the body's mass in Box2D, hence ApplyMass below.
    for (b2Fixture* f : fixtures_) f->SetDensity(density_);
    if (attached_) BodyOps::ApplyMass(*attached_);
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    ColliderOps::RefreshMaterial(*this);
}

void Collider2D::ClearMaterial() {
    material_.reset();
    ColliderOps::RefreshMaterial(*this);
}

// The collider's own material wins, then the body's, then the defaults.
PhysicsMaterial2D Collider2D::EffectiveMaterial() const {
    if (material_) return *material_;
    if (attached_ && BodyOps::Material(*attached_)) return *BodyOps::Material(*attached_);
    return {};
}

// Without fixtures the result keeps its default state. Otherwise the first box is taken as it is
// and the others widen it: 0..1 and 3..4 on x give 0..4. Shapes such as chains have one box per
// child.
Bounds2D Collider2D::Bounds() const {
    Bounds2D out;
    for (b2Fixture* f : fixtures_) {
        const b2Shape* s = f->GetShape();
        for (int i = 0; i < s->GetChildCount(); ++i) {
            b2AABB box;
            s->ComputeAABB(&box, host_->GetTransform(), i);
            Vec2 lo = FromB2(box.lowerBound), hi = FromB2(box.upperBound);
            if (out.empty) {
                out = {lo, hi, false};
            } else {
                out.min = {std::min(out.min.x, lo.x), std::min(out.min.y, lo.y)};
                out.max = {std::max(out.max.x, hi.x), std::max(out.max.y, hi.y)};
            }
        }
    }
    return out;
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(ToB2(p))) return true;
    return false;
}

// A point inside, or a collider without fixtures, gives p back.
Vec2 Collider2D::ClosestPoint(Vec2 p) const {
    if (fixtures_.empty() || OverlapPoint(p)) return p;
    b2Vec2 point = ToB2(p);
    float best = b2_maxFloat;
    Vec2 out = p;
    for (b2Fixture* f : fixtures_) {
        const b2Shape* s = f->GetShape();
        for (int i = 0; i < s->GetChildCount(); ++i) {
            b2DistanceInput in;
            in.proxyA.Set(s, i);
            // The point enters as a shape with one vertex and radius 0, already in world space, so
            // its transform is the identity.
            in.proxyB.Set(&point, 1, 0.0f);
            in.transformA = host_->GetTransform();
            in.transformB.SetIdentity();
            // Takes the shape's radius into account, so a circle answers with its rim, not its
            // centre.
            in.useRadii = true;
            b2SimplexCache cache;
            // b2Distance reads the cache before filling it; 0 says there is nothing to start from.
            cache.count = 0;
            b2DistanceOutput res;
            b2Distance(&res, &cache, &in);
            if (res.distance < best) {
                best = res.distance;
                out = FromB2(res.pointA);
            }
        }
    }
    return out;
}

// Answers from the world's tracker, not by testing the shapes; without a world it is false.
bool Collider2D::IsTouching(const Collider2D& other) const {
    WorldImpl* w = WorldOf(world_);
    return w && w->tracker.Touching(*this, other);
}

}  // namespace eng
