/*
 * Carries a joint from its settings to a live Box2D joint and back. OnEnable only lists the joint
 * with its world; JointOps::TryMake later works out world-space anchors and hands them to the
 * virtual Make of the concrete kind. joint_ is the state they share: it is null until TryMake
 * succeeds and again after OnDisable, Remake, Break or Lost. Setters such as SetAnchor store the
 * value and call Remake, so the change acts once TryMake has run again.
 */
#include "engine/physics/Joints.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/internal/WorldImpl.h"

namespace eng {

using namespace physics_detail;

ENG_REGISTER(Joint2D, void, [](TypeBuilder<Joint2D>& t) {
    t.Field("breakForce", &Joint2D::breakForce_)
        .Field("breakTorque", &Joint2D::breakTorque_)
        .Field("enableCollision", &Joint2D::enableCollision_)
        .Field("autoConfigureConnectedAnchor", &Joint2D::autoConnectedAnchor_);
})

namespace physics_detail {

void JointOps::TryMake(Joint2D& j) {
    if (j.joint_ || j.broken_ || !j.IsActiveAndEnabled()) return;
    WorldImpl* w = WorldOf(j.world_);
    Rigidbody2D* own = j.Body();
    if (!w || !own) return;
    b2Body* a = BodyOps::EnsureBody(*own);
    if (!a || !a->IsEnabled()) return;
    Rigidbody2D* other = j.connected_.Get();
    if (j.connectedSet_ && !other) {
        // The connected body went away: hold on to the world where it was.
        j.connectedSet_ = false;
    }
    b2Body* b = other ? BodyOps::EnsureBody(*other) : w->ground;
    if (!b) return;
    JointFrame frame;
    frame.own = a;
    frame.other = b;
    frame.anchor = ToB2(j.GetObject().TransformPoint({j.anchor_, 0}).xy());
    frame.collideConnected = j.enableCollision_;
    // Placed once and then remembered, so a remade joint does not snap to where the anchor is by
    // then. Without turn or scale, anchor_ (1, 0) on an object at (4, 0) is world (5, 0), which a
    // connected object at (3, 0) stores as (2, 0).
    if (j.autoConnectedAnchor_ && !j.anchorConfigured_) {
        frame.connectedAnchor = frame.anchor;
        j.connectedAnchor_ = other ? other->GetObject().InverseTransformPoint({FromB2(frame.anchor), 0}).xy()
                                   : FromB2(frame.anchor);
        j.anchorConfigured_ = true;
    } else {
        frame.connectedAnchor = other ? ToB2(other->GetObject().TransformPoint({j.connectedAnchor_, 0}).xy())
                                      : ToB2(j.connectedAnchor_);
    }
    j.joint_ = j.Make(w->world, frame);
    if (j.joint_) j.joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
}

bool JointOps::CheckBreak(Joint2D& j, float invDt) {
    if (!j.joint_) return false;
    // Box2D returns impulse times invDt: 2 N s at 60 steps a second is 120 N. The test below is
    // strict, so a force equal to breakForce_ holds and the infinite default never breaks.
    b2Vec2 f = j.joint_->GetReactionForce(invDt);
    float t = j.joint_->GetReactionTorque(invDt);
    j.reactionForce_ = FromB2(f);
    j.reactionTorque_ = t;
    return f.Length() > j.breakForce_ || std::fabs(t) > j.breakTorque_;
}

void JointOps::Break(Joint2D& j) {
    if (!j.joint_) return;
    WorldOf(j.world_)->world.DestroyJoint(j.joint_);
    j.joint_ = nullptr;
    j.broken_ = true;
    Handle<Joint2D> self(&j);
    // Handlers may destroy behaviours, this joint included, so the loop walks a snapshot of
    // handles and checks self before each call. broken_ is already set, so TryMake cannot revive
    // the joint meanwhile.
    std::vector<Handle<Behaviour>> list;
    for (const auto& b : j.GetObject().Behaviours()) list.emplace_back(b.get());
    for (auto& h : list) {
        Behaviour* b = h.Get();
        if (!self) return;
        if (!b || b->IsDestroyed()) continue;
        if (auto* handler = dynamic_cast<ContactHandler*>(b)) handler->OnJointBreak(j);
    }
    if (self) j.GetEngine().Destroy(&j);
}

void JointOps::Lost(Joint2D& j) {
    // Box2D is taking the joint down with one of its bodies.
    Rigidbody2D* other = j.connected_.Get();
    if (j.joint_ && other && !BodyOps::Body(*other)) {
        // With no connected body connectedAnchor_ is read as a world point, so it is stored as
        // one, and anchorConfigured_ stops TryMake from placing it again.
        j.connectedAnchor_ = FromB2(j.joint_->GetAnchorA());
        j.anchorConfigured_ = true;
        j.connected_.Reset();
        j.connectedSet_ = false;
    }
    // Only forgotten: Box2D frees the joint itself, so a DestroyJoint here would free it twice.
    j.joint_ = nullptr;
}

}  // namespace physics_detail

Rigidbody2D* Joint2D::Body() const {
    return GetObject().Get<Rigidbody2D>();
}

void Joint2D::OnEnable() {
    if (!world_) world_ = PhysicsWorld::Find(GetEngine());
    WorldImpl* w = WorldOf(world_);
    if (!w) {
        Log::Error(LogText("\"", GetObject().name, "\" has a joint but the engine has no physics world"));
        return;
    }
    if (!Body())
        Log::Warning(LogText("\"", GetObject().name, "\": a joint needs a Rigidbody2D on its object"));
    // OnDisable leaves the joint in the list, so enabling it again must not add it twice.
    if (std::find(w->joints.begin(), w->joints.end(), this) == w->joints.end()) w->joints.push_back(this);
}

void Joint2D::OnDisable() {
    if (joint_) {
        WorldOf(world_)->world.DestroyJoint(joint_);
        joint_ = nullptr;
    }
}

void Joint2D::OnDestroy() {
    OnDisable();
    if (WorldImpl* w = WorldOf(world_)) Unregister(w->joints, this);
}

void Joint2D::Remake() {
    if (!joint_) return;
    // Made again at the start of the next step, once bodies and objects agree on where they are.
    WorldOf(world_)->world.DestroyJoint(joint_);
    joint_ = nullptr;
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connected_ = body;
    connectedSet_ = body != nullptr;
    // An automatic anchor is placed anew for the new body; a manual connectedAnchor_ keeps its
    // numbers but is now read in that body's space.
    anchorConfigured_ = false;
    Remake();
}

void Joint2D::SetAnchor(Vec2 local) {
    anchor_ = local;
    if (autoConnectedAnchor_) anchorConfigured_ = false;
    Remake();
}

void Joint2D::SetConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    autoConnectedAnchor_ = false;
    anchorConfigured_ = true;
    Remake();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConnectedAnchor_ = automatic;
    // No Remake here: a live joint keeps its anchor until it is next made.
    if (automatic) anchorConfigured_ = false;
}

void Joint2D::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Remake();
}

}  // namespace eng
