#pragma once
// Contact calls. A behaviour that implements ContactHandler hears the contacts of the colliders on
// its object, and, when the collider belongs to a body on a parent object, that object's behaviours
// hear them too. Calls are queued during a physics step and made right after it, so handlers may
// create and destroy objects. Disabled behaviours still hear them (they are events about the object).
//
// "Begin" comes on the first step two colliders touch, "Stay" on every later step they still touch,
// "End" on the first step they do not (or at once when one of them is switched off or destroyed).
// Triggers get the same calls under Trigger names; a pair is a trigger pair when either is a trigger.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class Object;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // away from the other collider, towards this one
    float separation = 0;
};

struct Collision2D {
    Collider2D* collider = nullptr;  // ours (a child's, when the call reached a body's object)
    Rigidbody2D* body = nullptr;
    Collider2D* otherCollider = nullptr;
    Object* otherObject = nullptr;
    Rigidbody2D* otherBody = nullptr;      // null for colliders without a body
    std::vector<ContactPoint2D> contacts;  // empty on End calls
    Vec2 relativeVelocity;                 // the other's velocity minus ours
    bool trigger = false;

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    Vec2 FirstPoint() const { return contacts.empty() ? Vec2{} : contacts.front().point; }
    Vec2 FirstNormal() const { return contacts.empty() ? Vec2{} : contacts.front().normal; }
    Vec2 AveragePoint() const;
    // Not re-normalised: opposite normals average to zero.
    Vec2 AverageNormal() const;
};

enum class ContactKind { CollisionBegin, CollisionStay, CollisionEnd, TriggerBegin, TriggerStay, TriggerEnd };

class ContactHandler {
  public:
    ContactHandler() { Made(); }
    ContactHandler(const ContactHandler&) { Made(); }
    ContactHandler& operator=(const ContactHandler&) = default;
    virtual ~ContactHandler() {
        ++generation_;
        --alive_;
    }
    virtual void OnCollisionBegin(const Collision2D& collision) {}
    virtual void OnCollisionStay(const Collision2D& collision) {}
    virtual void OnCollisionEnd(const Collision2D& collision) {}
    virtual void OnTriggerBegin(const Collision2D& trigger) {}
    virtual void OnTriggerStay(const Collision2D& trigger) {}
    virtual void OnTriggerEnd(const Collision2D& trigger) {}
    // A joint on this object broke under load; it is destroyed at the end of the frame.
    virtual void OnJointBreak(Joint2D& joint) {}

    // Changes whenever a handler is made or destroyed, so colliders can cache whether anyone listens.
    static uint64_t Generation() { return generation_; }
    static int64_t Alive() { return alive_; }

  private:
    void Made() {
        ++generation_;
        ++alive_;
    }
    inline static uint64_t generation_ = 0;
    inline static int64_t alive_ = 0;
};

// Makes a contact call on every handler of `target` (relays use this to pass contacts on).
void SendContact(Object& target, ContactKind kind, const Collision2D& collision);

// Passes every contact of its object's colliders on to the parent object's handlers, for parts that
// have bodies of their own (soft bodies). Parts without a body need none: their parent body's
// object hears them already.
class ContactForwarder final : public Behaviour, public ContactHandler {
    ENG_BEHAVIOUR(ContactForwarder)
  public:
    void OnCollisionBegin(const Collision2D& c) override { Forward(ContactKind::CollisionBegin, c); }
    void OnCollisionStay(const Collision2D& c) override { Forward(ContactKind::CollisionStay, c); }
    void OnCollisionEnd(const Collision2D& c) override { Forward(ContactKind::CollisionEnd, c); }
    void OnTriggerBegin(const Collision2D& c) override { Forward(ContactKind::TriggerBegin, c); }
    void OnTriggerStay(const Collision2D& c) override { Forward(ContactKind::TriggerStay, c); }
    void OnTriggerEnd(const Collision2D& c) override { Forward(ContactKind::TriggerEnd, c); }

  private:
    void Forward(ContactKind kind, const Collision2D& c);
};

}  // namespace eng
