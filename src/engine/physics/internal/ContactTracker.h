#pragma once
// Turns "these collider pairs touch after this step" into begin, stay and end calls. Pairs are kept
// per collider (not per Box2D contact), so rebuilding a collider's shapes does not end its contacts.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Contacts.h"

namespace eng::physics_detail {

struct ContactEvent {
    ContactKind kind;
    Handle<Collider2D> lo, hi;           // lo has the smaller collider id
    std::vector<ContactPoint2D> points;  // normals point from lo towards hi
    Vec2 relativeVelocity;               // hi's minus lo's
    bool hasVelocity = false;            // else taken from the bodies when the call is made
};

struct ContactSample {
    uint64_t key;
    Collider2D* lo;
    Collider2D* hi;
    bool trigger;
    bool wanted;  // either side has a handler: gather points and make calls
    uint32_t first, count;
    Vec2 relativeVelocity;
    bool hasVelocity;
};

class ContactTracker {
  public:
    static uint64_t Key(uint32_t a, uint32_t b) {
        return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
    }

    void BeginStep();
    // Adds a touching pair seen in this step; `flipped` tells that `a` is the hi side.
    ContactSample& Add(Collider2D& a, uint32_t idA, Collider2D& b, uint32_t idB, bool trigger, bool wanted,
                       bool& flipped);
    // Points must be added right after their sample.
    void AddPoint(ContactSample& sample, const ContactPoint2D& point);
    void Finish(std::vector<ContactEvent>& out);
    // Drops every pair of a collider that is going away, with End calls when `emit` is set.
    void Forget(const Collider2D& collider, std::vector<ContactEvent>& out, bool emit);
    bool Touching(const Collider2D& a, const Collider2D& b) const;
    size_t ActiveCount() const { return active_.size(); }

  private:
    // Plain pointers: a collider always drops its pairs (Forget) before it goes.
    struct Active {
        uint64_t key;
        Collider2D* lo;
        Collider2D* hi;
        bool trigger;
    };
    static ContactKind Kind(bool trigger, int phase);
    void AddEnd(const Active& a, std::vector<ContactEvent>& out) const;

    std::vector<ContactSample> samples_;
    std::vector<std::pair<uint64_t, uint32_t>> order_;  // (key, sample index), sorted
    std::vector<ContactPoint2D> pool_;
    std::vector<Active> active_, next_;
};

}  // namespace eng::physics_detail
