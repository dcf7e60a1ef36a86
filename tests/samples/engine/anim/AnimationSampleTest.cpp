/*
 * Plays the animation sample for seven seconds and records what the controller does, so one run
 * checks the order of states, the sprite swap and the animation events.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

int Problems() {
    int n = 0;
    // The comparison adds 1 for each recent line at Warning or above.
    for (const LogLine& line : Log::Recent()) n += line.level >= LogLevel::Warning;
    return n;
}

TEST(AnimationSample, TheRigWalksHopsAndStandsThroughItsController) {
    TestWorld world;
    AddRenderSystem(world.GetEngine());
    world.LoadScene("AnimationSample");
    Object* rig = world.Find("Duck Rig");
    ASSERT_NE(rig, nullptr);
    auto* animator = rig->Get<Animator>();
    ASSERT_NE(animator, nullptr);
    auto* body = world.Find("Duck Rig/Body")->Get<SpriteRenderer>();
    std::vector<std::string> states;
    bool swapped = false, puffed = false;
    for (int frame = 0; frame < 7 * 60; ++frame) {
        world.Step();
        // The flags stay set once true, because the swapped sprite and the puffs are there for
        // only some of the frames.
        swapped |= body->sprite->name == "body_walk_b";
        puffed |= world.Find("Puff") != nullptr;
        std::string s = animator->CurrentStateName();
        // A name is stored only when it differs from the last, so 420 frames shrink to seven
        // entries.
        if (states.empty() || states.back() != s) states.push_back(s);
    }
    EXPECT_EQ(states, (std::vector<std::string>{"Stand", "Walk", "Stand", "Hop", "Stand", "Walk", "Stand"}));
    // The walk swaps the body's sprite from the rig's sheet; the events left puffs behind.
    EXPECT_TRUE(swapped);
    EXPECT_TRUE(puffed);
    EXPECT_EQ(Problems(), 0);
}

}  // namespace
}  // namespace eng
