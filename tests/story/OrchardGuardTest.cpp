// The orchard's guard on the overworld: he walks his beat, sees only ahead of him and only inside
// the orchard, and a duck he sees is whistled at and wiped back out to the orchard gate.
#include <gtest/gtest.h>

#include <cmath>

#include "../overworld/SceneWalkFixture.h"
#include "profile/SaveData.h"
#include "story/OrchardGuard.h"

namespace {

class OrchardGuardTest : public overworld_test::SceneWalkTest {
  protected:
    void SetUp() override {
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = p.openedMenu = true;
        p.currentObjectiveID = 4;
        LoadOverworld({18, 41});  // just inside the orchard gate
        auto guards = world->FindAll<OrchardGuard>();
        ASSERT_EQ(guards.size(), 1u) << "Guard Gruff stands near the duck";
        guard = guards.front();
    }

    OrchardGuard* guard = nullptr;
};

TEST_F(OrchardGuardTest, HeWalksHisBeatAndSeesOnlyAheadInsideTheOrchard) {
    const eng::Vec2 start = guard->GetObject().Position().xy();
    world.StepSeconds(2);
    const eng::Vec2 now = guard->GetObject().Position().xy();
    EXPECT_NE(now, start) << "he walks towards the beat's first corner";
    world.StepSeconds(20);
    EXPECT_NE(guard->GetObject().Position().xy(), now) << "and on round the trees";
    // Wherever he is on the beat, he sees a couple of steps ahead and nothing behind or aside.
    const eng::Vec2 at = guard->GetObject().Position().xy(), f = guard->Facing(), side{-f.y, f.x};
    struct Case {
        eng::Vec2 offset;
        bool seen;
    } cases[] = {{f * 2, true},
                 {f * 0.5f + side * 0.5f, true},
                 {f * -2, false},
                 {f * 2 + side * 1.5f, false},
                 {f * 4, false}};
    for (const Case& c : cases)
        EXPECT_EQ(guard->Sees(at + c.offset), c.seen) << c.offset.x << ", " << c.offset.y;
    EXPECT_FALSE(guard->Sees({19, 37})) << "outside the orchard he lets a duck be";
}

TEST_F(OrchardGuardTest, ASeenDuckIsSentBackToTheGate) {
    world.StepSeconds(1);
    const eng::Vec2 at = guard->GetObject().Position().xy();
    const eng::Vec2 ahead = at + guard->Facing() * 1.5f;
    duck->TeleportToPosition({std::round(ahead.x), std::round(ahead.y * 2) / 2}, false);
    ASSERT_TRUE(world.StepUntil([&] { return guard->Catching(); }, 30)) << "whistled at";
    ASSERT_TRUE(world.StepUntil([&] { return !guard->Catching(); }, 600));
    EXPECT_EQ(duck->GetObject().Position().xy(), eng::Vec2(19, 37));
    EXPECT_FALSE(duck->stopped) << "free to walk again";
}

}  // namespace
