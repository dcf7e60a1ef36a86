// The "Overworld" scene end to end at Dashford's quest treadmill: a duck of low endurance that
// holds the right key is carried back west again and again; at endurance level 10 it walks over,
// the story moves on and the switch shows the treadmill off.
#include <gtest/gtest.h>

#include "core/audio/SoundPlayers.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "overworld/OverworldVavo.h"
#include "overworld/props/Treadmill.h"
#include "profile/QuestNotices.h"
#include "profile/SaveData.h"

namespace overworld_test {
namespace {

// Runs the real scene with real input, so the gate's contents, the belt, the skill level and the
// story step are tested together. The save profile is static, hence the reset both before and
// after each test.
class QuestTreadmillWalk : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        auto& p = SaveData::currentSaveProfile;
        // The profile must be filled before LoadScene, because the scene places the duck and picks
        // its story state from it.
        p.completedTutorial = p.openedMenu = true;
        p.currentObjectiveID = 2;
        p.overworldPosition = {60, 8, 0};
        // Notices go to a callback that drops them; TearDown takes it out again.
        QuestNotices::Install(nullptr, [](const std::string&) {});
        input = eng::Input::AddTo(world.GetEngine());
        AddSoundPlayers(world.GetEngine());
        eng::AddRenderSystem(world.GetEngine());
        eng::AnimationSystem::Install(world.GetEngine());
        world.LoadScene("Overworld");
        world.Step(60);  // the zone watch loads the gate's contents
        duck = OverworldVavo::instance.Get();
        ASSERT_NE(duck, nullptr);
        // One treadmill is looked at under each root, and only one marked as the quest treadmill
        // is kept.
        for (eng::Object* root : world.GetEngine().SceneRoots())
            if (Treadmill* t = root->GetInChildren<Treadmill>(true); t && t->questTreadmill) treadmill = t;
        ASSERT_NE(treadmill, nullptr) << "the treadmill gate's contents hold the quest treadmill";
    }
    void TearDown() override {
        QuestNotices::Install(nullptr, nullptr);
        eng::StateResets::ResetAll();
    }
    // Holds the right key for a while; returns the farthest east the duck got.
    float HoldRight(int frames) {
        // The key goes down once and stays down until the KeyUp. The maximum is taken on every
        // frame because the belt carries the duck back, so its final position would not show how
        // far it got. The 60 frames after the release let movement settle and are not counted.
        input->Push(eng::InputEvent::KeyDown(eng::Key::RightArrow));
        float east = 0;
        for (int i = 0; i < frames; ++i) {
            world.Step(1);
            east = std::max(east, duck->GetObject().Position().x);
        }
        input->Push(eng::InputEvent::KeyUp(eng::Key::RightArrow));
        world.Step(60);
        return east;
    }
    // Stats hold experience, not levels, so the level is first converted to the XP it needs.
    void SetEndurance(int level) {
        SaveData::currentSaveProfile.stats.SetXP(Skills::Skill::endurance, VavoStats::GetXP(level));
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    OverworldVavo* duck = nullptr;
    Treadmill* treadmill = nullptr;
};

TEST_F(QuestTreadmillWalk, OnlyEnduranceTenWalksOverAndThenTheTreadmillIsOff) {
    const float tile = treadmill->GetObject().Position().x;
    SetEndurance(5);
    // A quarter unit past the tile's centre allows for standing on the belt but not for reaching
    // the next cell, a whole unit on. 600 frames leave time for repeated tries.
    EXPECT_LE(HoldRight(600), tile + 0.25f) << "the belt carries the duck back every time";
    EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 2);
    EXPECT_TRUE(treadmill->Enabled());

    // The same world goes on, with the duck wherever the belt left it, so endurance is the one
    // thing changed between the two walks.
    SetEndurance(10);
    EXPECT_GT(HoldRight(240), tile + 0.25f);
    EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 3);
    // Only the behaviour is switched off; the treadmill object stays and its button shows the off
    // picture.
    EXPECT_FALSE(treadmill->Enabled());
    ASSERT_TRUE(treadmill->treadmillButton);
    EXPECT_NE(treadmill->treadmillButton->sprite, nullptr);
    EXPECT_NE(treadmill->treadmillButton->sprite->name.find("TreadmillButtonOff"), std::string::npos);
}

}  // namespace
}  // namespace overworld_test

namespace overworld_test {
namespace {

class RaceTownBelts : public ::testing::Test {
  protected:
    // A helper rather than SetUp, because each test picks its route and wentLeft has to be in the
    // profile before the scene loads.
    void Load(bool wentLeft) {
        eng::StateResets::ResetAll();
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = p.openedMenu = true;
        p.wentLeft = wentLeft;
        p.currentObjectiveID = 2;
        p.overworldPosition = {30, 0, 0};
        eng::Input::AddTo(world.GetEngine());
        eng::AddRenderSystem(world.GetEngine());
        eng::AnimationSystem::Install(world.GetEngine());
        world.LoadScene("Overworld");
        world.Step(60);
    }
    void TearDown() override { eng::StateResets::ResetAll(); }
    // Finds the root whether it is active or not, so a test can tell belts that are switched off
    // from belts that are absent.
    eng::Object* Belts() {
        for (eng::Object* root : world.GetEngine().SceneRoots())
            if (root->name == "Race Town Treadmills") return root;
        return nullptr;
    }
    eng::TestWorld world;
};

TEST_F(RaceTownBelts, TheStreetBeltsCarryTheDuckEastOnTheRightRouteOnly) {
    Load(false);
    ASSERT_NE(Belts(), nullptr);
    EXPECT_TRUE(Belts()->ActiveInHierarchy());
    world.Step(300);
    // No key is pressed: the five units from (30, 0) to (35, 0) come from the belts alone.
    EXPECT_EQ(OverworldVavo::instance->GetObject().Position().xy(), eng::Vec2(35, 0))
        << "carried from the first belt to past the last";
}

TEST_F(RaceTownBelts, TheLeftRouteTakesThemAway) {
    Load(true);
    ASSERT_NE(Belts(), nullptr);
    EXPECT_FALSE(Belts()->ActiveInHierarchy());
    world.Step(120);
    // From the same start, the duck stays put once the belts are off, which shows that nothing
    // else moves it in the other test.
    EXPECT_EQ(OverworldVavo::instance->GetObject().Position().xy(), eng::Vec2(30, 0));
}

}  // namespace
}  // namespace overworld_test
