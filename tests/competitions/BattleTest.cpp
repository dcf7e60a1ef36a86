/*
 * Checks the battle rules as plain functions and the battle scene as a running world stepped frame
 * by frame. The opponent, arena and tournament state travel in static fields, so a test sets them
 * first and then calls Load(), which stops at the opening panel, or Fighting(), which gives a
 * battle whose timers run. From there a test writes hp, delay or special directly, steps the world
 * and reads the resulting state. Because the statics outlive a scene, tests that load a battle for
 * each row call StateResets::ResetAll() before setting up the next one.
 */
#include "competitions/BattleDialogueBox.h"
#include "competitions/BattleFixture.h"
#include "competitions/BattleIntro.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "profile/Skills.h"

using battle_test::BattleTest;
using battle_test::Levels;

// The table fits 25 + 4.75 × level, and the halves are the telling rows. Level 2 gives 34.5 and
// goes down to 34, level 6 gives 53.5 and goes up to 54, level 10 gives 72.5 and goes down to 72.
// Ordinary rounding up would yield 35 and 73.
TEST(BattleRulesTest, StartingHPRoundsHalvesToEven) {
    const std::pair<int, int> table[] = {{0, 25}, {2, 34}, {6, 54}, {10, 72}, {48, 253}, {100, 500}};
    for (auto [level, hp] : table) EXPECT_EQ(Battle::StartingHP(level), hp) << "health level " << level;
}

// Fifty levels of speed take half a second off the wait between attacks.
TEST(BattleRulesTest, AttackDelayShortensWithSpeed) {
    EXPECT_FLOAT_EQ(Battle::AttackDelay(0), 3.1f);
    EXPECT_FLOAT_EQ(Battle::AttackDelay(50), 2.6f);
}

// The rate is in meters per second, so its inverse is the time from empty to full: 33.33 s means
// 0.03 per second with default stats, and 12.5 s means 0.08 once the levels are 50.
TEST(BattleRulesTest, BareHandsFillTheMeterInAThirdOfAMinute) {
    Battle::Vavo duck;
    EXPECT_NEAR(1 / duck.SpecialFillPerSecond(), 33.33f, 0.01f);
    duck.stats.SetLevels(50);
    EXPECT_NEAR(1 / duck.SpecialFillPerSecond(), 12.5f, 0.01f);
}

// Health comes from the levels through StartingHP: level 2 gives the player 34 and level 6 gives
// the opponent 54. Those levels must be in place before Load(), which reads them while the scene
// starts.
TEST_F(BattleTest, SetUpReadsTheHandOverAndWaitsOnThePanel) {
    Battle::enemyNPCID = 13;
    Battle::enemyName = "Bruiser Bo";
    Battle::enemyStats = Levels(6);
    Battle::arenaType = Battle::ArenaType::cave;
    Battle::currentMagicWandSpecialElement = 1;  // left over from the last battle's wand
    SaveData::currentSaveProfile.stats = Levels(2);
    Battle* b = Load();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->tutorial);
    EXPECT_EQ(b->player.hp, 34);
    EXPECT_EQ(b->enemy.hp, 54);
    EXPECT_EQ(b->enemy.totalHp, 54);
    EXPECT_FLOAT_EQ(b->enemy.delay, Battle::AttackDelay(6));
    // Loading must put this static back to -1, or an element from an earlier battle would carry
    // into this one.
    EXPECT_EQ(Battle::currentMagicWandSpecialElement, -1);
    EXPECT_EQ(b->background->sprite, eng::Sprites::Load("Battle/Arenas/Cave"));
    // The panel holds the battle by stopping time, so no attack timer can run before the player is
    // ready.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
    ASSERT_NE(b->openingPanel, nullptr);
    EXPECT_TRUE(b->openingPanel->ActiveSelf());
    EXPECT_FALSE(b->go);
    EXPECT_EQ(b->enemy.nameText->text, "Bruiser Bo");
}

