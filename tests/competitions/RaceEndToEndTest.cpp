// The whole race scene headless: the guide's race accepted in dialogue loads "Race" with NPC 143,
// the countdown runs, scripted taps rush the duck along and the race ends at the finish.
#include "RaceFixture.h"
#include "engine/core/Scene.h"

namespace {
using namespace race_test;

class RaceEndToEndTest : public RaceTest {
  protected:
    void SetUp() override {
        if (!eng::SceneRegistry::Get().Find("Race Results"))
            eng::SceneRegistry::Get().Add("Race Results", -1, [](eng::Engine&) {});
        eng::SceneRegistry::Get().Add("Guide Talk", -1, [](eng::Engine& e) {
            eng::CreateScreen(e, {0, 0, 0, 1});
        });
        world.LoadScene("Guide Talk");
    }
    bool Arrives(const std::string& scene) {
        return world.StepUntil(
            [&] { return world->ActiveSceneName() == scene && !Transition::isTransitioning; }, 900);
    }
};

TEST_F(RaceEndToEndTest, TheGuidesRaceRunsToTheFinishWithScriptedTaps) {
    // What accepting the guide's race in the dialogue box does.
    Race::mainNPCID = 143;
    Race::mainNPCStats = Levels(2);
    Race::mainNPCAppearance.bodyColourID = 5;
    Transition::ToScene("Race");
    ASSERT_TRUE(Arrives("Race"));
    Race* race = Race::instance.Get();
    ASSERT_NE(race, nullptr);
    EXPECT_TRUE(race->tutorial);
    EXPECT_EQ(race->npcObjects.size(), 1u);
    EXPECT_FALSE(race->quitButton->ActiveSelf());

    EXPECT_TRUE(world.StepUntil([] { return !Countdown::waitToStartRace; }, 400)) << "GO! within 4.5 s";
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);

    ASSERT_TRUE(input->PlayScriptText(
        "0 key tap Space\n+40 key tap Space\n+40 key tap Space\n+40 key tap Space\n", "taps"));
    const bool over = world.StepUntil([&] { return race->finished; }, 60 * 90);
    ASSERT_TRUE(over) << "the player at x " << race->player->GetObject().Position().x;
    ASSERT_FALSE(Race::finishers.empty());
    bool playerFinished = false;
    for (const Race::Finisher& f : Race::finishers) playerFinished |= f.isPlayer;
    EXPECT_TRUE(playerFinished);
    EXPECT_EQ(race->nextScene, "Overworld") << "the tutorial race goes back to the overworld";
    EXPECT_EQ(Transition::targetScene, "Overworld");
    EXPECT_EQ(prefs->GetInt("recentLevel"), 143);
}

TEST_F(RaceEndToEndTest, ANpcRaceEndsInTheResults) {
    Race::mainNPCID = 12;
    Race::mainNPCStats = Levels(1);
    Transition::ToScene("Race");
    ASSERT_TRUE(Arrives("Race"));
    Race* race = Race::instance.Get();
    ASSERT_NE(race, nullptr);
    EXPECT_FALSE(race->tutorial);
    EXPECT_EQ(race->npcObjects.size(), 2u);
    ASSERT_TRUE(world.StepUntil([&] { return race->finished; }, 60 * 120));
    EXPECT_EQ(race->nextScene, "Race Results");
    EXPECT_TRUE(Arrives("Race Results"));
    ASSERT_FALSE(Race::finishers.empty()) << "the finishers outlive the race scene";
    for (const Race::Finisher& f : Race::finishers) EXPECT_GE(f.racerId, 0);
}

}  // namespace
