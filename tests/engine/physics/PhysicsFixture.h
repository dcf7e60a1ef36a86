/*
 * Gives physics tests a world to step, shorthand for building objects in it, and a recorder for
 * contact callbacks. A test derives from PhysicsTest, makes bodies with the helpers, calls Steps
 * and reads the objects back. ContactLog is added to an object as a behaviour; its handlers all
 * append to lists that keep the order of the calls.
 */
#pragma once
// A headless world with physics installed, frames of exactly one physics step, and helpers that
// make the usual bodies.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/testing/TestWorld.h"

namespace eng::testing {

constexpr float kStep = 0.02f;

// Records every contact call its object hears.
class ContactLog : public Behaviour, public ContactHandler {
  public:
    struct Call {
        ContactKind kind;
        Collision2D data;
        std::string other;
    };
    // Calls stay in the order heard, so a test can check the sequence through Kinds as well as the
    // totals through Count.
    std::vector<Call> calls;
    std::vector<Joint2D*> broken;

    void OnCollisionBegin(const Collision2D& c) override { Add(ContactKind::CollisionBegin, c); }
    void OnCollisionStay(const Collision2D& c) override { Add(ContactKind::CollisionStay, c); }
    void OnCollisionEnd(const Collision2D& c) override { Add(ContactKind::CollisionEnd, c); }
    void OnTriggerBegin(const Collision2D& c) override { Add(ContactKind::TriggerBegin, c); }
    void OnTriggerStay(const Collision2D& c) override { Add(ContactKind::TriggerStay, c); }
    void OnTriggerEnd(const Collision2D& c) override { Add(ContactKind::TriggerEnd, c); }
    void OnJointBreak(Joint2D& joint) override { broken.push_back(&joint); }

    int Count(ContactKind kind) const {
        int n = 0;
        for (const auto& c : calls) n += c.kind == kind;
        return n;
    }
    std::vector<ContactKind> Kinds() const {
        std::vector<ContactKind> out;
        for (const auto& c : calls) out.push_back(c.kind);
        return out;
    }

  private:
    void Add(ContactKind kind, const Collision2D& c) {
        // The other object's name is copied now because that object may be destroyed before the
        // test reads the log. An end call may already come without an object, and is then logged
        // as "<gone>".
        calls.push_back({kind, c, c.otherObject ? c.otherObject->name : std::string("<gone>")});
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    TestWorld world;
    // Initialised from world, so it must stay declared after it: members are built in declaration
    // order.
    PhysicsWorld& physics = InstallPhysics(world.GetEngine());

    void Steps(int n) { world.Step(n, kStep); }

    // The object is put in place before its body is added. Ball and Crate then add their collider
    // to an object that already has a body.
    Object* Make(const char* name, Vec2 at, BodyType type = BodyType::Dynamic) {
        Object* o = world.Create(name);
        o->SetPosition({at, 0});
        o->AddBehaviour<Rigidbody2D>()->SetBodyType(type);
        return o;
    }
    Object* Ball(Vec2 at, float radius = 0.5f, const char* name = "Ball") {
        Object* o = Make(name, at);
        o->AddBehaviour<CircleCollider2D>()->SetRadius(radius);
        return o;
    }
    Object* Crate(Vec2 at, Vec2 size = {1, 1}, const char* name = "Crate",
                  BodyType type = BodyType::Dynamic) {
        Object* o = Make(name, at, type);
        o->AddBehaviour<BoxCollider2D>()->SetSize(size);
        return o;
    }
    // A static floor without a body, its top at y = 0.
    Object* Ground(float width = 40, const char* name = "Ground") {
        Object* o = world.Create(name);
        o->SetPosition({0, -0.5f, 0});
        o->AddBehaviour<BoxCollider2D>()->SetSize({width, 1});
        return o;
    }
    // For objects from Make, Ball or Crate; Ground adds no Rigidbody2D.
    static Rigidbody2D* Body(Object* o) { return o->Get<Rigidbody2D>(); }
};

}  // namespace eng::testing
