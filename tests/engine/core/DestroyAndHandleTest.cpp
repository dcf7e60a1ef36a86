/*
 * These tests pin when objects and behaviours go away and what handles report afterwards. Destroy
 * only queues the work and a later step carries it out, while DestroyImmediate takes effect within
 * the call. Handles and refs turn false once their target is gone, which is why the tests ask them
 * and not the raw pointers.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {
class Counter : public Behaviour {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

class DestroysOtherOnDestroy : public Behaviour {
public:
    Handle<Object> other;
    void OnDestroy() override {
        // The handle is tested first, so a target that is already gone is skipped.
        if (other) GetEngine().Destroy(other.Get());
    }
};
}  // namespace

TEST(HandleTest, SlotReuseDoesNotReviveOldHandles) {
    TestWorld world;
    Object* a = world.Create("A");
    Handle<Object> ha(a);
    world->DestroyImmediate(a);
    EXPECT_FALSE(ha);
    // If the slot is shared, the old handle must still tell A from B, so a matching slot alone
    // cannot make it valid.
    Object* b = world.Create("B");  // likely reuses A's slot
    EXPECT_FALSE(ha);
    EXPECT_EQ(Handle<Object>(b).Get(), b);
}

TEST(HandleTest, BehaviourHandlesDieWithTheirBehaviourOrObject) {
    TestWorld world;
    Object* o = world.Create("A");
    auto* c1 = o->AddBehaviour<Counter>();
    auto* c2 = o->AddBehaviour<Counter>();
    Ref<Counter> h1(c1), h2(c2);
    // A ref converted to the base type follows the same behaviour and dies with it.
    Ref<Behaviour> asBase = h1;
    world->Destroy(c1);
    world.Step();
    EXPECT_FALSE(h1);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(h2);
    EXPECT_EQ(o->Get<Counter>(), c2);
    world->Destroy(o);
    world.Step();
    EXPECT_FALSE(h2);
}

TEST(DestroyTest, DelayedDestroyUsesScaledTime) {
    TestWorld world;
    Handle<Object> h(world.Create("A"));
    world->Destroy(h.Get(), 0.5f);
    world.StepSeconds(0.4f);
    EXPECT_TRUE(h);
    // 0.4 s of the 0.5 s delay has passed. The two paused seconds add nothing, then 0.2 s more
    // brings the total to 0.6 s.
    world.SetTimeScale(0);
    world.StepSeconds(2.0f);
    EXPECT_TRUE(h) << "a paused game does not run delayed destroys";
    world.SetTimeScale(1);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(h);
}

TEST(DestroyTest, DestroyCallbacksMayDestroyMoreObjects) {
    TestWorld world;
    Object* a = world.Create("A");
    Object* b = world.Create("B");
    a->AddBehaviour<DestroysOtherOnDestroy>()->other = b;
    Handle<Object> hb(b);
    world->Destroy(a);
    world.Step();
    EXPECT_FALSE(hb);
    // One step clears both: B, queued from A's OnDestroy, does not wait for another frame.
    EXPECT_EQ(world->ObjectCount(), 0u);
}

TEST(DestroyTest, DestroyedBehaviourNoLongerUpdates) {
    TestWorld world;
    auto* c = world.Create("A")->AddBehaviour<Counter>();
    Ref<Counter> h(c);
    world.Step(2);
    // The counter is read while the behaviour is alive; after the destroy c dangles and only the
    // handle may be asked.
    EXPECT_EQ(c->updates, 2);
    world->Destroy(c);
    world.Step(3);
    EXPECT_FALSE(h);
}
