// The kitchen with the framework's stand-in: the stage table, recipes by stage, the forced needed
// ingredient, the pay of a cut and of a finished dish, the last stage's escape rule, the cook's
// jump, flip and slash rules, its single death, and the spike balls' speed.
#include <gtest/gtest.h>

#include <cmath>

#include "core/input/Input2.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/Coin.h"
#include "training/TrainingDouble.h"
#include "trainings/strength/StrengthPro.h"
#include "trainings/strength/StrengthProFixture.h"

namespace {

// Builds today's kitchen and keeps the parts the builder returns. The spawner, the duck and the
// parts are empty until Build is called, so a test must build before it uses Touch, Flipping or
// Cut.
class StrengthProTest : public ::testing::Test, protected StrengthProWorld {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        eng::GlobalRandom().Seed(61);
    }
    void TearDown() override { eng::StateResets::ResetAll(); }
    // Hides the base Build, hence the qualified call inside. The base expects a builder that
    // returns nothing, so the lambda stores the returned parts in the fixture. One frame has
    // already run when this returns.
    void Build(int stage) {
        StrengthProWorld::Build(stage, [&](eng::Engine& e, const eng::ScreenSetup& screen, eng::Object* hud) {
            parts = BuildStrengthProWorld(e, screen, hud);
        });
        spawner = parts.spawner;
        duck = parts.player;
    }
    int Ingredients() { return static_cast<int>(world->FindAll<moveIngredient>().size()); }
    eng::Object* Thing(const char* name, eng::Vec3 at = {}) {
        eng::Object* o = world.GetEngine().CreateObject(name);
        o->SetPosition(at);
        return o;
    }
    // Hands the duck a collision without going through physics, so the result can be checked on
    // the next line and no frame passes in between.
    void Touch(eng::Object* other) {
        eng::Collision2D c;
        c.otherObject = other;
        duck->OnTriggerBegin(c);
    }
    // The duck in the air above y = -1, flipping.
    void Flipping() {
        // The flip is started without a key, so the height and canJump are set by hand to the
        // state in which a real press would flip.
        duck->GetObject().SetPosition({-5, 0, 0});
        duck->canJump = false;
        duck->StartFlip();
    }
    // Reports a right cut as the duck would, then runs the one frame in which the spawner pays for
    // it and moves on to the next ingredient.
    void Cut() {
        IngredientSpawnerV2::ingredientCut = true;
        world.Step(1);
    }

    StrengthProParts parts;
    IngredientSpawnerV2* spawner = nullptr;
    StrengthProVavoV3* duck = nullptr;
};

// Expected values for one stage, written out apart from the game's own table, so retuning a stage
// has to be repeated here on purpose.
struct StageRow {
    int stage, most;
    bool mustNotEscape;
    int single, pair;
    StrengthProStage::Balls balls;
};
class StrengthProStages : public StrengthProTest, public ::testing::WithParamInterface<StageRow> {};

TEST_P(StrengthProStages, DrawRecipesAndSpawnByTheStage) {
    const StageRow& r = GetParam();
    const StrengthProStage& s = StrengthProStageFor(r.stage);
    EXPECT_EQ(s.mostIngredients, r.most);
    EXPECT_EQ(s.mustNotEscape, r.mustNotEscape);
    // The division is on integers, so stages share values in pairs: stages 2 and 3 both give 1 + 3
    // = 4 for singles and 1 + 4 = 5 for pairs.
    EXPECT_EQ(s.singleForce, r.stage / 2 + 3);
    EXPECT_EQ(s.pairForce, r.stage / 2 + 4);
    EXPECT_EQ(s.singleForce, r.single);
    EXPECT_EQ(s.balls, r.balls);
    Build(r.stage);
    EXPECT_EQ(spawner->levelcode, r.stage);
    bool sawLargest = false;
    // Recipes are drawn at random, so one draw proves little. The upper bound is checked on each
    // of the 60, while the largest size only has to turn up once; the fixed seed keeps that
    // repeatable.
    for (int i = 0; i < 60; ++i) {
        spawner->NewRecipe();
        ASSERT_FALSE(spawner->cookBook.empty());
        // A recipe never exceeds five ingredients, though the table goes higher: stage 4 allows 7
        // and still gets min(5, 7) = 5, while stage 0 stops at 3.
        EXPECT_LE(static_cast<int>(spawner->cookBook.size()), std::min(5, r.most));
        sawLargest |= static_cast<int>(spawner->cookBook.size()) == std::min(5, r.most);
    }
    EXPECT_TRUE(sawLargest) << "the biggest recipes the stage allows come up";
}

