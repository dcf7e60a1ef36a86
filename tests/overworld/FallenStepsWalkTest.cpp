// Lumberjack Lou's fallen steps in Whisperwood, walked with the keys: the bank cannot be climbed
// from below while the steps stand; walking up to them from the trail above pushes them down the
// bank, and the way through opens for good.
#include <gtest/gtest.h>

#include "SceneWalkFixture.h"
#include "engine/physics/Physics.h"
#include "overworld/props/Steps.h"
#include "profile/SaveData.h"

namespace overworld_test {
namespace {

class FallenStepsWalkTest : public SceneWalkTest {
  protected:
    void SetUp() override {
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = p.openedMenu = true;
        p.currentObjectiveID = 4;
    }
    Steps* FindSteps() {
        for (Steps* s : world->FindAll<Steps>())
            if (!s->finalArea) return s;
        return nullptr;
    }
};

TEST_F(FallenStepsWalkTest, PushedFromAboveTheyOpenTheBankForGood) {
    LoadOverworld({-92, 16.5f});
    Steps* steps = FindSteps();
    ASSERT_NE(steps, nullptr);
    EXPECT_FALSE(Walk(
        eng::Key::UpArrow, [](eng::Vec2 p) { return p.y > 18.5f; }, 120))
        << "the standing steps' barrier keeps the duck off the bank";

    duck->TeleportToPosition({-93, 24}, false);
    world.Step(2);
    ASSERT_TRUE(Walk(
        eng::Key::RightArrow, [](eng::Vec2 p) { return p.x >= -92; }, 240));
    ASSERT_TRUE(Walk(
        eng::Key::DownArrow, [](eng::Vec2 p) { return p.y <= 22; }, 240));
    auto& p = SaveData::currentSaveProfile;
    EXPECT_TRUE(p.stepsPushed);
    EXPECT_EQ(p.npcProgress[Steps::kStepsNpc], 2) << "Lou is done";
    world.StepSeconds(1.2f);
    EXPECT_FALSE(duck->stopped);
    EXPECT_EQ(steps->GetObject().Position(), steps->bottomPosition);
    EXPECT_TRUE(Walk(
        eng::Key::DownArrow, [](eng::Vec2 p) { return p.y < 18; }, 480))
        << "down the bank";

    // The next visit finds them down from the start and the way open.
    world.LoadScene("Overworld");
    world.Step(2);
    duck = OverworldVavo::instance.Get();
    steps = FindSteps();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->GetObject().Position(), steps->bottomPosition);
    EXPECT_FALSE(steps->bottomCollider.Get()->Enabled());
}

}  // namespace
}  // namespace overworld_test
