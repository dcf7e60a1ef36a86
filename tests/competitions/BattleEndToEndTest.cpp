// Whole battles, played from the opening panel's button with scripted presses, to their next scene.
#include "competitions/BattleFixture.h"
#include "engine/core/Time.h"
#include "profile/Skills.h"
#include "story/BigDialogue.h"
#include "story/NPC.h"

using battle_test::BattleTest;
using battle_test::Levels;

namespace {
// Measured from the canvas centre; Click turns it into the pixel (960, 200).
constexpr eng::Vec2 kFightButton{0, -340};
// Counted in frames, 60 to the second, as the StepUntil and Arrives limits are.
constexpr int kMinute = 3600;

// Bruiser Bo, the battle challenger by the first town's square, as he hands himself over.
void ChallengedByBruiserBo(int level) {
    // The hand-over lives in statics, so it must be filled in before Load() brings up the scene.
    Battle::enemyNPCID = 13;
    Battle::enemyName = "Bruiser Bo";
    Battle::enemyAppearence.hatColourID = 1;
    Battle::enemyAppearence.costumeColourID = 5;
    Battle::enemyAppearence.bodyColourID = 41;
    Battle::enemyAppearence.eyeID = 3;
    Battle::enemyAppearence.eyeHue = 0.81f;
    Battle::enemyStats = Levels(level);
    Battle::arenaType = Battle::ArenaType::grasslands;
    // One prize to start with, so a won quest item shows up as a second entry and a loss leaves
    // the size at 1.
    Overworld::currentPrizes = {NPC::Prize(120)};
}

void ArmWithTwigSword() {
    // The sword has to be owned as well as worn: the inventory holds its mastery, the appearance
    // selects it.
    Items::AddToInventory<Weapon>(1);
    SaveData::currentSaveProfile.appearance.weaponID = 1;
}
}  // namespace

class BattleEndToEndTest : public BattleTest {
  protected:
    // Presses the action every `every` frames for the next `frames` frames (timed hits, pages).
    void KeepTapping(int every, int frames) {
        // Only queues the presses and returns; the caller must step the world for them to happen.
        // Frames are absolute, counted from now: every 17 for 7200 frames gives 423 presses, the
        // last at 7191.
        std::string lines;
        for (int f = every; f < frames; f += every) lines += std::to_string(Frame() + f) + " key tap Space\n";
        Script(lines);
    }
};

TEST_F(BattleEndToEndTest, BeatingAChallengerOpensTheChest) {
    ChallengedByBruiserBo(2);
    // Level 25 against 2 makes the win a matter of time, whichever way the random rolls fall.
    SaveData::currentSaveProfile.stats = Levels(25);
    ArmWithTwigSword();
    Battle* b = Load();
    ASSERT_FALSE(b->go);
    Click(kFightButton, 5);
    ASSERT_TRUE(world.StepUntil([&] { return b->go; }, 400)) << "the panel's button starts the intro";
    KeepTapping(17, 2 * kMinute);
    // The knock-out is shown on the battle itself before the wipe takes the scene away.
    ASSERT_TRUE(world.StepUntil([&] { return b->ko && b->ko->ActiveInHierarchy(); }, 2 * kMinute));
    int shown = 0;
    // The scene name is tested first on each pass, so b is not touched once the battle scene has
    // gone. The limit of 600 ends the loop if no wipe comes.
    while (world->ActiveSceneName() == "Battle" && !Transition::isTransitioning && shown < 600) {
        EXPECT_TRUE(b->ko->ActiveInHierarchy()) << "the sign stays up until the wipe";
        world.Step(1);
        ++shown;
    }
    EXPECT_GE(shown, 100) << "the knock-out is on screen for most of two seconds";
    ASSERT_TRUE(Arrives("Prize", 2 * kMinute));
    // A win leaves the challenger's progress at 2, a loss at 1.
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[13], 2);
    ASSERT_EQ(Overworld::currentPrizes.size(), 2u);
    EXPECT_EQ(Overworld::currentPrizes[1].type, NPC::PrizeType::item);
    EXPECT_EQ(Overworld::currentPrizes[1].itemType, ItemType::QuestItem);
    EXPECT_EQ(Overworld::currentPrizes[1].itemId, 22);
    EXPECT_TRUE(Overworld::justWon);
    EXPECT_TRUE(RaceResults::playerWonLastRace);
}

TEST_F(BattleEndToEndTest, LosingToAChallengerGoesHome) {
    // Level 40 against a player whose stats and weapon are left as the reset made them, so the
    // taps cannot win it.
    ChallengedByBruiserBo(40);
    Battle* b = Load();
    Click(kFightButton, 5);
    ASSERT_TRUE(world.StepUntil([&] { return b->go; }, 400));
    KeepTapping(23, 2 * kMinute);
    ASSERT_TRUE(Arrives("Overworld", 2 * kMinute));
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[13], 1);
    EXPECT_EQ(Overworld::currentPrizes.size(), 1u) << "no quest item for a loss";
    EXPECT_EQ(Overworld::lossesInARow, 1);
    EXPECT_FALSE(RaceResults::playerWonLastRace);
}

TEST_F(BattleEndToEndTest, TheGuidesTutorialBattleIsWonWithHerLessons) {
    Battle::enemyNPCID = Battle::kTutorialNPC;
    Battle::enemyName = "Vozez";
    Battle::enemyStats = Levels(1);
    // Set before Load(), like the hand-over, so that the battle starts as the tutorial.
    SaveData::currentSaveProfile.currentObjectiveID = 1;
    ArmWithTwigSword();
    Battle* b = Load();
    ASSERT_TRUE(b->tutorial);
    ASSERT_TRUE(b->lessons.loaded());
    ASSERT_TRUE(world.StepUntil([] { return BigDialogue::showing; }, 10 * 60))
        << "the first lesson after 6 s";
    // Checked before another step is taken. Frames still advance at time scale 0, so later presses
    // can turn the pages.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0) << "a lesson stops the fight";
    EXPECT_EQ(b->TutorialStep(), 1);
    BigDialogue* box = BigDialogue::instance.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->vavoName->text, "Vozez") << "the guide speaks";
    EXPECT_TRUE(box->vozezImage->ActiveSelf()) << "with her portrait";
    // The same presses turn the lesson pages and strike the blows, so the fight resumes after each
    // lesson without separate scripting.
    KeepTapping(11, 3 * kMinute);
    ASSERT_TRUE(Arrives("Overworld", 3 * kMinute));
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[Battle::kTutorialNPC], 2);
}