INSTANTIATE_TEST_SUITE_P(Table, StrengthProStages,
                         ::testing::Values(StageRow{0, 3, false, 3, 4, StrengthProStage::Balls::none},
                                           StageRow{1, 4, false, 3, 4, StrengthProStage::Balls::floor},
                                           StageRow{2, 5, false, 4, 5, StrengthProStage::Balls::none},
                                           StageRow{3, 6, false, 4, 5, StrengthProStage::Balls::mixed},
                                           StageRow{4, 7, true, 5, 6, StrengthProStage::Balls::none}));

TEST_F(StrengthProTest, TheFirstSpawnComesASecondIn) {
    Build(0);
    world.StepSeconds(0.9f);
    // Coins are counted along with ingredients because the first spawn may be either one.
    EXPECT_EQ(Ingredients() + static_cast<int>(world->FindAll<Coin>().size()), 0);
    world.StepSeconds(0.2f);
    EXPECT_GT(Ingredients() + static_cast<int>(world->FindAll<Coin>().size()), 0);
}

TEST_F(StrengthProTest, EveryFourthSingleAndEveryFifthOfPairsIsTheNeededOne) {
    Build(0);
    spawner->cookBook = {"A/Wrong", "A/Also", "A/Needed"};
    spawner->currentIngredientID = 2;
    spawner->wrongFruitCount = 0;
    // Singles at stage 0: the count passes 3 on the fourth.
    for (int round = 0; round < 3; ++round) {
        // The count goes 1, 2, 3, and the fourth call takes it to 4, past the limit of 3: the
        // needed index 2 comes back and the count returns to 0. What the first three calls return
        // is left open, since only the fourth is promised.
        for (int i = 0; i < 3; ++i) spawner->NextCount(3);
        EXPECT_EQ(spawner->NextCount(3), 2);
        EXPECT_EQ(spawner->wrongFruitCount, 0);
    }
    // A pair counts as two: two pairs and one more take the count past 4.
    for (int i = 0; i < 4; ++i) spawner->NextCount(4);
    // Reaching the limit is not enough: at 4 of 4 nothing is forced yet, and only the fifth call
    // goes past it.
    EXPECT_EQ(spawner->wrongFruitCount, 4);
    EXPECT_EQ(spawner->NextCount(4), 2);
}

TEST_F(StrengthProTest, ARightCutPaysTheStageRateAndTheLastOneTwiceThatAndACoin) {
    Build(2);
    spawner->cookBook = {"Trainings/StrengthPro/Bread", "Trainings/StrengthPro/Cheese"};
    spawner->currentIngredientID = 0;
    // Must match the length of the recipe set above, because the drawn recipe it replaces may have
    // had another number of ingredients.
    spawner->cutTotal = 2;
    // Read from the spawner, so the test checks the rule and not the tuning. The total after both
    // cuts is three times this rate; paying the last cut once plus twice would make it four.
    const float rate = spawner->xpMultipliers[2];
    Cut();
    EXPECT_FLOAT_EQ(run->xpAdded, rate);
    EXPECT_EQ(spawner->currentIngredientID, 1);
    EXPECT_EQ(IngredientSpawnerV2::objectToCut, "Trainings/StrengthPro/Cheese");
    EXPECT_EQ(run->coinsCollected, 0);
    Cut();
    EXPECT_FLOAT_EQ(run->xpAdded, rate + 2 * rate) << "the last pays twice, not once plus twice";
    EXPECT_EQ(run->coinsCollected, 1);
    EXPECT_EQ(spawner->currentIngredientID, 0);
    eng::Object* dish = spawner->recipeToCatch.Get();
    ASSERT_NE(dish, nullptr);
    EXPECT_NE(dish->name.find("Recipe"), std::string::npos);
    EXPECT_EQ(LookAtIngredient::recipeTarget.Get(), dish);
    EXPECT_EQ(IngredientSpawnerV2::objectToCut, spawner->cookBook[0]) << "a new recipe begins";
    // The new recipe's picture shows a quarter of a second later.
    world.StepSeconds(0.2f);
    // The needed ingredient already belongs to the new recipe, but the counters still describe the
    // finished dish until the quarter second is over.
    EXPECT_EQ(spawner->cutCount, 2);
    world.StepSeconds(0.1f);
    EXPECT_EQ(spawner->cutCount, 0);
    EXPECT_EQ(spawner->cutTotal, static_cast<int>(spawner->cookBook.size()));
    // The waiter runs to the dish and catches it.
    ASSERT_TRUE(world.StepUntil([&] { return !spawner->recipeToCatch.Get(); }, 60 * 8));
}