// The tutorial's health doesn't come from StartingHP: 20 is below even the 25 that level 0 gives.
// It has no panel to wait on, so time runs as soon as the scene is loaded.
TEST_F(BattleTest, TheTutorialStartsAtOnceWithItsOwnHealth) {
    Battle::enemyNPCID = Battle::kTutorialNPC;
    SaveData::currentSaveProfile.currentObjectiveID = 1;
    SaveData::currentSaveProfile.overworldPosition = {20, 3, 0};
    Battle* b = Load();
    EXPECT_TRUE(b->tutorial);
    EXPECT_EQ(b->player.hp, 20);
    EXPECT_EQ(b->enemy.hp, 50);
    EXPECT_FALSE(b->openingPanel->ActiveSelf());
    EXPECT_FALSE(b->pauseButton->ActiveSelf());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    // Loading the tutorial at objective 1 also rewrites the saved position, here from x = 20 to x
    // = 14, so the duck returns to a different spot from the one it left.
    EXPECT_FLOAT_EQ(SaveData::currentSaveProfile.overworldPosition.x, 14);
}

// An id without a weapon must fall back to bare hands in all three lookups: idle clip, attack clip
// and damage.
TEST_F(BattleTest, UnknownWeaponIdsFightUnarmed) {
    Battle::enemyAppearence.weaponID = 9999;  // another player's duck from a newer build
    Battle* b = Load();
    EXPECT_EQ(b->GetIdleAnimation(false), b->GetIdleAnimation(true)) << "the player is unarmed too";
    EXPECT_EQ(b->GetAnimationData(false, false)->animation, BattleAnimation::For(0).normal.animation);
    // Comparing addresses shows that the fallback is the one shared bare weapon and not a copy
    // with equal values.
    EXPECT_EQ(&b->enemy.GetWeapon(), &BattleDamage::BareWeapon());
}

TEST_F(BattleTest, WhenBothTimersRunOutThePlayerActsFirst) {
    Battle* b = Fighting();
    // Both delays are shorter than one frame, so a single step brings both below zero and forces
    // the tie.
    b->player.delay = b->enemy.delay = 0.001f;
    world.Step(1);
    EXPECT_EQ(b->state, Battle::State::playerAttacking);
    EXPECT_LT(b->enemy.delay, 0) << "the opponent waits for the next idle frame";
    EXPECT_EQ(b->enemy.rounds, 0);
    // The frame the player's clip ends, the waiting opponent goes.
    ASSERT_TRUE(world.StepUntil([&] { return b->state != Battle::State::playerAttacking; }, 300));
    // The wait above stops at the first state other than playerAttacking, so this also shows that
    // no idle frame is seen between the two attacks.
    EXPECT_EQ(b->state, Battle::State::enemyAttacking);
    EXPECT_EQ(b->enemy.rounds, 1);
}

// One flag goes on each duck, so a single second covers both ways of holding a timer.
TEST_F(BattleTest, FrozenAndDazedTimersStandStill) {
    Battle* b = Fighting();
    b->player.delay = b->enemy.delay = 2;
    b->player.isFrozen = true;
    b->enemy.isDazed = true;
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(b->player.delay, 2);
    EXPECT_FLOAT_EQ(b->enemy.delay, 2);
}

