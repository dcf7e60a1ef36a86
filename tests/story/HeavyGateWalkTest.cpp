// The left route from a new profile to the heavy gate, by keyboard alone: the duck crosses the west
// bridge, which breaks behind it and fixes the route, walks through Brawlbury to the gate and is
// held there; once it is strong enough (level 10) and the gate's quest giver has heard so, the
// gate swings open as the duck walks up and the quest is finished.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../overworld/SceneWalkFixture.h"
#include "core/audio/SoundPlayers.h"
#include "overworld/props/BreakBridge.h"
#include "overworld/props/Gates.h"
#include "profile/QuestNotices.h"
#include "profile/VavoStats.h"
#include "story/BigDialogue.h"

namespace {

class HeavyGateWalk : public overworld_test::SceneWalkTest {
  protected:
    void SetUp() override {
        auto& p = SaveData::currentSaveProfile;
        p = SaveData::SaveProfile();
        p.completedTutorial = p.openedMenu = true;  // just out of the Nest
        QuestNotices::Install([this](const QuestNotice& n) { notices.push_back(n.topTitle); },
                              [](const std::string&) {});
        AddSoundPlayers(world.GetEngine());
        LoadOverworld({0, -3});
    }
    void TearDown() override { QuestNotices::Install(nullptr, nullptr); }
    // Reads the box to its end with the keyboard.
    void ReadBox() {
        for (int i = 0; i < 12 && BigDialogue::showing; ++i) {
            if (BigDialogue* box = BigDialogue::instance.Get())
                world.StepUntil([&] { return !box->animatingMessage; }, 300);
            world.Step(5);
            Tap(eng::Key::Return);
            world.Step(5);
        }
    }
    bool Shown(const char* path) {
        eng::Object* o = world.Find(path);
        return o && o->ActiveInHierarchy();
    }

    std::vector<std::string> notices;
};

TEST_F(HeavyGateWalk, OverTheWestBridgeToTheHeavyGateWhichOpensForAStrongDuck) {
    ASSERT_TRUE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= 0; })) << At().x << ", " << At().y;
    ASSERT_TRUE(Walk(eng::Key::A, [](eng::Vec2 p) { return p.x <= -3; }));
    ASSERT_TRUE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= 15; })) << At().x << ", " << At().y;
    ASSERT_TRUE(Walk(eng::Key::A, [](eng::Vec2 p) { return p.x <= -14; }));
    EXPECT_TRUE(BreakBridge::bridgeNotBroken()) << "the shore is not the bridge";
    ASSERT_TRUE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= 22; })) << At().x << ", " << At().y;
    const auto& p = SaveData::currentSaveProfile;
    EXPECT_TRUE(p.bridgeBroken);
    EXPECT_TRUE(p.wentLeft) << "the west bridge is the left route";
    EXPECT_TRUE(Shown("Ways/West Bridge/Broken Bridge"));
    EXPECT_FALSE(Shown("Ways/East Bridge/Broken Bridge"));

    // Back down is no way home: the broken planks hold a duck that cannot jump.
    ASSERT_FALSE(Walk(
        eng::Key::S, [](eng::Vec2 p) { return p.y <= 16; }, 300));
    EXPECT_GE(At().y, 17.0f);
    ASSERT_TRUE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= 22; }));

    // The guide's challenge takes the duck away and brings it back: the overworld loads again,
    // now with the left route's people, and the chosen bridge stays broken.
    world.LoadScene("Overworld");
    world.Step(2);
    duck = OverworldVavo::instance.Get();
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(At(), eng::Vec2(-14, 22));
    EXPECT_TRUE(Shown("Ways/West Bridge/Broken Bridge"));

    // Round the people who stand on their points: Scrapper Sue at (-40, 12), Postie Pip at (-44, 8).
    ASSERT_TRUE(Walk(eng::Key::A, [](eng::Vec2 p) { return p.x <= -41; })) << At().x << ", " << At().y;
    ASSERT_TRUE(Walk(eng::Key::S, [](eng::Vec2 p) { return p.y <= 8.5f; })) << At().x << ", " << At().y;
    ASSERT_TRUE(Walk(eng::Key::A, [](eng::Vec2 p) { return p.x <= -60; })) << At().x << ", " << At().y;
    ASSERT_TRUE(Walk(eng::Key::S, [](eng::Vec2 p) { return p.y <= 8; })) << At().x << ", " << At().y;
    ReadBox();  // the gate's keeper may greet the duck on the way
    EXPECT_FALSE(Walk(
        eng::Key::A, [](eng::Vec2 p) { return p.x <= -64; }, 400))
        << "the gate holds";
    ReadBox();
    EXPECT_GT(At().x, -63.0f);
    EXPECT_FALSE(SaveData::QuestComplete(RequireSkillToOpen::kQuest));

    // Trained up to strength 10; the gate's keeper moves the quest on when the duck talks to him.
    SaveData::currentSaveProfile.stats.strengthXP = VavoStats::GetXP(10);
    GoTo({-61, 12});
    world.Step(30);
    ASSERT_NE(world.Find("NPCs/NPC 60"), nullptr) << "the gate's keeper stands on the left route";
    Tap(eng::Key::Space);
    world.Step(30);
    EXPECT_TRUE(BigDialogue::showing) << At().x << ", " << At().y;
    ReadBox();
    EXPECT_GT(p.questData.quests[RequireSkillToOpen::kQuest].currentStep, 0);

    GoTo({-62, 8});
    ReadBox();
    ASSERT_TRUE(Walk(
        eng::Key::A, [](eng::Vec2 p) { return p.x <= -64; }, 600))
        << At().x << ", " << At().y;
    EXPECT_TRUE(SaveData::QuestComplete(RequireSkillToOpen::kQuest));
    EXPECT_GE(p.currentObjectiveID, 3);
    EXPECT_TRUE(Shown("Ways/Heavy Gate/Open"));
    EXPECT_FALSE(Shown("Ways/Heavy Gate/Shut"));
    EXPECT_FALSE(notices.empty()) << "the quest's completion is told";
}

}  // namespace
