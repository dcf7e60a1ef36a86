// Cloud bounce: what a play pays before and after its quest, the price of a paid retry, the coin
// list, the bounces and the speed limit, and a play steered with the keyboard alone.
#include <gtest/gtest.h>

#include "../trainings/StateHash.h"
#include "SideGameFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "overworld/OverworldState.h"
#include "training/CloudBounce.h"
#include "training/Coin.h"

namespace side_game_test {
namespace {

// Plays the cloud bounce scene and checks its money, its coins and its physics. Whether the quest
// is finished decides if a play is free or paid, so tests set the quest and the purse before Load
// and then call Begin. The caught coins are static, while the purse, the quest and the prizes live
// in saved or shared state that outlasts the scene. The later tests step the world under held keys
// or a set velocity and measure the duck itself.
class CloudBounceTest : public SideGameTest {
  protected:
    // Returns a reference into the current profile, looked up afresh on each call, so writes go
    // straight to the save and no reference is kept across a reset.
    static SaveData::QuestData::Quest& Quest20() {
        return SaveData::currentSaveProfile.questData.quests[CloudBounce::kQuest];
    }
    static void FinishQuest() { Quest20().status = SaveData::QuestStatus::finished; }
    CloudBounce* Load() {
        world.LoadScene("CloudBounce");
        world.Step(2);
        return world->FindFirst<CloudBounce>();
    }
};

TEST_F(CloudBounceTest, WhatAPlayPays) {
    struct Case {
        const char* name;
        bool questDone;
        int caught;
        const char* goesTo;
        int purseAfter;  // from 500 before the play
        int questStep;
    };
    // From a purse of 500, a free play that reaches 100 adds them and moves the quest on, while 99
    // leaves both alone. A paid play costs 100 up front, which leaves 400, and its catch goes into
    // the prize instead of the purse.
    for (const Case& c : {Case{"a free play of exactly 100 keeps them", false, 100, "Overworld", 600, 1},
                          Case{"99 pays nothing", false, 99, "Overworld", 500, 0},
                          Case{"a paid play goes to the chest, even with nothing", true, 0, "Prize", 400, 0},
                          Case{"a paid play's catch is the chest's prize", true, 137, "Prize", 400, 0}}) {
        SCOPED_TRACE(c.name);
        // The cases share one test, so state left by the last one has to go before the purse and
        // the quest are set; after them, it could wipe them.
        eng::StateResets::ResetAll();
        SaveData::currentSaveProfile.coins = 500;
        if (c.questDone) FinishQuest();
        CloudBounce* game = Load();
        ASSERT_TRUE(game);
        game->Begin();
        // Written after Begin and right before the end, so the catch is exactly the number in the
        // table.
        CloudBounce::coins = c.caught;
        game->GameOver();
        // The game may be ended twice, but the result must be paid once: the first case has to
        // stay at 600, not reach 700.
        game->GameOver();  // once only
        EXPECT_EQ(Transition::targetScene, c.goesTo);
        EXPECT_EQ(SaveData::currentSaveProfile.coins, c.purseAfter);
        EXPECT_EQ(Quest20().currentStep, c.questStep);
        if (c.questDone) {
            ASSERT_EQ(OverworldState::currentPrizes.size(), 1u);
            EXPECT_EQ(OverworldState::currentPrizes[0].type, NPCPrize::Type::coins);
            EXPECT_EQ(OverworldState::currentPrizes[0].amount, c.caught);
        }
        // Finishes the scene change before the next case loads its own scene.
        ASSERT_TRUE(Arrives(c.goesTo));
    }
}

TEST_F(CloudBounceTest, APaidRetryWithAShortPurseGoesHomeInsteadOfIntoDebt) {
    FinishQuest();
    // Below the 100 that a paid play costs, so Begin must refuse, leave the purse alone and send
    // the player home.
    SaveData::currentSaveProfile.coins = 60;
    CloudBounce* game = Load();
    EXPECT_EQ(game->startButtonText.Get()->text, "START <sprite=1> 1");
    EXPECT_FALSE(game->targetBox.Get()->ActiveSelf()) << "no target once the quest is done";
    game->Begin();
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 60) << "never below zero";
    EXPECT_FALSE(game->started);
    EXPECT_TRUE(game->notEnoughCoins.Get()->ActiveSelf());
    EXPECT_TRUE(Arrives("Overworld"));
}

TEST_F(CloudBounceTest, ThreeCoinsAlwaysAndTheValuesGoRoundTheList) {
    CloudBounce* game = Load();
    game->Begin();
    // The duck waits far above, so that it catches none of the coins counted here.
    game->vavo.Get()->SetGravityScale(0);
    game->vavo.Get()->GetObject().SetPosition({0, 100, 0});
    std::vector<int> made;
    // Twenty rounds of three make 60 coins, enough to pass the end of the 49-value list and see it
    // start again.
    for (int round = 0; round < 20; ++round) {
        world.StepUntil([&] { return !world->FindAll<Coin>().empty(); }, 5);
        auto coins = world->FindAll<Coin>();
        EXPECT_EQ(coins.size(), 3u) << "refilled to three in one physics step";
        for (Coin* c : coins) {
            made.push_back(c->coinValue);
            // A coin may sit under a parent object, in which case the parent goes with it. Removal
            // is immediate, so the next search finds only the new coins.
            world->DestroyImmediate(c->GetObject().Parent() ? c->GetObject().Parent() : &c->GetObject());
        }
    }
    ASSERT_GE(made.size(), 50u);
    // The values follow the list in order, so the index in made is the place in the list as long
    // as it is below 49.
    EXPECT_EQ(made[0], 1);
    EXPECT_EQ(made[1], 10);
    EXPECT_EQ(made[48], 100) << "the 49th coin is the gold one";
    EXPECT_EQ(made[49], 1) << "and the 50th starts the list again";
    int sum = 0;
    for (int v : game->coinValues) sum += v;
    EXPECT_EQ(sum, 337);
}

TEST_F(CloudBounceTest, CloudsBounceTheDuckAtTenAtLeast) {
    struct Case {
        eng::Vec2 in;
        bool bottom;
        eng::Vec2 out;
    };
    for (const Case& c :
         {Case{{2, -4}, true, {2, 10}}, Case{{2, -12}, true, {2, -12}}, Case{{3, -4}, false, {6, -8}},
          Case{{1, 3}, true, {1, 3}}, Case{{0, -12}, false, {0, -12}}}) {
        const eng::Vec2 out = CloudBounceCloud::Bounce(c.in, c.bottom);
        EXPECT_NEAR(out.x, c.out.x, 1e-4f) << c.in.x << "," << c.in.y;
        EXPECT_NEAR(out.y, c.out.y, 1e-4f) << c.in.x << "," << c.in.y;
    }
}

TEST_F(CloudBounceTest, APlaySteeredByKeysNeverPassesFifteenAndEndsAfterThirtySeconds) {
    StartWithKeys("CloudBounce");
    CloudBounce* game = world->FindFirst<CloudBounce>();
    ASSERT_TRUE(game && game->started);
    eng::Rigidbody2D* duck = game->vavo.Get();
    Down(eng::Key::RightArrow);
    // Starts far below any position the duck should reach, so the first frame replaces it.
    float fastest = 0, furthestRight = -100;
    for (int f = 0; f < 60 * 6; ++f) {
        world.Step(1);
        fastest = std::max(fastest, duck->Velocity().Length());
        furthestRight = std::max(furthestRight, duck->GetObject().Position().x);
    }
    Up(eng::Key::RightArrow);
    // The limit is applied before the step's own pull of gravity (one step's worth of it).
    const float slack = 9.81f * eng::Time::fixedDeltaTime() + 0.01f;
    EXPECT_LE(fastest, 15 + slack);
    EXPECT_GT(furthestRight, 4) << "the right key steers";
    // Far above the limit, so one step must already have cut it down.
    duck->SetVelocity({40, 0});
    world.Step(1);
    EXPECT_LE(duck->Velocity().Length(), 15 + slack);
    // With the six seconds already steered this makes 31, just past the end of a play.
    world.StepSeconds(25);
    EXPECT_EQ(Transition::targetScene, "Overworld") << "a free play's end";
    EXPECT_TRUE(Arrives("Overworld"));
}

}  // namespace
}  // namespace side_game_test