// A bar is 635 wide. Below 250 total hp the green part is hp / totalHp, so 10 of 25 gives 254 and
// 125 of 250 gives 317.5. With 300 hp the green part stays full for the first 250 and the other 50
// show as yellow, 50 / 250 × 635 = 127.
TEST_F(BattleTest, TheHudFillsTheBarAtFullHealthAndShowsHpBeyondTwoHundredFiftyInYellow) {
    Battle* b = Fighting();
    b->player.totalHp = 25;
    b->player.hp = 25;  // a new duck at full health: a full bar, not a tenth of one
    b->enemy.totalHp = 300;
    b->enemy.hp = 300;
    // Delays of 100 s keep both ducks from attacking, so the hp set here is still the hp the bars
    // draw.
    b->player.delay = b->enemy.delay = 100;
    world.Step(1);
    EXPECT_FLOAT_EQ(b->player.greenBar->sizeDelta.x, 635);
    EXPECT_FLOAT_EQ(b->player.yellowBar->sizeDelta.x, 0);
    b->player.hp = 10;
    world.Step(1);
    EXPECT_FLOAT_EQ(b->player.greenBar->sizeDelta.x, 254);

    b->player.totalHp = 250;
    b->player.hp = 125;
    b->player.delay = b->enemy.delay = 100;
    world.Step(1);
    EXPECT_FLOAT_EQ(b->player.greenBar->sizeDelta.x, 317.5f);
    EXPECT_FLOAT_EQ(b->player.yellowBar->sizeDelta.x, 0);
    EXPECT_FLOAT_EQ(b->enemy.greenBar->sizeDelta.x, 635);
    EXPECT_FLOAT_EQ(b->enemy.yellowBar->sizeDelta.x, 127);
    EXPECT_EQ(b->enemy.hpText->text, "300");
    // Half a second of filling would carry the meter past 1, so the exact comparison below proves
    // that it is capped. The long delay also keeps the full meter from being spent at once.
    b->player.special = 0.999f;
    world.StepSeconds(0.5f);
    EXPECT_EQ(b->player.special, 1);
    EXPECT_EQ(b->player.specialText->text, "READY");
}

namespace {
// One row of the table below: how the battle was entered, how it ends, and what that must leave
// behind.
struct Outcome {
    const char* name;
    // Runs after the reset and before the scene loads, since the reset would wipe what it sets.
    std::function<void()> arrange;
    bool win;
    const char* scene;
    int progress;  // of NPC 13; 0 untouched
    int prizes;
    int position;  // TournamentResults::position; 0 untouched
};
}  // namespace

// The kind of battle decides both the next scene and which records change. Only the plain and boss
// battles write progress for NPC 13, 2 for a win and 1 for a loss. Tournament battles set a
// finishing position once the duck is out or has won, and arena battles report through
// Arena::lastAction.
TEST_F(BattleTest, WinsAndLossesGoWhereTheirKindOfBattleLeads) {
    const Outcome table[] = {
        {"npc win", [] {}, true, "Prize", 2, 1, 0},
        {"npc loss", [] {}, false, "Overworld", 1, 0, 0},
        {"boss win", [] { OverworldVavo::halfwayThroughBossFight = true; }, true, "Prize", 2, 1, 0},
        {"boss loss", [] { OverworldVavo::halfwayThroughBossFight = true; }, false, "Overworld", 1, 0, 0},
        {"tournament round 0 win", [] { Tournament::inTournament = true; }, true, "Tournament", 0, 0, 0},
        {"tournament round 2 win",
         [] {
             Tournament::inTournament = true;
             // Round 2 is the last one: a win here ends the tournament in position 1, while the
             // round 0 win above leads back to the Tournament scene.
             Tournament::currentRound = 2;
         },
         true, "Tournament Results", 0, 0, 1},
        {"tournament round 0 loss", [] { Tournament::inTournament = true; }, false, "Tournament Results", 0,
         0, 5},
        {"tournament round 1 loss",
         [] {
             Tournament::inTournament = true;
             // The position depends on the round of the loss: round 0 gives 5 and round 1 gives 3.
             Tournament::currentRound = 1;
         },
         false, "Tournament Results", 0, 0, 3},
        {"champion win",
         [] {
             Tournament::inTournament = true;
             // The round is left at 0 on purpose of the check: facing the champion must outrank
             // it, as a round 0 win would otherwise lead to another round.
             Tournament::facingChampion = true;
         },
         true, "Tournament Results", 0, 0, 1},
        {"champion loss",
         [] {
             Tournament::inTournament = true;
             // Losing to the champion gives position 2, although the round is still 0 and a round
             // 0 loss alone would give 5.
             Tournament::facingChampion = true;
         },
         false, "Tournament Results", 0, 0, 2},
        {"arena win", [] { Arena::inArena = true; }, true, "Prize", 0, 0, 0},
        {"arena loss", [] { Arena::inArena = true; }, false, "Arena", 0, 0, 0},
    };
    for (const Outcome& row : table) {
        SCOPED_TRACE(row.name);
        // Tournament and arena rows expect progress 0 after earlier rows wrote 1 or 2, so each row
        // needs a fresh start.
        eng::StateResets::ResetAll();
        Battle::enemyNPCID = 13;
        // Starting from 2 keeps three results apart: a win outside the arena clears it to 0, a
        // loss raises it to 3, and an arena win leaves it at 2.
        Overworld::lossesInARow = 2;
        row.arrange();
        // Read before the battle ends, because ending it clears the flag that the prize check
        // below depends on.
        const bool boss = OverworldVavo::halfwayThroughBossFight;
        Battle* b = Load();
        ASSERT_NE(b, nullptr);
        if (row.win)
            BattleTestAccess::Win(*b);
        else
            BattleTestAccess::Loss(*b);
        EXPECT_EQ(b->nextScene, row.scene);
        EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[13], row.progress);
        // Stops the test on a wrong count, so the index on the next line can't reach into an empty
        // list.
        ASSERT_EQ(Overworld::currentPrizes.size(), static_cast<size_t>(row.prizes));
        if (row.prizes) EXPECT_EQ(Overworld::currentPrizes[0].itemId, boss ? 28 : 22);
        EXPECT_EQ(TournamentResults::position, row.position);
        // Only the boss rows set this flag, and they are neither arena nor tournament battles, so
        // it must be cleared after a win and a loss alike.
        EXPECT_FALSE(OverworldVavo::halfwayThroughBossFight && !Arena::inArena && !Tournament::inTournament);
        if (!Arena::inArena) {
            EXPECT_EQ(RaceResults::playerWonLastRace, row.win);
            EXPECT_EQ(Overworld::lossesInARow, row.win ? 0 : 3);
        } else {
            EXPECT_EQ(Arena::lastAction,
                      row.win ? Arena::LastAction::wonBattle : Arena::LastAction::lostBattle);
            EXPECT_EQ(Overworld::lossesInARow, row.win ? 2 : 3);
        }
        // Waiting for the arrival proves that the scene name leads somewhere and lets the change
        // finish before the next row resets the state.
        ASSERT_TRUE(Arrives(row.scene, 400));
    }
}

