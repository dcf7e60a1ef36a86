// The same scene stepped the same way ends in exactly the same state. The hash below pins that
// state: a change to it means the physics behaves differently (update it only on purpose).
#include <bit>
#include <cstdint>

#include "PhysicsFixture.h"

namespace eng::testing {
namespace {

class Counter : public Behaviour, public ContactHandler {
  public:
    int begins = 0;
    void OnCollisionBegin(const Collision2D&) override { ++begins; }
    void OnTriggerBegin(const Collision2D&) override { ++begins; }
};

uint64_t Mix(uint64_t h, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        h ^= (v >> (8 * i)) & 0xffu;
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t RunScene() {
    TestWorld world;
    InstallPhysics(world.GetEngine());
    auto make = [&](const char* name, Vec2 at, BodyType type) {
        Object* o = world.Create(name);
        o->SetPosition({at, 0});
        o->AddBehaviour<Rigidbody2D>()->SetBodyType(type);
        return o;
    };
    Object* ground = world.Create("Ground");
    ground->AddBehaviour<ChainCollider2D>()->SetPoints({{12, 0}, {4, -1}, {0, 0}, {-4, -1}, {-12, 0}});
    auto* counter = ground->AddBehaviour<Counter>();

    std::vector<Object*> bodies;
    for (int i = 0; i < 24; ++i) {
        Object* o = make("Piece", {-6.0f + (i % 8) * 1.6f, 2.0f + (i / 8) * 1.5f}, BodyType::Dynamic);
        switch (i % 4) {
            case 0:
                o->AddBehaviour<BoxCollider2D>()->SetSize({0.8f, 0.6f});
                break;
            case 1:
                o->AddBehaviour<CircleCollider2D>()->SetRadius(0.4f);
                break;
            case 2:
                o->AddBehaviour<CapsuleCollider2D>()->SetSize({0.5f, 1.1f});
                break;
            case 3:
                o->AddBehaviour<PolygonCollider2D>()->SetPoints({{-0.5f, -0.4f}, {0.5f, -0.4f}, {0, 0.5f}});
                break;
        }
        o->SetRotation(i * 17.0f);
        bodies.push_back(o);
    }
    Object* paddle = make("Paddle", {0, 4}, BodyType::Dynamic);
    paddle->AddBehaviour<BoxCollider2D>()->SetSize({3, 0.2f});
    auto* hinge = paddle->AddBehaviour<HingeJoint2D>();
    hinge->SetUseMotor(true);
    hinge->SetMotor(120, 500);
    bodies.push_back(paddle);
    Object* sweeper = make("Sweeper", {-10, 1}, BodyType::Kinematic);
    sweeper->AddBehaviour<BoxCollider2D>()->SetTrigger(true);
    sweeper->AddBehaviour<Counter>();
    sweeper->Get<Rigidbody2D>()->SetVelocity({2, 0});
    bodies.push_back(sweeper);
    bodies[5]->Get<Rigidbody2D>()->SetConstraints(FreezePositionX);

    world.Step(300, kStep);
    uint64_t h = 1469598103934665603ull;
    for (Object* o : bodies) {
        Rigidbody2D* rb = o->Get<Rigidbody2D>();
        h = Mix(h, std::bit_cast<uint32_t>(rb->Position().x));
        h = Mix(h, std::bit_cast<uint32_t>(rb->Position().y));
        h = Mix(h, std::bit_cast<uint32_t>(rb->Rotation()));
        h = Mix(h, std::bit_cast<uint32_t>(o->Position().x));
    }
    h = Mix(h, static_cast<uint32_t>(counter->begins));
    h = Mix(h, static_cast<uint32_t>(sweeper->Get<Counter>()->begins));
    return h;
}

TEST(Determinism, SameSceneSameState) {
    uint64_t first = RunScene();
    EXPECT_EQ(RunScene(), first);
    EXPECT_EQ(first, 0x68e1033628eac96dull) << std::hex << "state hash 0x" << first;
}

}  // namespace
}  // namespace eng::testing
