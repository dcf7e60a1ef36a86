// The older kitchens with the framework's stand-in: the first spawner's recipes, pay and words, the
// sword duck whose cuts change nothing, and the charged-jump duck: its power, its one change of the
// needed ingredient a jump, its unforgiving sword and its death.
#include <gtest/gtest.h>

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
#include "engine/ui/Text.h"
#include "training/TrainingDouble.h"
#include "trainings/strength/StrengthPro.h"
#include "trainings/strength/StrengthProFixture.h"
#include "trainings/strength/StrengthProOlder.h"

namespace {

// Every test gets a new world from the StrengthProWorld base, but the kitchens also talk through
// static members such as IngredientSpawnerV2::objectToCut and SpawnIngredient::ingredientCut,
// which outlive that world. That is why state is reset on both sides of a test and not just before
// it.
class StrengthProOlderTest : public ::testing::Test, protected StrengthProWorld {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        eng::GlobalRandom().Seed(613);
    }
    void TearDown() override { eng::StateResets::ResetAll(); }
    // Holds Space for the given number of frames, then lets go and runs one frame more, so the
    // release has been handled by the time this returns. Press(3) therefore advances the world by
    // four frames.
    void Press(int frames) {
        input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
        world.Step(frames);
        input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
        world.Step(1);
    }
};

TEST_F(StrengthProOlderTest, TheFirstSpawnerOpensOnTheFirstRecipeAndNamesTheNextIngredient) {
    Build(0, BuildStrengthProV1World);
    auto* spawner = world->FindFirst<SpawnIngredient>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->currentRecipe, 0);
    EXPECT_EQ(spawner->cookBook, StrengthProRecipes()[0].ingredientSprite);
    EXPECT_EQ(spawner->ingredientText.Get()->Get<eng::Text>()->text, "Next Ingredient: Bread");
    EXPECT_EQ(world->FindFirst<IngredientSpawnerV2>(), nullptr) << "today's spawner makes way";
    for (auto [stage, range] : {std::pair{0, 5}, {1, 7}, {2, 7}, {3, 7}, {4, 7}})
        EXPECT_EQ(SpawnIngredient::RecipeRange(stage, 7), range) << stage;
    // With 7 as the second argument, stages 1 to 4 all give 7, which could be no limit at all.
    // Passing 12 at stage 1 gives 10, which shows the cap.
    EXPECT_EQ(SpawnIngredient::RecipeRange(1, 12), 10);
}

TEST_F(StrengthProOlderTest, TheFirstSpawnerPaysByItsOwnRulesWhenACutIsReported) {
    Build(2, BuildStrengthProV1World);
    auto* spawner = world->FindFirst<SpawnIngredient>();
    // The test raises the flag itself because the sword duck's own cuts never reach this spawner,
    // as the next test shows. The flag is picked up in the following frame.
    SpawnIngredient::ingredientCut = true;
    world.Step(1);
    EXPECT_FLOAT_EQ(run->xpAdded, 2 + 5);
    // One entry is left, so the next reported cut finishes the dish. The pay adds up in the
    // double: 7 after the first cut, then 7 + 10 + 10 = 27.
    EXPECT_EQ(spawner->cookBook.size(), 1u);
    SpawnIngredient::ingredientCut = true;
    world.Step(1);
    EXPECT_FLOAT_EQ(run->xpAdded, 7 + 10 * 1 + 10) << "ten for each place of the last ingredient, and ten";
    EXPECT_EQ(run->coinsCollected, 1);
    EXPECT_GE(spawner->orbTimer, 0) << "the orb flies to the waiter";
    world.StepSeconds(2.1f);
    EXPECT_LT(spawner->orbTimer, 0);
    EXPECT_TRUE(spawner->moveNPCVavo);
}

TEST_F(StrengthProOlderTest, TheSwordDucksCutsAndMissesChangeNothing) {
    Build(0, BuildStrengthProV1World);
    auto* duck = world->FindFirst<StrengthProVavo>();
    auto* spawner = world->FindFirst<SpawnIngredient>();
    // A copy, not a reference, so the last comparison is against the opening recipe even if the
    // spawner edits its own list.
    const auto book = spawner->cookBook;
    Press(1);
    EXPECT_EQ(duck->state, StrengthProVavo::State::jumping);
    world.StepSeconds(0.9f);
    // The second press must come in the air to be a cut, so the test stops here if the duck is not
    // above zero.
    ASSERT_GT(duck->GetObject().Position().y, 0);
    Press(1);
    EXPECT_TRUE(duck->cut);
    // Ingredients cross the kitchen and get past; none of it is reported.
    world.StepSeconds(8);
    EXPECT_EQ(duck->state, StrengthProVavo::State::standing);
    EXPECT_FLOAT_EQ(run->xpAdded, 0);
    EXPECT_EQ(run->endCalls, 0);
    // A negative delay means that no delayed end was asked for; endCalls alone would miss one.
    EXPECT_LT(run->lastEndDelay, 0);
    EXPECT_EQ(spawner->cookBook, book);
    EXPECT_GT(StrengthProVavo::multiplier, 1);
}