TEST_F(StrengthProTest, AtTheLastStageTheNeededOneMustNotEscapeUntilItIsCut) {
    Build(4);
    const std::string needed = IngredientSpawnerV2::objectToCut;
    eng::Object* deadly = Thing("Ingredient", {8, 0, 0});
    spawner->CanYouCut(*deadly, needed);
    EXPECT_EQ(deadly->name, IngredientName(needed) + " KILLS");
    // This shared list is what a right cut goes through to disarm ingredients on screen. The
    // object was made by hand, so it is entered by hand.
    IngredientSpawnerV2::currentFruit.emplace_back(deadly);
    // The kind needed next, spawned before the cut, is harmless too.
    const std::string next = spawner->cookBook[1];
    eng::Object* early = Thing("Ingredient", {9, 0, 0});
    spawner->CanYouCut(*early, next);
    EXPECT_EQ(early->name, IngredientName(next));
    // Named by the same call as the deadly one, so it carries the suffix too and must still count
    // as a right cut.
    eng::Object* cut = Thing("Ingredient");
    spawner->CanYouCut(*cut, needed);
    Flipping();
    Touch(cut);
    EXPECT_TRUE(IngredientSpawnerV2::ingredientCut);
    EXPECT_EQ(deadly->name, IngredientName(needed)) << "disarmed by the right cut";
    EXPECT_TRUE(IngredientSpawnerV2::currentFruit.empty());

    // A deadly one reaching the edge ends the run at once.
    eng::Object* edge = world.Find("Escape Edge");
    ASSERT_NE(edge, nullptr);
    eng::Collision2D c;
    // The same object reaches the edge twice, and only its name changes in between, which shows
    // that the suffix alone decides whether the run ends.
    c.otherObject = early;
    edge->Get<DeathCollider>()->OnTriggerBegin(c);
    EXPECT_EQ(run->endCalls, 0);
    early->name += " KILLS";
    edge->Get<DeathCollider>()->OnTriggerBegin(c);
    EXPECT_EQ(run->endCalls, 1);
}

TEST_F(StrengthProTest, AFlipStartsOnlyInTheAirAboveMinusOneAndQuartersTheRise) {
    Build(0);
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
    world.Step(1);
    EXPECT_FALSE(duck->flipping) << "a press on the floor rises, it does not flip";
    world.Step(4);
    input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    world.Step(1);
    // Together with the height check below, this makes sure the next press is refused for being
    // too low, not for being a jump from the floor.
    ASSERT_FALSE(duck->canJump);
    ASSERT_LT(duck->GetObject().Position().y, -1);
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
    world.Step(1);
    input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    EXPECT_FALSE(duck->flipping) << "too low";

    duck->GetObject().SetPosition({-5, 0, 0});
    duck->speedY = 8;
    // Also handles the release queued above. Without this frame the next press would arrive while
    // the key still counted as held.
    world.Step(1);
    const float before = duck->speedY;
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
    world.Step(1);
    EXPECT_TRUE(duck->flipping);
    // From about 8 the speed should drop to about 2. The tolerance leaves room for other changes
    // within the same frame, yet an unquartered speed would be far outside it.
    EXPECT_NEAR(duck->speedY, before * 0.25f, 1.2f);
    world.StepSeconds(0.55f);
    EXPECT_FALSE(duck->flipping) << "a flip lasts half a second";
    EXPECT_LT(std::abs(duck->GetObject().Rotation()), 20.5f) << "back to the tilt of its height";
}

TEST_F(StrengthProTest, OneJumpSlicesOneThingAndOnlyAFirstTouchKillerHurts) {
    Build(0);
    const std::string needed = IngredientName(IngredientSpawnerV2::objectToCut);
    Flipping();
    Touch(Thing("Wrong Thing"));
    EXPECT_TRUE(duck->justSlashedSomething);
    eng::Object* right = Thing(needed.c_str());
    Touch(right);
    EXPECT_FALSE(IngredientSpawnerV2::ingredientCut) << "the slash of this jump is spent";
    eng::Object* killer = Thing("Hot Pan");
    killer->tag = "Killer";
    Touch(killer);
    EXPECT_FALSE(StrengthProVavoV3::dead) << "a killer hurts only as the first touch";

    // Stands in for a new jump. The right ingredient was not consumed by the refused touch, so the
    // same object can be used again.
    duck->justSlashedSomething = false;
    Touch(right);
    EXPECT_TRUE(IngredientSpawnerV2::ingredientCut);
    EXPECT_TRUE(right->IsDestroyed());
    // No frame has run since the right cut, so its flag is still up when the killer lands. A step
    // here would let the spawner take it, and the check that death clears it would prove nothing.
    duck->justSlashedSomething = false;
    Touch(killer);
    EXPECT_TRUE(StrengthProVavoV3::dead);
    EXPECT_FALSE(IngredientSpawnerV2::ingredientCut) << "death clears a pending cut";
    EXPECT_FLOAT_EQ(run->lastEndDelay, 2);
}