// A tutorial win skips the Prize scene that an ordinary win goes through, yet still writes
// progress 2.
TEST_F(BattleTest, ATutorialWinGoesBackToTheOverworld) {
    Battle::enemyNPCID = Battle::kTutorialNPC;
    Battle* b = Load();
    BattleTestAccess::Win(*b);
    EXPECT_EQ(b->nextScene, "Overworld");
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[Battle::kTutorialNPC], 2);
}

// The timing game: presses before a quarter of the way are ignored, a press while the ring has not
// met the target is too early, none at all is too late.
TEST_F(BattleTest, TheTimingGameTellsEarlyLateAndSuccess) {
    struct Row {
        const char* name;
        int pressAtFrame;  // -1: no press
        Battle::SpecialOutcome outcome;
    };
    // The press at frame 10 must end as too late, exactly like no press. Had it counted, the
    // result would be too early, as at frame 60.
    const Row rows[] = {{"too early", 60, Battle::SpecialOutcome::tooEarly},
                        {"too late", -1, Battle::SpecialOutcome::tooLate},
                        {"on time", 110, Battle::SpecialOutcome::success},
                        {"a press in the first quarter is ignored", 10, Battle::SpecialOutcome::tooLate}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        eng::StateResets::ResetAll();
        Battle* b = Fighting();
        b->enemy.delay = 100;
        // Neither a timer nor a knock-out may interrupt the game: the opponent's turn is 100 s
        // away and 10000 hp outlasts the attack that follows.
        b->enemy.hp = b->enemy.totalHp = 10000;
        // A full meter together with an expired timer is what opens the timing game in place of a
        // normal attack.
        b->player.special = 1;
        b->player.delay = -0.01f;
        world.Step(1);
        ASSERT_EQ(b->state, Battle::State::specialShowing);
        // Battle time is stopped while the ring closes, so the game has to advance by frames or
        // unscaled time; the wait below would never end otherwise.
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0);
        if (row.pressAtFrame >= 0) Tap(row.pressAtFrame);
        ASSERT_TRUE(world.StepUntil([&] { return b->state != Battle::State::specialShowing; }, 400));
        EXPECT_EQ(b->lastSpecialOutcome, row.outcome);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
        if (row.outcome == Battle::SpecialOutcome::success) {
            EXPECT_EQ(b->state, Battle::State::playerAttacking);
            EXPECT_TRUE(b->isCurrentAttackSpecial);
        } else {
            // A miss empties the meter but leaves the timer expired. The next frame therefore
            // starts an attack, and with the meter at 0 it is a normal one.
            EXPECT_EQ(b->player.special, 0);
            EXPECT_LT(b->player.delay, 0);
            world.Step(1);
            EXPECT_EQ(b->state, Battle::State::playerAttacking) << "a normal attack follows at once";
            EXPECT_FALSE(b->isCurrentAttackSpecial);
        }
    }
}

