// One challenge from start to end with every real scene: the race against a first-region racer,
// its results, the prize chest and the walk back onto the overworld where the duck stood.
#include "RaceFixture.h"
#include "competitions/Prize.h"
#include "core/audio/SoundPlayers.h"
#include "engine/platform/PlatformSetup.h"
#include "overworld/Overworld.h"
#include "profile/Items.h"

namespace {
using namespace race_test;

constexpr int kSprinterSal = 12;

// Adds sound players and platform fakes to the race fixture, because this test passes through
// scenes beyond the race.
class ChallengeLoopTest : public RaceTest {
  protected:
    ChallengeLoopTest() {
        AddSoundPlayers(world.GetEngine());
        eng::InstallPlatformFakes(world.GetEngine());
        auto& profile = SaveData::currentSaveProfile;
        profile.openedMenu = profile.completedTutorial = true;
        // The last check expects the duck back at this very spot.
        profile.overworldPosition = {0, -3, 0};
    }
    // The scene can be active while the transition is still running, so both conditions are needed
    // before input or checks make sense.
    bool Arrives(const std::string& scene, int frames = 900) {
        return world.StepUntil(
            [&] { return world->ActiveSceneName() == scene && !Transition::isTransitioning; }, frames);
    }
    // Key down and key up get a frame each, so the second press later on registers as a new one.
    void Press(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(1);
    }
};

TEST_F(ChallengeLoopTest, AWonRaceGoesThroughTheResultsAndTheChestBackToTheOverworld) {
    auto& profile = SaveData::currentSaveProfile;
    profile.stats = Levels(40, 10, 40, 40, 10);
    profile.npcProgress[kSprinterSal] = 1;  // what accepting the challenge wrote
    // Kept as a baseline, so the chest's 64 coins are checked as a difference.
    const int coins = profile.coins;
    // What the racer's dialogue handed over.
    Race::mainNPCID = kSprinterSal;
    // The level gap makes the win certain enough to assert.
    Race::mainNPCStats = Levels(0);
    Overworld::currentPrizes = {NPC::Prize(64)};

    Transition::ToScene("Race");
    ASSERT_TRUE(Arrives("Race"));
    Race* race = Race::instance.Get();
    ASSERT_NE(race, nullptr);
    // Allows two minutes of race at 60 frames a second.
    ASSERT_TRUE(world.StepUntil([&] { return race->finished; }, 60 * 120));
    ASSERT_FALSE(Race::finishers.empty());
    EXPECT_TRUE(Race::finishers.front().isPlayer) << "a level-40 duck beats a level-0 racer";
    EXPECT_EQ(race->nextScene, "Race Results");

    ASSERT_TRUE(Arrives("Race Results"));
    world.Step(2);
    RaceResults* results = world->FindFirst<RaceResults>();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(RaceResults::playerWonLastRace);
    // Progress goes from 1, challenge accepted, to 2, challenge won, before the chest is opened.
    EXPECT_EQ(profile.npcProgress[kSprinterSal], 2);
    results->Continue();

    ASSERT_TRUE(Arrives("Prize"));
    Press(eng::Key::Space);
    // Lets the chest shake and its prizes rise; the next button and the handed-over quest item are
    // only there afterwards.
    world.StepSeconds(2.6f);
    EXPECT_EQ(profile.coins, coins + 64);
    EXPECT_TRUE(Items::InventoryContains<QuestItem>(RaceResults::kRaceWonItem));
    Prize* chest = world->FindFirst<Prize>();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->nextButton->ActiveSelf());
    Press(eng::Key::Space);

    // The overworld gets twice the default number of frames to load.
    ASSERT_TRUE(Arrives("Overworld", 1800));
    world.Step(2);
    OverworldVavo* duck = OverworldVavo::instance.Get();
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(duck->GetObject().Position().xy(), eng::Vec2(0, -3));
    EXPECT_EQ(profile.npcProgress[kSprinterSal], 2);
    EXPECT_TRUE(prefs->HasKey(SaveData::SlotKey(profile.id))) << "the win is saved";
}

}  // namespace
