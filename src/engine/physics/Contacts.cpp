/*
 * Moves contacts from Box2D to the behaviours that listen for them. GatherContacts feeds the
 * touching pairs to the tracker, and Dispatch takes a list of the resulting events and has Deliver
 * describe each one from both sides. SendContact then calls the handlers on one object, and
 * ContactForwarder can relay a call to the parent. Between these steps normals point from `lo` to
 * `hi`, and velocities are those of `hi` minus those of `lo`.
 */
#include "engine/physics/Contacts.h"

#include "engine/core/Engine.h"
#include "engine/physics/internal/WorldImpl.h"

namespace eng {

using namespace physics_detail;

ENG_REGISTER(ContactForwarder, void, nullptr)

Vec2 Collision2D::AveragePoint() const {
    // End events carry no points; the check avoids dividing by zero.
    if (contacts.empty()) return {};
    Vec2 sum;
    for (const auto& c : contacts) sum += c.point;
    return sum / static_cast<float>(contacts.size());
}

Vec2 Collision2D::AverageNormal() const {
    if (contacts.empty()) return {};
    Vec2 sum;
    for (const auto& c : contacts) sum += c.normal;
    return sum / static_cast<float>(contacts.size());
}

void SendContact(Object& target, ContactKind kind, const Collision2D& c) {
    // A handler may add or remove behaviours, which would upset a loop over the live list.
    // Behaviours added during the calls are not called for this contact.
    std::vector<Handle<Behaviour>> list;
    list.reserve(target.Behaviours().size());
    for (const auto& b : target.Behaviours()) list.emplace_back(b.get());
    for (auto& h : list) {
        Behaviour* b = h.Get();
        if (!b || b->IsDestroyed()) continue;
        // ContactHandler is a separate base class from Behaviour, so only a dynamic cast finds it.
        auto* handler = dynamic_cast<ContactHandler*>(b);
        if (!handler) continue;
        switch (kind) {
            case ContactKind::CollisionBegin:
                handler->OnCollisionBegin(c);
                break;
            case ContactKind::CollisionStay:
                handler->OnCollisionStay(c);
                break;
            case ContactKind::CollisionEnd:
                handler->OnCollisionEnd(c);
                break;
            case ContactKind::TriggerBegin:
                handler->OnTriggerBegin(c);
                break;
            case ContactKind::TriggerStay:
                handler->OnTriggerStay(c);
                break;
            case ContactKind::TriggerEnd:
                handler->OnTriggerEnd(c);
                break;
        }
    }
}

void ContactForwarder::Forward(ContactKind kind, const Collision2D& c) {
    Object* parent = GetObject().Parent();
    if (!parent) return;
    // The parent already heard it when it carries the body the collider belongs to.
    if (c.body && &c.body->GetObject() == parent && c.collider && &c.collider->GetObject() != parent) return;
    // The contact is passed on unchanged, so `collider` still names the child's. A forwarder on
    // the parent can carry it up another level.
    SendContact(*parent, kind, c);
}

namespace {

// Zero for a missing collider or one without a body, which counts as standing still.
Vec2 BodyVelocity(const Collider2D* c) {
    const Rigidbody2D* rb = c ? c->AttachedBody() : nullptr;
    return rb ? rb->Velocity() : Vec2{};
}

// Calls the handlers of one side: its collider's object, then its body's object when that differs.
void Deliver(Collider2D& self, Collider2D* other, ContactKind kind, const ContactEvent& ev, bool selfIsLo) {
    Collision2D c;
    c.collider = &self;
    c.body = self.AttachedBody();
    c.otherCollider = other;
    c.otherObject = other ? other->ObjectPtr() : nullptr;
    c.otherBody = other ? other->AttachedBody() : nullptr;
    c.trigger = kind == ContactKind::TriggerBegin || kind == ContactKind::TriggerStay ||
                kind == ContactKind::TriggerEnd;
    // Without a recorded impact, as on an end event, the bodies' present velocities stand in, also
    // as `hi` minus `lo`.
    Vec2 rel = ev.hasVelocity
                   ? ev.relativeVelocity
                   : BodyVelocity(selfIsLo ? other : &self) - BodyVelocity(selfIsLo ? &self : other);
    c.relativeVelocity = selfIsLo ? rel : -rel;
    c.contacts = ev.points;
    // Each side must see the normal pointing towards itself. With `lo` resting on `hi` the stored
    // normal is (0, -1): `lo` hears (0, 1) and `hi` hears (0, -1).
    if (selfIsLo)
        for (auto& p : c.contacts) p.normal = -p.normal;
    // Both handles are taken before any call, because the first handler may destroy the body or
    // its object.
    Handle<Object> bodyObject(c.body ? c.body->ObjectPtr() : nullptr);
    Handle<Object> own(self.ObjectPtr());
    if (own && own->ActiveInHierarchy()) SendContact(*own, kind, c);
    if (bodyObject && bodyObject.Get() != own.Get() && bodyObject->ActiveInHierarchy())
        SendContact(*bodyObject, kind, c);
}

}  // namespace

void PhysicsWorld::Impl::Dispatch(std::vector<ContactEvent>& list) {
    for (const ContactEvent& ev : list) {
        // The handles are read afresh for the second side, since the first side's handlers may
        // have destroyed either collider. A side whose partner is gone still gets its call, with
        // the other's fields null.
        if (Collider2D* lo = ev.lo.Get(); lo && !lo->IsDestroyed())
            Deliver(*lo, ev.hi.Get(), ev.kind, ev, true);
        if (Collider2D* hi = ev.hi.Get(); hi && !hi->IsDestroyed())
            Deliver(*hi, ev.lo.Get(), ev.kind, ev, false);
    }
}

void PhysicsWorld::Impl::GatherContacts() {
    bool anyone = ContactHandler::Alive() > 0;
    for (b2Contact* k = world.GetContactList(); k; k = k->GetNext()) {
        // Box2D also lists pairs whose bounding boxes merely overlap, and contacts can be disabled
        // for the step.
        if (!k->IsTouching() || !k->IsEnabled()) continue;
        b2Fixture* fa = k->GetFixtureA();
        b2Fixture* fb = k->GetFixtureB();
        Collider2D* ca = ColliderOps::FromFixture(fa);
        Collider2D* cb = ColliderOps::FromFixture(fb);
        if (!ca || !cb || ca == cb) continue;
        bool trigger = fa->IsSensor() || fb->IsSensor();
        bool wanted = anyone && (ColliderOps::Wants(*ca) || ColliderOps::Wants(*cb));
        bool flipped = false;
        ContactSample& s =
            tracker.Add(*ca, ColliderOps::IdOf(fa), *cb, ColliderOps::IdOf(fb), trigger, wanted, flipped);
        // The pair is already in the tracker, so its state stays right; only the costlier point
        // data is skipped.
        if (!wanted) continue;
        b2WorldManifold wm;
        int count;
        // Box2D leaves a sensor's manifold without points, so they are worked out from the two
        // fixtures here.
        if (trigger) {
            count = CollideFixtures(fa, k->GetChildIndexA(), fb, k->GetChildIndexB(), wm);
        } else {
            k->GetWorldManifold(&wm);
            count = k->GetManifold()->pointCount;
        }
        Vec2 normal = FromB2(wm.normal);
        // Box2D's normal runs from fixture A to fixture B; this makes it run from `lo` to `hi`.
        if (flipped) normal = -normal;
        for (int i = 0; i < count; ++i)
            tracker.AddPoint(s, {FromB2(wm.points[i]), normal, wm.separations[i]});
        // Only contacts with an impact record get a velocity here; the others leave hasVelocity
        // false and Deliver falls back on the bodies.
        for (const ImpactRecord& r : impacts)
            if (r.contact == k) {
                Vec2 rel = FromB2(r.velocityB - r.velocityA);
                s.relativeVelocity = flipped ? -rel : rel;
                s.hasVelocity = true;
                break;
            }
    }
}

}  // namespace eng