// The freeze is asked to last 5 s, but the knock-out must end it within two frames, remove the ice
// and leave the animator stopped instead of setting the clip going again.
TEST_F(BattleTest, AKnockOutFreezeEndsAtOnceAndLeavesTheDuckStill) {
    Battle* b = Fighting();
    b->player.delay = b->enemy.delay = 100;
    b->StartRoutine(b->Freeze(&b->enemy, 5));
    world.Step(1);
    EXPECT_TRUE(b->enemy.isFrozen);
    ASSERT_NE(b->ice, nullptr);
    b->enemy.hp = 0;
    b->Kill(b->enemy);
    world.Step(2);
    EXPECT_FALSE(b->enemy.isFrozen);
    EXPECT_EQ(b->ice, nullptr);
    EXPECT_FALSE(b->enemy.animator->Playing());
    EXPECT_TRUE(b->finished);
}

// Healing starts from full health, so the whole 75 lands above totalHp. StrengthUp is given 3 and
// still yields 10, so its argument is not the size of the boost.
TEST_F(BattleTest, HealHasNoCapAndStrengthAlwaysAddsTen) {
    Battle* b = Fighting();
    b->player.hp = b->player.totalHp;
    b->Heal(75);
    EXPECT_EQ(b->player.hp, b->player.totalHp + 75);
    b->StrengthUp(3);
    EXPECT_EQ(b->shakePowerBoost, 10);
}

// Covers the plain case: for an opponent with costume 0 and hat 0, the weakness and resistance
// rows hold the none icon and both notifications stay hidden.
TEST_F(BattleTest, ThePanelFlagsResistedWeaponsAndWeakArmour) {
    Battle::enemyAppearence.costumeID = 0;
    Battle::enemyAppearence.hatID = 0;
    Battle* b = Load();
    EnemyApproaching* panel = EnemyApproaching::instance.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->attackRow.size(), 1u);
    ASSERT_EQ(panel->weaknessRow.size(), 1u);
    EXPECT_EQ(panel->weaknessRow[0].sprite, panel->noneIcon);
    EXPECT_EQ(panel->resistanceRow[0].sprite, panel->noneIcon);
    EXPECT_FALSE(panel->attackNotification->ActiveSelf());
    EXPECT_FALSE(panel->resistanceNotification->ActiveSelf());
    (void)b;
}