TEST_F(StrengthProOlderTest, AChargedJumpIsFullAfterHalfASecond) {
    // Power is 2 plus 9 for each second held, up to half a second: 0.25 s gives 2 + 2.25 = 4.25,
    // 0.5 s gives 6.5, and a full second still gives 6.5.
    for (auto [held, power] : {std::pair{0.0f, 2.0f}, {0.25f, 4.25f}, {0.5f, 6.5f}, {1.0f, 6.5f}})
        EXPECT_FLOAT_EQ(StrengthProV2Vavo::JumpPower(held), power) << held;
    Build(0, BuildStrengthProV2World);
    auto* duck = world->FindFirst<StrengthProV2Vavo>();
    const float floor = duck->GetObject().Position().y;
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
    world.Step(1);
    EXPECT_EQ(duck->state, StrengthProV2Vavo::State::preparingJump);
    // Held past the half second, so the power sits at its cap and can be compared exactly,
    // whatever the frame count.
    world.StepSeconds(0.6f);
    input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    world.Step(1);
    EXPECT_EQ(duck->state, StrengthProV2Vavo::State::airbourne);
    EXPECT_FLOAT_EQ(duck->jumpPower, 6.5f);
    EXPECT_FALSE(IngredientSpawnerV2::standing);
    world.StepSeconds(0.45f);
    EXPECT_GT(duck->GetObject().Position().y, floor + 5);
    world.StepSeconds(0.7f);
    EXPECT_EQ(duck->state, StrengthProV2Vavo::State::standing);
    EXPECT_TRUE(IngredientSpawnerV2::standing);
}

TEST_F(StrengthProOlderTest, TheChargedDuckChangesTheNeededOneOnceAJumpAndDiesOnAnythingElse) {
    Build(0, BuildStrengthProV2World);
    auto* duck = world->FindFirst<StrengthProV2Vavo>();
    auto* spawner = world->FindFirst<IngredientSpawnerV2>();
    // The recipe, the index and objectToCut have to agree, so all three are set together in place
    // of the drawn recipe.
    spawner->cookBook = {"Trainings/StrengthPro/Lettuce", "Trainings/StrengthPro/Tomato",
                         "Trainings/StrengthPro/Onion"};
    spawner->currentIngredientID = 0;
    IngredientSpawnerV2::objectToCut = spawner->cookBook[0];
    Press(3);
    // The short press before this made the duck jump; this second one, in the air, draws the
    // sword.
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
    world.Step(1);
    input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    ASSERT_TRUE(duck->cutting);
    EXPECT_TRUE(IngredientSpawnerV2::canDie);
    // Calls the trigger handler directly, so the outcome does not hang on the flight or on
    // overlaps. The kinematic body keeps the object from falling.
    auto touch = [&](const char* name) {
        eng::Object* o = world.GetEngine().CreateObject(name);
        o->AddBehaviour<eng::Rigidbody2D>()->SetKinematic(true);
        eng::Collision2D c;
        c.otherObject = o;
        duck->OnTriggerBegin(c);
        return o;
    };
    touch("Lettuce");
    world.Step(1);
    EXPECT_EQ(IngredientSpawnerV2::objectToCut, spawner->cookBook[1]);
    touch("Tomato");
    world.Step(1);
    // The two counters part here: the index has moved on to 2 for both cuts, while objectToCut
    // stays on the tomato for the rest of this jump.
    EXPECT_EQ(spawner->currentIngredientID, 2);
    EXPECT_EQ(IngredientSpawnerV2::objectToCut, spawner->cookBook[1]) << "the needed one changes once a jump";
    EXPECT_FALSE(duck->dead);
    eng::Object* counter = world.Find("Kitchen Counter");
    eng::Collision2D floor;
    floor.otherObject = counter;
    duck->OnTriggerBegin(floor);
    EXPECT_FALSE(duck->dead) << "the counter is the kitchen, not a thing to cut";
    touch("Carrot");
    EXPECT_TRUE(duck->dead);
    world.Step(1);
    EXPECT_FLOAT_EQ(run->lastEndDelay, 2);
    EXPECT_FALSE(duck->GetObject().Get<eng::Rigidbody2D>()->IsKinematic());
    // Still within the two-second end delay, so the shared flags are back before the run would
    // close.
    world.StepSeconds(1.6f);
    EXPECT_TRUE(IngredientSpawnerV2::standing) << "the spawner's shared flags are reset";
    EXPECT_FALSE(IngredientSpawnerV2::canDie);
    EXPECT_FLOAT_EQ(StrengthProV2Vavo::jumpSpeedMultiplier, 1);
}

TEST_F(StrengthProOlderTest, ABallKillsTheChargedDuckEvenUnarmed) {
    Build(1, BuildStrengthProV2World);
    auto* duck = world->FindFirst<StrengthProV2Vavo>();
    // A bare object with no body or behaviour: its name is all that tells the duck what it
    // touched.
    eng::Object* ball = world.GetEngine().CreateObject("Spike Ball");
    eng::Collision2D c;
    c.otherObject = ball;
    duck->OnTriggerBegin(c);
    EXPECT_TRUE(duck->dead);
    EXPECT_TRUE(ball->IsDestroyed());
}

}  // namespace
