// A race won against Sprinter Sal, from the results through the prize chest back to the overworld,
// with the real scenes of both ends.
#include "ResultsFixture.h"
#include "competitions/Prize.h"
#include "overworld/Door.h"
#include "overworld/OverworldVavo.h"

namespace results_test {
namespace {

TEST_F(ResultsTest, AWonRaceEndsWithTheNpcBeatenTheCoinsPaidAndTheDuckWhereItStood) {
    auto& profile = SaveData::currentSaveProfile;
    profile.overworldPosition = {0, -3, 0};
    Door::sceneChangeSaveFixPos = {30, 30, 0};  // a door left earlier: not where the duck goes back to
    profile.npcProgress[kSprinterSal] = 1;      // challenged when the race was accepted
    Race::mainNPCID = kSprinterSal;
    Overworld::currentPrizes = {NPC::Prize(64)};
    Race::finishers = {Player(), Rival(1), Rival(2)};
    const int coins = profile.coins;

    world.LoadScene("Race Results");
    world.Step(2);
    RaceResults* results = world->FindFirst<RaceResults>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(profile.npcProgress[kSprinterSal], 2);
    results->Continue();
    ASSERT_TRUE(Arrives("Prize"));

    Press(eng::Key::Space);
    EXPECT_EQ(profile.coins, coins + 64);
    world.StepSeconds(2.6f);
    EXPECT_TRUE(Items::InventoryContains<QuestItem>(RaceResults::kRaceWonItem));
    Prize* chest = world->FindFirst<Prize>();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->nextButton->ActiveSelf());
    Press(eng::Key::Space);
    ASSERT_TRUE(Arrives("Overworld", 1800));
    world.Step(2);

    OverworldVavo* duck = OverworldVavo::instance.Get();
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(duck->GetObject().Position().xy(), eng::Vec2(0, -3));
    EXPECT_EQ(profile.npcProgress[kSprinterSal], 2);
    EXPECT_EQ(profile.coins, coins + 64);
    EXPECT_TRUE(Saved());
}

}  // namespace
}  // namespace results_test