TEST_F(BattleTest, TheGrandFinalTurnsIntoTheMothersBattleAndBack) {
    Tournament::inTournament = Tournament::facingChampion = true;
    Tournament::tournamentId = 2;
    Battle* b = Fighting();
    b->player.delay = b->enemy.delay = 100;
    // The opponent still has 249 hp, so what ends this battle within one frame is the cutscene and
    // not a knock-out.
    b->enemy.hp = 249;
    world.Step(1);
    EXPECT_TRUE(b->finished);
    EXPECT_TRUE(b->finalCutscene->ActiveSelf());
    EXPECT_FALSE(b->ui->ActiveSelf());
    BattleDialogueBox* box = BattleDialogueBox::instance.Get();
    ASSERT_TRUE(world.StepUntil([&] { return box->Open(); }, 200));
    EXPECT_EQ(box->nameText->text, "MOTHER");
    // The presses are spaced 25 apart, at 25, 50, 75 and 100, to move the dialogue on line by
    // line.
    for (int i = 0; i < 4; ++i) Tap(25 * (i + 1));
    // The static flag is set before the reload, since it is how the newly loaded battle learns
    // that the mother is the opponent.
    ASSERT_TRUE(world.StepUntil([] { return Battle::inMotherFight; }, 300));
    EXPECT_EQ(Battle::enemyName, "MOTHER");
    ASSERT_TRUE(world.StepUntil([] { return Transition::isTransitioning; }, 60)) << "the battle reloads";
    ASSERT_TRUE(Arrives("Battle", 400));
    // The reload makes another Battle, so it is fetched afresh and b must not be used from here
    // on.
    Battle* mother = Battle::instance.Get();
    ASSERT_NE(mother, nullptr);
    EXPECT_TRUE(mother->zoduv->ActiveSelf()) << "the rival stands by";
    BattleTestAccess::Win(*mother);
    EXPECT_TRUE(Battle::beatenMother);
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[13], 0) << "a tournament writes no progress";
}

// The framing is a blend between two known shapes, 4:3 with size 4 and 16:9 with size 5. At 21:9
// it must carry on along the same line; a clamped blend would stop at size 5 and x = -4.
TEST(BattleVsCameraTest, EndFramingFollowsTheScreenShapeBeyond16By9) {
    const BattleVsCamera::CameraState at43{{-3, 0}, 4}, at169{{-4, 0}, 5};
    const auto a = BattleVsCamera::EndStateFor(at43, at169, 4.0f / 3.0f);
    EXPECT_FLOAT_EQ(a.size, 4);
    const auto b = BattleVsCamera::EndStateFor(at43, at169, 16.0f / 9.0f);
    EXPECT_FLOAT_EQ(b.position.x, -4);
    const auto wide = BattleVsCamera::EndStateFor(at43, at169, 21.0f / 9.0f);
    EXPECT_GT(wide.size, 5) << "a 21:9 screen extrapolates past the 16:9 framing";
    EXPECT_LT(wide.position.x, -4);
}

// The item is claimed at once through usingConsumable, while the state changes only when the
// battle is idle. The long delays keep it idle, so the short waits are enough.
TEST_F(BattleTest, TheHypnoWatchDazesTheOpponentOnceTheBattleIsIdle) {
    Battle* b = Fighting();
    b->player.delay = b->enemy.delay = 100;
    b->HypnoWatch();
    EXPECT_TRUE(b->usingConsumable);
    ASSERT_TRUE(world.StepUntil([&] { return b->state == Battle::State::usingItem; }, 30));
    ASSERT_TRUE(world.StepUntil([&] { return b->enemy.isDazed; }, 120));
    ASSERT_TRUE(world.StepUntil([&] { return !b->usingConsumable; }, 200));
    EXPECT_EQ(b->state, Battle::State::idle);
    EXPECT_TRUE(b->enemy.isDazed) << "the daze lasts 5 s, longer than the watch";
}

TEST_F(BattleTest, EveryWeatherEndsTheItemAndLeavesTheBattleGoing) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        eng::StateResets::ResetAll();
        Battle* b = Fighting();
        // The generator belongs to the battle, so it is seeded after each load and before the
        // button draws a weather.
        b->random.Seed(seed);
        b->player.delay = b->enemy.delay = 100;
        // With 5000 hp lightning can't end the battle, and any drop below that figure marks it as
        // the weather drawn.
        b->enemy.hp = b->enemy.totalHp = 5000;
        const int hpBefore = b->player.hp;
        b->WeatherButton();
        ASSERT_TRUE(world.StepUntil([&] { return !b->usingConsumable; }, 400));
        EXPECT_EQ(b->state, Battle::State::idle);
        const bool sun = b->player.hp == hpBefore + 75;
        const bool lightning = b->enemy.hp < 5000;
        const bool snow = b->enemy.isFrozen;
        // The booleans add up as 0 or 1, so a sum of 1 means exactly one effect took place. Which
        // seed gives which weather is left open.
        EXPECT_EQ(sun + lightning + snow, 1);
    }
}