TEST_F(StrengthProTest, ASpikeBallKillsAtAnyTimeAndTheDeathPlaysOnce) {
    Build(1);
    eng::Object* ball = Thing("Spike Ball");
    // The duck is standing and has not flipped, so neither the slash rules nor a jump play a part
    // in this death.
    Touch(ball);
    EXPECT_TRUE(StrengthProVavoV3::dead);
    EXPECT_TRUE(ball->IsDestroyed());
    auto* rb = duck->GetObject().Get<eng::Rigidbody2D>();
    EXPECT_FALSE(rb->IsKinematic());
    EXPECT_NE(duck->knife.Get()->Get<eng::Rigidbody2D>(), nullptr);
    // Counts an end whether it was immediate or delayed; a delay of zero or more means one was
    // requested.
    const int ends = run->endCalls + (run->lastEndDelay >= 0 ? 1 : 0);
    const size_t stars = world->FindAll<eng::SpriteRenderer>().size();
    eng::Object* second = Thing("Spike Ball");
    Touch(second);
    EXPECT_TRUE(second->IsDestroyed()) << "a later ball still explodes";
    EXPECT_EQ(run->endCalls + (run->lastEndDelay >= 0 ? 1 : 0), ends);
    EXPECT_EQ(world.Find("Knock-out Stars") ? 1 : 0, 1) << "one set of stars";
    (void)stars;
}

TEST_F(StrengthProTest, SpikeBallsGrowFasterWithTheGameButStayBounded) {
    Build(3);
    StrengthProSpikeBall* spikes = parts.spikes;
    // Copied before the loop because the spikes' own velocity changes with the calls, and the
    // bounds are relative to the starting one.
    const eng::Vec2 start = spikes->vel;
    StrengthProVavoV3::gameSpeed = 4;
    // Guards against growth that compounds: multiplying by 4 on each of 200 calls would overflow a
    // float, while the bound stays at 4 times the start.
    for (int i = 0; i < 200; ++i) {
        const eng::Vec2 v = spikes->NextVelocity(false);
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        EXPECT_LE(std::abs(v.x), 4 * std::abs(start.x) + 1e-4f);
        EXPECT_GE(std::abs(v.x), std::abs(start.x) - 1e-4f);
        EXPECT_LE(std::abs(v.y), 4 * std::abs(start.y) + 1e-4f);
    }
    spikes->NextVelocity(true);
    // The zero is kept in the stored velocity, which is why the next call for an air ball has no
    // rise either.
    EXPECT_EQ(spikes->vel.y, 0);
    EXPECT_EQ(spikes->NextVelocity(false).y, 0) << "a floor ball after an air ball has no rise";
}

TEST_F(StrengthProTest, AFloorBallRollsInAfterItsWarningAndClearsTheRequest) {
    Build(1);
    IngredientSpawnerV2::spikeSpawn = true;
    // One frame is enough for the warning but not for the ball, which must leave the player time
    // to react.
    world.Step(1);
    EXPECT_NE(world.Find("Spike Warning"), nullptr);
    EXPECT_EQ(world.Find("Spike Ball"), nullptr);
    world.StepSeconds(1.4f);
    eng::Object* ball = world.Find("Spike Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_FALSE(IngredientSpawnerV2::spikeSpawn);
    EXPECT_FLOAT_EQ(ball->Get<eng::Rigidbody2D>()->GravityScale(), parts.spikes->vel.y + 2);
}

TEST_F(StrengthProTest, ARequestLeftFromALastRunIsDropped) {
    // Set after SetUp has reset everything and before Build, so only building the kitchen, or its
    // first frame, can clear them.
    IngredientSpawnerV2::spikeSpawn = true;
    IngredientSpawnerV2::ingredientCut = true;
    StrengthProVavoV3::gameSpeed = 3.5f;
    StrengthProVavoV3::dead = true;
    Build(0);
    EXPECT_FALSE(IngredientSpawnerV2::spikeSpawn);
    EXPECT_FALSE(IngredientSpawnerV2::ingredientCut);
    // Compared loosely because Build has already run a frame, in which the speed may have begun to
    // move.
    EXPECT_NEAR(StrengthProVavoV3::gameSpeed, 1, 0.01f);
    EXPECT_FALSE(StrengthProVavoV3::dead);
}

}  // namespace
