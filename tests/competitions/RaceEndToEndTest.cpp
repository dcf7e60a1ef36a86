// The whole race scene headless: the guide's race accepted in dialogue loads "Race" with NPC 143,
// the countdown runs, scripted taps rush the duck along and the race ends at the finish.
#include "RaceFixture.h"
#include "engine/core/Scene.h"
#include "story/BigDialogue.h"

namespace {
using namespace race_test;

// Supplies the scenes around the race: a bare one to leave from and, if need be, an empty one to
// arrive in.
class RaceEndToEndTest : public RaceTest {
  protected:
    void SetUp() override {
        // The empty results scene is added only where none is registered under that name, so a
        // real one linked into the test program is kept.
        if (!eng::SceneRegistry::Get().Find("Race Results"))
            eng::SceneRegistry::Get().Add("Race Results", -1, [](eng::Engine&) {});
        eng::SceneRegistry::Get().Add("Guide Talk", -1, [](eng::Engine& e) {
            eng::CreateScreen(e, {0, 0, 0, 1});
        });
        world.LoadScene("Guide Talk");
    }
    // Hides the fixture's method of the same name and fixes the limit at 900 steps, 15 seconds at
    // 60 steps a second. The scene name alone is not enough, as the transition may still be
    // running when the scene becomes active.
    bool Arrives(const std::string& scene) {
        return world.StepUntil(
            [&] { return world->ActiveSceneName() == scene && !Transition::isTransitioning; }, 900);
    }
};

TEST_F(RaceEndToEndTest, TheGuidesRaceRunsToTheFinishWithScriptedTaps) {
    // What accepting the guide's race in the dialogue box does.
    Race::mainNPCID = 143;
    // The single argument is the speed level; flying, strength, jumping and swimming stay at 0.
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

    // Space reads the guide's lessons on and rushes; 1 drinks her energy drink from the bar.
    std::string script;
    // Here f runs from 20 to 5380 and gives 269 lines. The 26 multiples of 200 tap the drink key
    // and the other 243 tap Space, which spreads the taps over the whole wait of 60 * 90 steps
    // below.
    for (int f = 20; f < 60 * 90; f += 20)
        script += "+20 key tap " + std::string(f % 200 == 0 ? "Alpha1" : "Space") + "\n";
    ASSERT_TRUE(input->PlayScriptText(script, "taps"));
    int lessonsSeen = 0;
    bool wasShowing = false;
    const bool over = world.StepUntil(
        [&] {
            // Counts the moments the box appears, not the steps it stays up: a lesson shown for
            // 100 steps adds one, because wasShowing is true from its second step on.
            if (BigDialogue::showing && !wasShowing) ++lessonsSeen;
            wasShowing = BigDialogue::showing;
            return race->finished;
        },
        60 * 90);
    ASSERT_TRUE(over) << "the player at x " << race->player->GetObject().Position().x << ", lesson "
                      << race->TutorialStep() << ", time " << eng::Time::timeScale() << ", energy "
                      << Race::energy << ", asleep " << race->asleep << ", box " << BigDialogue::showing;
    EXPECT_EQ(lessonsSeen, 3) << "her three lessons";
    EXPECT_EQ(race->TutorialStep(), 3);
    ASSERT_FALSE(Race::finishers.empty());
    EXPECT_TRUE(Race::finishers.front().isPlayer) << "the guide's race can be won";
    ASSERT_FALSE(Race::finishers.empty());
    bool playerFinished = false;
    for (const Race::Finisher& f : Race::finishers) playerFinished |= f.isPlayer;
    EXPECT_TRUE(playerFinished);
    EXPECT_EQ(race->nextScene, "Overworld") << "the tutorial race goes back to the overworld";
    EXPECT_EQ(Transition::targetScene, "Overworld");
    // The race is expected to leave the NPC's id in the preferences, the same 143 that was set
    // before the transition.
    EXPECT_EQ(prefs->GetInt("recentLevel"), 143);
}

// The counterpart to the guide's race: NPC 12 brings two rivals and no tutorial, and no key is
// pressed, so the race has to reach its end unaided within 7200 steps.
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
    // The race is read here for the last time, before the wait for the next scene; what is checked
    // after that wait is static.
    EXPECT_EQ(race->nextScene, "Race Results");
    EXPECT_TRUE(Arrives("Race Results"));
    ASSERT_FALSE(Race::finishers.empty()) << "the finishers outlive the race scene";
    for (const Race::Finisher& f : Race::finishers) EXPECT_GE(f.racerId, 0);
}

}  // namespace
