// The "Overworld" scene from a new profile: the duck wakes at home in the Nest, walks out of the
// garden gate, lands on Egg Island and walks across the start area to the bridges.
#include <gtest/gtest.h>

#include "SceneWalkFixture.h"

#include "profile/Transition.h"

#include "core/input/Input2.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "looks/VavoAnimation.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"

namespace overworld_test {
namespace {

class OverworldScene : public SceneWalkTest {
  protected:
    // A new profile, where it wakes.
    void SetUp() override { LoadOverworld(SaveData::currentSaveProfile.overworldPosition.xy()); }
};

TEST_F(OverworldScene, ANewProfileWalksOutOfTheNestAndAcrossTheStartArea) {
    EXPECT_EQ(At(), eng::Vec2(-18, -17));
    EXPECT_TRUE(duck->OnPath());
    EXPECT_TRUE(VavoAnimation::overworldOnPath());

    // The guide stands on the road at (-10, -17): the duck steps up round her.
    ASSERT_TRUE(Walk(eng::Key::D, [](eng::Vec2 p) { return p.x >= -11; })) << At().x << ", " << At().y;
    ASSERT_TRUE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= -16.5f; })) << At().x << ", " << At().y;
    ASSERT_TRUE(Walk(eng::Key::D, [](eng::Vec2 p) { return p.x >= -9; })) << At().x << ", " << At().y;
    ASSERT_TRUE(Walk(eng::Key::S, [](eng::Vec2 p) { return p.y <= -17; })) << At().x << ", " << At().y;
    ASSERT_TRUE(Walk(eng::Key::D, [](eng::Vec2 p) { return p.x >= 18; })) << At().x << ", " << At().y;
    // The gate moves the duck under a spotlight wipe.
    ASSERT_TRUE(world.StepUntil([&] { return At() == eng::Vec2(0, -3); }, 240))
        << "the garden gate leads out";
    ASSERT_TRUE(world.StepUntil([] { return !Transition::isTransitioning; }, 240));
    world.Step(10);
    EXPECT_TRUE(SaveData::currentSaveProfile.completedTutorial);
    EXPECT_EQ(duck->vavoGraphics->direction, VavoGraphics::Direction::north);
    EXPECT_EQ(SaveData::currentSaveProfile.overworldPosition, eng::Vec3(0, -3, 0));

    // North to the square, round the fountain on the west side and up to the north shore.
    ASSERT_TRUE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= 0; })) << At().x << ", " << At().y;
    ASSERT_TRUE(Walk(eng::Key::A, [](eng::Vec2 p) { return p.x <= -3; })) << At().x << ", " << At().y;
    ASSERT_TRUE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= 15; })) << At().x << ", " << At().y;
    ASSERT_TRUE(Walk(eng::Key::A, [](eng::Vec2 p) { return p.x <= -14; })) << At().x << ", " << At().y;
    ASSERT_TRUE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= 22; })) << At().x << ", " << At().y;
    EXPECT_TRUE(duck->OnBridge({-14, 18, 0}));
    EXPECT_EQ(SaveData::currentSaveProfile.overworldPosition, eng::Vec3(-14, 22, 0));
    world.Step(60);
    EXPECT_NEAR(eng::Camera::Main()->GetObject().Position().y, 22, 0.05f);
}

TEST_F(OverworldScene, OpenWaterStopsADuckThatCannotSwimAndItPeers) {
    duck->TeleportToPosition({-3, 16.5f}, false);
    world.Step(2);
    input->Push(eng::InputEvent::KeyDown(eng::Key::W));
    world.Step(1);
    EXPECT_EQ(duck->animationInstructions, std::vector<std::string>{"runUp"})
        << "the shore is sand to walk on";
    world.StepUntil(
        [&] { return !duck->animationInstructions.empty() && duck->animationInstructions[0] != "runUp"; },
        200);
    input->Push(eng::InputEvent::KeyUp(eng::Key::W));
    EXPECT_EQ(duck->animationInstructions, std::vector<std::string>{"peerWaterUp"});
    EXPECT_EQ(At(), eng::Vec2(-3, 17));
}

}  // namespace
}  // namespace overworld_test
