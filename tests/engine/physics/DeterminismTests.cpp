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

struct Pile {
    std::vector<Object*> bodies;
    Counter* ground = nullptr;
    Counter* sweeper = nullptr;
};

Pile BuildPile(Engine& e) {
    auto make = [&](const char* name, Vec2 at, BodyType type) {
        Object* o = e.CreateObject(name);
        o->SetPosition({at, 0});
        o->AddBehaviour<Rigidbody2D>()->SetBodyType(type);
        return o;
    };
    Object* ground = e.CreateObject("Ground");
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
    return {bodies, counter, sweeper->Get<Counter>()};
}

uint64_t HashPile(const Pile& pile) {
    uint64_t h = 1469598103934665603ull;
    for (Object* o : pile.bodies) {
        Rigidbody2D* rb = o->Get<Rigidbody2D>();
        h = Mix(h, std::bit_cast<uint32_t>(rb->Position().x));
        h = Mix(h, std::bit_cast<uint32_t>(rb->Position().y));
        h = Mix(h, std::bit_cast<uint32_t>(rb->Rotation()));
        h = Mix(h, std::bit_cast<uint32_t>(o->Position().x));
    }
    h = Mix(h, static_cast<uint32_t>(pile.ground->begins));
    h = Mix(h, static_cast<uint32_t>(pile.sweeper->begins));
    return h;
}

// Steps the pile; with `swap`, two of its pieces give way to new ones on the way, as a track laid
// ahead and cleared behind does.
uint64_t PlayPile(TestWorld& world, Pile& pile, bool swap) {
    world.Step(100, kStep);
    for (size_t i : {3u, 9u}) {
        if (!swap) break;
        const Vec3 at = pile.bodies[i]->Position();
        world->Destroy(pile.bodies[i]);
        Object* o = world->CreateObject("New Piece");
        o->SetPosition(at + Vec3{0.2f, 1.5f, 0});
        o->AddBehaviour<Rigidbody2D>();
        o->AddBehaviour<BoxCollider2D>()->SetSize({0.7f, 0.7f});
        pile.bodies[i] = o;
    }
    world.Step(200, kStep);
    return HashPile(pile);
}

uint64_t RunScene(bool swap = false) {
    TestWorld world;
    InstallPhysics(world.GetEngine());
    Pile pile = BuildPile(world.GetEngine());
    return PlayPile(world, pile, swap);
}

TEST(Determinism, SameSceneSameState) {
    uint64_t first = RunScene();
    EXPECT_EQ(RunScene(), first);
    EXPECT_EQ(first, 0x68e1033628eac96dull) << std::hex << "state hash 0x" << first;
}

// A retry reloads its scene into the same world: each load must play as a first one would, though
// the last scene's bodies have come and gone.
TEST(Determinism, ASceneLoadedAgainInTheSameWorldReplaysTheSame) {
    static Pile pile;
    SceneRegistry::Get().Add("Determinism Pile", -1, [](Engine& e) { pile = BuildPile(e); });
    const uint64_t fresh = RunScene(true);
    TestWorld world;
    InstallPhysics(world.GetEngine());
    for (int load = 0; load < 3; ++load) {
        world.LoadScene("Determinism Pile");
        EXPECT_EQ(PlayPile(world, pile, true), fresh) << "load " << load;
    }
    SceneRegistry::Get().Add("Determinism Pile", -1, nullptr);
}

}  // namespace
}  // namespace eng::testing
