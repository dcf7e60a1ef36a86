// The overworld's story controller: the objective rules at scene start and every frame, the help
// duck after repeated losses, the menu key, and statics that start fresh with every profile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OverworldFixture.h"
#include "competitions/Battle.h"
#include "competitions/Race.h"
#include "engine/core/Scene.h"
#include "overworld/Overworld.h"
#include "profile/QuestNotices.h"
#include "training/CaveSwingVavo.h"

namespace overworld_test {
namespace {

// Each test sets up profile fields and statics first, then calls Start(), which puts the story
// controller on the main camera. Raised objectives are read back from the current profile, banners
// from the captured list, and help ducks by counting scene roots.
class ControllerTest : public OverworldTest {
  protected:
    ControllerTest() {
        // Banner texts are appended to a member through a captured this, so the destructor has to
        // uninstall the handler before the fixture goes away.
        QuestNotices::Install(nullptr, [this](const std::string& text) { banners.push_back(text); });
        SaveData::currentSaveProfile.completedTutorial = true;
        eng::Templates::Get().Add("Test Vozez Help",
                                  [](eng::Engine& e) { return e.CreateObject("Vozez Help"); });
    }
    ~ControllerTest() override { QuestNotices::Install(nullptr, nullptr); }
    // The duck is placed before the controller is added, and the prefab name is filled in before
    // the test steps the world.
    Overworld* Start(eng::Vec2 duckAt = {0, 3}) {
        Duck(duckAt);
        eng::Object* cam = &eng::Camera::Main()->GetObject();
        story = cam->AddBehaviour<Overworld>();
        story->vozezHelpPrefab = "Test Vozez Help";
        return story;
    }
    int Objective() const { return SaveData::currentSaveProfile.currentObjectiveID; }
    // Counts root objects by name, so a help duck parented under another object would not be
    // counted.
    int Helpers() {
        int n = 0;
        for (eng::Object* o : world.GetEngine().SceneRoots()) n += o->name == "Vozez Help";
        return n;
    }