namespace side_game_test {
namespace {

TEST_F(CloudBounceTest, TheSameSeedAndKeysBounceTheSameWay) {
    // One complete play reduced to a number. The random generator is seeded before the scene
    // loads, so that values drawn while loading repeat as well.
    auto play = [&] {
        eng::GlobalRandom().Seed(20);
        StartWithKeys("CloudBounce");
        CloudBounce* game = world->FindFirst<CloudBounce>();
        for (int f = 0; f < 60 * 8; ++f) {
            // Left is held from frame 0 to 45 and right from 90 to 135, and the pattern repeats
            // every 180 frames. Both keys are let go together, so the loop need not remember which
            // one was down.
            if (f % 90 == 0) Down(f % 180 == 0 ? eng::Key::LeftArrow : eng::Key::RightArrow);
            if (f % 90 == 45) {
                Up(eng::Key::LeftArrow);
                Up(eng::Key::RightArrow);
            }
            world.Step(1);
        }
        // The loop ends at frame 480 with the right key down since frame 450. Without this release
        // the second play would begin with a key held and could differ from the first.
        Up(eng::Key::LeftArrow);
        Up(eng::Key::RightArrow);
        training_test::StateHash hash;
        const eng::Vec3 p = game->vavo.Get()->GetObject().Position();
        // Position, speed, catch, list index and the coins' places are mixed in a fixed order; a
        // drift in one of them changes the result.
        hash.Mix(p.x), hash.Mix(p.y), hash.Mix(game->vavo.Get()->Velocity().x);
        hash.Mix(static_cast<float>(CloudBounce::coins)), hash.Mix(static_cast<float>(game->i));
        for (Coin* c : world->FindAll<Coin>()) hash.Mix(c->GetObject().Position().x);
        return hash.value;
    };
    const uint64_t first = play();
    // Leaves the scene between the two plays, so the second starts from a fresh load.
    world.GetEngine().LoadSceneNow("Overworld");
    world.Step(1);
    EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace side_game_test

namespace side_game_test {
namespace {

TEST_F(CloudBounceTest, ASlowFallOntoTheCloudBedLeavesItAtTen) {
    CloudBounce* game = Load();
    game->Begin();
    eng::Rigidbody2D* duck = game->vavo.Get();
    duck->GetObject().SetPosition({1.68f, -3.2f, 0});  // over the middle of a bed cloud
    duck->SetVelocity({1, -3});
    float best = -100, sideways = 0;
    for (int f = 0; f < 20; ++f) {
        world.Step(1);
        // Keeps the highest upward speed in a third of a second and the sideways speed of that
        // same frame. Gravity slows the duck again right after the bounce, so a reading at the end
        // would be too low, and the 0.3 tolerance covers what a step or so takes off.
        if (duck->Velocity().y > best) {
            best = duck->Velocity().y;
            sideways = duck->Velocity().x;
        }
    }
    EXPECT_NEAR(best, 10, 0.3f) << "a slow fall onto a bottom cloud leaves it upward at 10";
    EXPECT_NEAR(sideways, 1, 0.05f) << "its sideways speed unchanged";
}

}  // namespace
}  // namespace side_game_test
