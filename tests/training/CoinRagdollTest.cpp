/*
 * Checks how coins turn a value into a tier and a particle size, how they pay when a body overlaps
 * them, and how a ragdoll lets its body go. The value rules are static functions and need no
 * world; the other tests run in a headless world with physics. The payment tests place a coin from
 * its template, set its fields, lay a two-collider duck over it and step time. They then read the
 * result from the training double, the save profile or a static hook, depending on the coin's
 * flags.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestWorld.h"
#include "profile/SaveData.h"
#include "training/Coin.h"
#include "training/Ragdoll.h"
#include "training/TrainingDouble.h"
#include "training/TrainingTemplates.h"

namespace {

TEST(Coin, ValueSetsTierAndParticleSize) {
    // The values sit on both sides of each step: the tier rises between 9 and 10 and between 99
    // and 100, while the particle scale is 0.8 at 1, 0.9 at 2 and 4, and 1.0 from 5 on.
    struct Case {
        int value, tier;
        float particles;
    } cases[] = {{1, 0, 0.8f},  {2, 0, 0.9f},   {7, 0, 1.0f},   {9, 0, 1.0f}, {10, 1, 1.0f},
                 {99, 1, 1.0f}, {100, 2, 1.0f}, {150, 2, 1.0f}, {4, 0, 0.9f}, {5, 0, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Coin::Tier(c.value), c.tier) << c.value;
        EXPECT_FLOAT_EQ(Coin::ParticleScale(c.value), c.particles) << c.value;
    }
}

// The bound is exclusive: progress 1 after 100 seconds gives 9, so the draws below must stay
// within 1 to 8. With no progress the bound stays 1 however long the run lasts.
TEST(Coin, AutomaticValuesGrowWithProgressAndTimePlayed) {
    struct Case {
        float progress, time;
        int bound;
    } cases[] = {{0, 0, 1}, {0, 300, 1}, {0.5f, 10, 3}, {1, 0, 5}, {1, 100, 9}, {1, 200, 17}};
    for (const Case& c : cases) EXPECT_EQ(Coin::AutoValueBound(c.progress, c.time), c.bound);
    eng::Random random(7);
    for (int i = 0; i < 200; ++i) {
        int v = Coin::AutoValue(1, 100, random);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 8);
    }
    EXPECT_EQ(Coin::AutoValue(0, 0, random), 1) << "a range with nothing in it gives the lowest value";
}

// Coins reach static state (the running training, the cloud-bounce hook, the save profile), so
// everything is reset on both sides of a test. The world member is built before the constructor
// body and destroyed after the destructor body, so both resets run while it exists.
class CoinWorld : public ::testing::Test {
  protected:
    CoinWorld() {
        eng::StateResets::ResetAll();
        eng::InstallPhysics(world.GetEngine());
    }
    ~CoinWorld() override { eng::StateResets::ResetAll(); }

    // A duck body with two colliders that both overlap a coin from the first step.
    void DuckOverCoin(eng::Vec3 at) {
        eng::Object* duck = world.Create("Vavo");
        duck->tag = "Vavo";
        duck->SetPosition(at);
        auto* body = duck->AddBehaviour<eng::Rigidbody2D>();
        // Without gravity the duck stays over the coin for the whole time stepped.
        body->SetGravityScale(0);
        duck->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.5f);
        eng::Object* head = world.Create("Head", duck);
        head->tag = "Vavo";
        // The head is about 0.28 from the body's centre, less than its radius of 0.4, so its
        // circle covers the coin's centre as well.
        head->SetLocalPosition({0.2f, 0.2f, 0});
        head->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.4f);
    }

    eng::TestWorld world;
};

TEST_F(CoinWorld, TwoCollidersEnteringOneCoinPayOnce) {
    auto* run = TrainingDouble::Create();
    eng::Object* coin = eng::Templates::Instantiate(training_templates::kCoin, eng::Vec3{2, 0, 0});
    ASSERT_TRUE(coin);
    coin->Get<Coin>()->coinValue = 12;
    DuckOverCoin({2, 0, 0});
    world.StepSeconds(0.3f);
    EXPECT_EQ(run->coinsCollected, 12);
    // A second payment from the other collider would show here as two calls, and above as 24
    // coins.
    ASSERT_EQ(run->coinCalls.size(), 1u);
    EXPECT_NEAR(run->coinCalls[0].position.x, 2, 0.1) << "paid where the coin bobbed";
    EXPECT_EQ(world->FindAll<Coin>(true).size(), 0u) << "the coin is gone";
}

TEST_F(CoinWorld, OutsideTrainingsTheCoinPaysTheProfile) {
    eng::Object* coin = eng::Templates::Instantiate(training_templates::kCoin, eng::Vec3{0, 0, 0});
    auto* c = coin->Get<Coin>();
    // With this flag off the coin pays the save profile, so no training double is needed.
    c->trainingGame = false;
    c->coinValue = 150;
    DuckOverCoin({0, 0, 0});
    world.StepSeconds(0.3f);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 150);
}

TEST_F(CoinWorld, ACloudBounceCoinNetsNothingAndTellsTheGame) {
    int told = 0;
    // The values are summed, so a coin reported twice would give 10 instead of 5.
    Coin::cloudBounceCollect = [&](int value) { told += value; };
    eng::Object* coin = eng::Templates::Instantiate(training_templates::kCoin, eng::Vec3{0, 0, 0});
    auto* c = coin->Get<Coin>();
    c->trainingGame = false;
    c->cloudBounce = true;
    c->coinValue = 5;
    DuckOverCoin({0, 0, 0});
    world.StepSeconds(0.3f);
    // The hook is static and holds a reference to a local, so it has to be cleared before `told`
    // goes out of scope.
    Coin::cloudBounceCollect = nullptr;
    EXPECT_EQ(told, 5);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 0);
}

TEST_F(CoinWorld, AnAutomaticCoinInAnArcadeRunStartsFromOneToFour) {
    // Stage 0 with progress 1: at the start of a run the exclusive bound is 5, which leaves 1 to
    // 4.
    TrainingDouble::Create(Skills::Skill::speed, TrainingInfo::Type::beginner, 0, 1);
    for (int i = 0; i < 40; ++i) {
        eng::Object* coin =
            eng::Templates::Instantiate(training_templates::kCoin, eng::Vec3{100.0f + i * 3, 0, 0});
        coin->Get<Coin>()->autoValue = true;
    }
    world.Step();
    for (Coin* coin : world->FindAll<Coin>(true)) {
        EXPECT_GE(coin->coinValue, 1);
        EXPECT_LE(coin->coinValue, 4);
    }
}

TEST_F(CoinWorld, RagdollFreesTheBodyAndAddsSpinEachCall) {
    eng::Object* duck = world.Create("Vavo");
    auto* body = duck->AddBehaviour<eng::Rigidbody2D>();
    body->SetConstraints(eng::FreezeRotation | eng::FreezePositionX);
    body->SetGravityScale(0);
    body->SetVelocity({3, 0});
    duck->AddBehaviour<eng::CircleCollider2D>();
    // A plain behaviour is enough here, as the ragdoll only has to switch it off.
    auto* control = duck->AddBehaviour<eng::Behaviour>();
    auto* ragdoll = duck->AddBehaviour<Ragdoll>();
    ragdoll->rb = body;
    ragdoll->behaviours = {control};
    ragdoll->RagDoll(300);
    EXPECT_FALSE(control->Enabled());
    EXPECT_EQ(body->Constraints(), eng::FreezeNone);
    EXPECT_NEAR(body->AngularVelocity(), 300, 1e-3);
    // The spin adds up, 300 + 150 = 450. No step runs between the calls, so the physics cannot
    // change the numbers in between.
    ragdoll->RagDoll(150);
    EXPECT_NEAR(body->AngularVelocity(), 450, 1e-3);
    EXPECT_NEAR(body->Velocity().x, 3, 1e-4) << "the body keeps its speed";
}

TEST_F(CoinWorld, RagdollWithoutABodyOnlyStopsItsBehaviours) {
    eng::Object* duck = world.Create("Vavo");
    auto* control = duck->AddBehaviour<eng::Behaviour>();
    // `rb` stays unset, so the call has to pass over the body and still disable the listed
    // behaviours.
    auto* ragdoll = duck->AddBehaviour<Ragdoll>();
    ragdoll->behaviours = {control};
    ragdoll->RagDoll(600);
    EXPECT_FALSE(control->Enabled());
}

}  // namespace
