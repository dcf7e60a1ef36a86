// The tutorial's end from a new profile in the Nest: the duck walks to the garden gate, the iris
// closes, the duck wakes on Egg Island with the tutorial done, the iris opens and the guide walks
// off to the bridges. Also the credits: their text, their pages and the way back to Duckport.
#include <gtest/gtest.h>

#include "StorySceneFixture.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldState.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "story/Credits.h"
#include "story/OverworldAnimation.h"
#include "story/TutorialTransition.h"

namespace {

class TutorialTest : public story_test::StorySceneTest {
  protected:
    TutorialTransition* GetIris() { return First<TutorialTransition>(); }
};

TEST_F(TutorialTest, TheGardenGateIrisTakesANewDuckToEggIsland) {
    world.LoadScene("Overworld");
    world.Step(1);
    OverworldVavo* duck = OverworldVavo::instance.Get();
    ASSERT_NE(duck, nullptr);
    ASSERT_FALSE(SaveData::currentSaveProfile.completedTutorial);
    Overworld* story = Overworld::instance.Get();
    ASSERT_NE(story, nullptr);
    eng::Object* guide = story->firstVozez.Get();
    ASSERT_NE(guide, nullptr) << "the guide's Egg Island figure carries her walk";
    auto* walk = guide->Get<OverworldAnimation>();
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->currentAction, -1) << "she waits for the iris";

    duck->animationInstructions = duck->GetInstructionsToPoint({18, -17, 0});
    ASSERT_FALSE(duck->animationInstructions.empty());
    ASSERT_TRUE(world.StepUntil([] { return TutorialTransition::isTransitioning; }, 60 * 40))
        << "the duck at " << duck->GetObject().Position().x << ", " << duck->GetObject().Position().y;
    EXPECT_FALSE(Transition::isTransitioning) << "the iris, not the scene wipe";
    TutorialTransition* iris = GetIris();
    ASSERT_NE(iris, nullptr);

    // The duck moves on the first frame past 1 s and once more the next frame, never again.
    ASSERT_TRUE(world.StepUntil([&] { return iris->moves > 0; }, 90));
    EXPECT_GT(iris->i, 1);
    EXPECT_LT(iris->i, 1 + 2 * eng::TestWorld::kFrame);
    EXPECT_FLOAT_EQ(iris->HoleSize(), 0) << "covered";
    EXPECT_TRUE(SaveData::currentSaveProfile.completedTutorial);
    world.Step(1);
    EXPECT_EQ(iris->moves, 2);
    EXPECT_EQ(duck->GetObject().Position().xy(), TutorialTransition::kLanding);
    world.StepSeconds(3.3f);
    EXPECT_EQ(duck->vavoGraphics->direction, VavoGraphics::Direction::north);
    EXPECT_EQ(iris->moves, 2);
    EXPECT_GT(iris->HoleSize(), 0) << "opening on the duck";
    EXPECT_TRUE(duck->stopped) << "held while the iris runs";

    ASSERT_TRUE(world.StepUntil([] { return !TutorialTransition::isTransitioning; }, 120));
    EXPECT_EQ(GetIris(), nullptr) << "the iris is gone";
    EXPECT_GE(walk->currentAction, 0) << "the guide sets off";
    EXPECT_FALSE(guide->Get<NPC>()->interactable);
    ASSERT_TRUE(world.StepUntil([&] { return walk->ended(); }, 60 * 40)) << "she reaches the bridges";
    EXPECT_FALSE(guide->ActiveSelf()) << "this figure has done its part";
    EXPECT_EQ(duck->GetObject().Position().xy(), TutorialTransition::kLanding);
    EXPECT_TRUE(SaveData::currentSaveProfile.completedTutorial);
}

TEST_F(TutorialTest, CreditsTextRecasesThePlayerAndSpacesMadeBy) {
    const std::vector<Credits::Credit> list = {{"Made By", {"Ann", "Bo"}}, {"Thanks", {}}};
    EXPECT_EQ(Credits::BuildText(list, "mAX"),
              "<color=#0066cc>Player</color>\n<b>Max</b>\n\n\n"
              "\n\n<color=#0066cc>Made By</color>\n<b>Ann</b>\n<b>Bo</b>\n\n\n\n"
              "<color=#0066cc>Thanks</color>\n\n\n");
    EXPECT_EQ(Credits::Headline("mAX"), "mAX wins the grand tournament") << "the paper prints it as typed";
    EXPECT_EQ(Credits::Headline(""), "Our champion wins the grand tournament") << "a nameless duck is filled";
    EXPECT_NE(Credits::BuildText({}, "").find("<b>Our champion</b>"), std::string::npos);
}

// Four pages, or five with the gossip quest done; the press after the last goes home to Duckport.
class CreditsPages : public TutorialTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CreditsPages, ByKeyboardThenDuckport) {
    {
        const bool scoop = GetParam();
        scenes.Add("Overworld");
        SaveData::currentSaveProfile.name = "MAX";
        if (scoop) SaveData::CompleteQuest(Credits::kQuestWithOwnPage);
        world.LoadScene("Credits");
        world.Step(1);
        Credits* credits = First<Credits>();
        ASSERT_NE(credits, nullptr);
        EXPECT_EQ(credits->headline->text, "MAX wins the grand tournament");
        EXPECT_FALSE(credits->nextButton->ActiveSelf());
        const float start = credits->y;
        world.StepSeconds(1);
        EXPECT_NEAR(credits->y - start, 2, 0.05f) << "2 units a second";
        ASSERT_TRUE(world.StepUntil([&] { return credits->nextButton->ActiveSelf(); }, 60 * 30));
        EXPECT_FLOAT_EQ(credits->y, Credits::kTopY);
        const int pages = scoop ? 5 : 4;
        for (int page = 0; page < pages; ++page) {
            world.Step(20);
            Tap(eng::Key::Return);
            ASSERT_EQ(credits->currentNewspaper, page + 1);
            EXPECT_TRUE(credits->newspapers[static_cast<size_t>(page)]->ActiveSelf());
            EXPECT_FALSE(credits->creditText->GetObject().ActiveSelf());
        }
        EXPECT_FALSE(Transition::isTransitioning);
        world.Step(20);
        Tap(eng::Key::Return);
        EXPECT_TRUE(Transition::isTransitioning) << "the press after the last page leaves";
        EXPECT_EQ(Transition::targetScene, "Overworld");
        EXPECT_TRUE(OverworldState::justSawCredits);
        EXPECT_EQ(SaveData::currentSaveProfile.overworldPosition, eng::Vec3(1, 136, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(ByQuest11, CreditsPages, ::testing::Bool());

}  // namespace