    std::vector<std::string> banners;
    Overworld* story = nullptr;
};

TEST_F(ControllerTest, ObjectiveRulesAfterStart) {
    using Profile = SaveData::SaveProfile;
    struct Case {
        const char* what;
        int from;
        std::function<void(Profile&)> setUp;
        int to;
    };
    // Each row gives the objective before and after the rules run. With every round flag set at 7
    // the result is 8, not 19 or 22, so a later tournament's flag does not pull the story past the
    // stage it belongs to. The guide, NPC 143, raises 0 to 1 and 4 to 5 but leaves 6 alone.
    const std::vector<Case> cases = {
        {"credits with quests open", 20, [](Profile&) { Overworld::justSawCredits = true; }, 22},
        {"NPC 147 beaten", 3, [](Profile& p) { p.npcProgress[147] = 2; }, 5},
        {"the guide raced at objective 0", 0, [](Profile&) { Race::mainNPCID = 143; }, 1},
        {"the guide battled at objective 4", 4, [](Profile&) { Battle::enemyNPCID = 143; }, 5},
        {"the guide again later", 6, [](Profile&) { Race::mainNPCID = 143; }, 6},
        {"egg island final round", 7, [](Profile& p) { p.tournamentData.eggIsland[2] = true; }, 8},
        {"city final round", 18, [](Profile& p) { p.tournamentData.city[2] = true; }, 19},
        {"grand final round", 21, [](Profile& p) { p.tournamentData.final[2] = true; }, 22},
        {"every round flag at 7", 7,
         [](Profile& p) {
             p.tournamentData.eggIsland[2] = p.tournamentData.city[2] = p.tournamentData.final[2] = true;
         },
         8},
        {"jumping learnt far ahead", 2, [](Profile& p) { p.stats.jumpingXP = 100000; }, 6},
        {"swimming unchosen is wiped", 8, [](Profile& p) { p.stats.swimmingXP = 100000; }, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows write statics such as the last raced NPC as well as profile fields, so both the
        // session and the profile are renewed before setUp runs. setUp comes last so that its
        // values are not overwritten.
        eng::StateResets::ResetSession();
        SaveData::currentSaveProfile = SaveData::SaveProfile();
        SaveData::currentSaveProfile.completedTutorial = true;
        SaveData::currentSaveProfile.openedMenu = true;
        SaveData::currentSaveProfile.currentObjectiveID = c.from;
        c.setUp(SaveData::currentSaveProfile);
        eng::Object* host = world.Create("Story");
        host->AddBehaviour<Overworld>();
        // 1.9 seconds stay just short of the two-second wait; the further 0.3 make 2.2 and pass
        // it.
        world.StepSeconds(1.9f);
        EXPECT_EQ(Objective(), c.from) << "the rules wait two seconds";
        world.StepSeconds(0.3f);
        EXPECT_EQ(Objective(), c.to);
        // The old controller is destroyed and a frame stepped before the next row adds its own, so
        // two controllers never judge the same profile.
        eng::Destroy(host);
        world.Step(1);
    }
    EXPECT_FALSE(Overworld::justSawCredits);
}

// The duck starts at y -18, where progress with NPC 148 changes nothing. Above y 0, progress 1
// raises objective 12 to 13 and progress 2 raises 13 to 16.
TEST_F(ControllerTest, PerFrameRulesRunOnlyAboveYZero) {
    SaveData::currentSaveProfile.currentObjectiveID = 12;
    SaveData::currentSaveProfile.npcProgress[148] = 1;
    Start({-63, -18});
    world.Step(30);
    EXPECT_EQ(Objective(), 12);
    duck->GetObject().SetPosition({0, 0, 0});
    world.Step(2);
    EXPECT_EQ(Objective(), 12) << "y 0 is not above 0";
    duck->GetObject().SetPosition({0, 0.5f, 0});
    world.Step(1);
    EXPECT_EQ(Objective(), 13);
    SaveData::currentSaveProfile.npcProgress[148] = 2;
    world.Step(1);
    EXPECT_EQ(Objective(), 16);
    // The jump from 13 to 16 counts as one raise with one banner; the skipped objectives show
    // none.
    EXPECT_EQ(banners.size(), 2u) << "each raise shows its banner";
}

// M is pressed and fully released at objective 0, so the later opening at objective 1 can come
// only from Escape.
TEST_F(ControllerTest, TheMenuKeyOpensTheMenuFromObjectiveOne) {
    Start();
    eng::Object* menu = world.Create("Menu");
    menu->SetActive(false);
    story->menu = menu;
    Press(eng::Key::M);
    world.Step(1);
    Release(eng::Key::M);
    world.Step(1);
    EXPECT_FALSE(menu->ActiveSelf()) << "objective 0";
    SaveData::currentSaveProfile.currentObjectiveID = 1;
    Press(eng::Key::Escape);
    world.Step(1);
    EXPECT_TRUE(menu->ActiveSelf());
}

// Objective 3 is still early enough for help, while the next test shows that 4 is not. The duck
// stands at (0, 3) with (-1, 3) blocked, so the helper lands at (1, 3), and its arrival sets the
// loss count back to 0.
TEST_F(ControllerTest, ThreeLossesEarlyBringTheHelpDuckToTheFirstFreeSide) {
    SaveData::currentSaveProfile.currentObjectiveID = 3;
    Overworld::lossesInARow = 3;
    Block({-1, 3});  // the left side is taken
    Start({0, 3});
    world.Step(1);
    ASSERT_EQ(Helpers(), 1);
    // The loop would check nothing if no helper existed; the assertion of exactly one helper above
    // rules that out.
    for (eng::Object* o : world.GetEngine().SceneRoots())
        if (o->name == "Vozez Help") EXPECT_EQ(o->Position().xy(), eng::Vec2(1, 3)) << "the right side";
    EXPECT_EQ(Overworld::lossesInARow, 0);
}

TEST_F(ControllerTest, LossesLaterInTheStoryBringNoHelpAndKeepCounting) {
    SaveData::currentSaveProfile.currentObjectiveID = 4;
    Overworld::lossesInARow = 3;
    Start();
    world.Step(1);
    EXPECT_EQ(Helpers(), 0);
    EXPECT_EQ(Overworld::lossesInARow, 3);
}

// The four blocked spots are one unit to the left and right but only half a unit above and below
// the duck.
TEST_F(ControllerTest, AnEnclosedDuckGetsNoHelp) {
    SaveData::currentSaveProfile.currentObjectiveID = 1;
    Overworld::lossesInARow = 5;
    for (eng::Vec2 p : {eng::Vec2(-1, 3), eng::Vec2(1, 3), eng::Vec2(0, 3.5f), eng::Vec2(0, 2.5f)}) Block(p);
    Start({0, 3});
    world.Step(1);
    EXPECT_EQ(Helpers(), 0);
}

// Statics outlive a scene, so loading a profile has to clear them, or a new game would inherit
// losses, prizes and opponents from the last one. An NPC id of -1 means nobody was raced or
// battled.
TEST_F(ControllerTest, ASecondNewGameStartsWithFreshStatics) {
    Overworld::lossesInARow = 4;
    Overworld::justWon = Overworld::justWonGrandTournament = Overworld::justSawCredits = true;
    Overworld::currentPrizes.push_back({});
    Race::mainNPCID = 143;
    Battle::enemyNPCID = 83;
    CaveSwingVavo::won = true;
    SaveData::LoadProfile(SaveData::SaveProfile());
    EXPECT_EQ(Overworld::lossesInARow, 0);
    EXPECT_FALSE(Overworld::justWon || Overworld::justWonGrandTournament || Overworld::justSawCredits);
    EXPECT_TRUE(Overworld::currentPrizes.empty());
    EXPECT_EQ(Race::mainNPCID, -1);
    EXPECT_EQ(Battle::enemyNPCID, -1);
    EXPECT_FALSE(CaveSwingVavo::won);
}

// While a transition runs, the time scale stays 0 and doOnce stays set. The first step without one
// restores the scale to 1 and clears doOnce, so the resume happens once.
TEST_F(ControllerTest, TheFirstFreeFrameLetsTimeRunAgain) {
    Start();
    eng::Time::SetTimeScale(0);
    Transition::isTransitioning = true;
    world.Step(3);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(story->doOnce);
    Transition::isTransitioning = false;
    world.Step(1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(story->doOnce);
}

}  // namespace
}  // namespace overworld_test
