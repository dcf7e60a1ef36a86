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
#include "profile/TitleScreen.h"
#include "profile/Transition.h"
#include "story/BigDialogue.h"
#include "story/Credits.h"
#include "story/Dialogue.h"
#include "story/NestLessons.h"
#include "story/OverworldAnimation.h"
#include "story/SmallDialogue.h"
#include "story/TutorialTransition.h"

namespace {

class TutorialTest : public story_test::StorySceneTest {
  protected:
    TutorialTransition* GetIris() { return First<TutorialTransition>(); }
    // Walks the duck to `to` as a click there would, and waits until it stands still.
    void WalkTo(OverworldVavo& duck, eng::Vec2 to) {
        duck.animationInstructions = duck.GetInstructionsToPoint({to.x, to.y, 0});
        world.StepUntil([&] { return duck.animationInstructions.empty() || BigDialogue::showing; }, 60 * 30);
        world.Step(20);
    }
    // The page on screen belongs to this step of the Nest's lessons.
    static bool ShowsStep(const NestLessons& lessons, int step) {
        BigDialogue* box = BigDialogue::instance.Get();
        const auto* steps = dynamic_cast<const TutorialDialogue*>(lessons.steps.get());
        if (!box || !steps || !BigDialogue::showing || box->model.dialogueQueue.empty()) return false;
        const auto& pages = steps->steps[static_cast<size_t>(step)].messages;
        return box->model.currentDialogue == lessons.steps && box->model.dialogueQueue == pages;
    }
};

// From the intro's end: she greets the duck, then moving, talking, coins and the practice manhole,
// each lesson opening only once the last is learnt, every one in the big box with her portrait.
TEST_F(TutorialTest, TheGuideTeachesTheNestOneLessonAtATime) {
    SaveData::currentSaveProfile.nestLesson = 1;  // home from the intro
    world.LoadScene("Overworld");
    world.Step(1);
    OverworldVavo* duck = OverworldVavo::instance.Get();
    ASSERT_NE(duck, nullptr);
    NestLessons* lessons = First<NestLessons>();
    ASSERT_NE(lessons, nullptr);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(BigDialogue::showing) << "she lets the duck look about first";
    ASSERT_TRUE(world.StepUntil([] { return BigDialogue::showing; }, 30));
    EXPECT_TRUE(ShowsStep(*lessons, 0));
    BigDialogue* box = BigDialogue::instance.Get();
    EXPECT_TRUE(box->vozezImage && box->vozezImage->ActiveSelf()) << "her tutorial portrait";
    EXPECT_EQ(box->vavoName->text, "Vozez");
    ASSERT_TRUE(ReadOn());
    EXPECT_EQ(lessons->lesson, NestLessons::Lesson::moving);

    // Coins and the manhole count for nothing before their lessons.
    WalkTo(*duck, {-12, -14});
    EXPECT_FALSE(BigDialogue::showing);
    WalkTo(*duck, {-11, -17});
    ASSERT_TRUE(world.StepUntil([] { return BigDialogue::showing; }, 60));
    EXPECT_TRUE(ShowsStep(*lessons, 1)) << "moving learnt: talking next";
    ASSERT_TRUE(ReadOn());
    EXPECT_EQ(lessons->lesson, NestLessons::Lesson::talking);
    world.StepSeconds(2);
    EXPECT_FALSE(BigDialogue::showing) << "talking is for the duck to start";

    Tap(eng::Key::Space);
    ASSERT_TRUE(world.StepUntil([] { return BigDialogue::showing; }, 10));
    EXPECT_TRUE(ShowsStep(*lessons, 2)) << "her answer is the coin lesson";
    EXPECT_TRUE(box->vozezImage->ActiveSelf());
    EXPECT_EQ(box->vavoName->text, "Vozez");
    ASSERT_TRUE(ReadOn());
    EXPECT_EQ(lessons->lesson, NestLessons::Lesson::coins);

    EXPECT_EQ(NestLessons::NestCoinsTaken(), 1) << "the coin taken on the way counts";
    WalkTo(*duck, {-11, -14});
    EXPECT_FALSE(BigDialogue::showing) << "two of three";
    WalkTo(*duck, {-10, -14});
    ASSERT_TRUE(world.StepUntil([] { return BigDialogue::showing; }, 60));
    EXPECT_EQ(NestLessons::NestCoinsTaken(), 3);
    EXPECT_TRUE(ShowsStep(*lessons, 3)) << "three coins: the manhole";
    ASSERT_TRUE(ReadOn());

    WalkTo(*duck, NestLessons::kManhole);
    ASSERT_TRUE(world.StepUntil([] { return BigDialogue::showing; }, 60 * 5));
    EXPECT_EQ(duck->GetObject().Position().xy(), NestLessons::kManholeLanding);
    EXPECT_TRUE(ShowsStep(*lessons, 4)) << "through the manhole: off to the gate";
    ASSERT_TRUE(ReadOn());
    EXPECT_EQ(lessons->lesson, NestLessons::Lesson::done);

    // Afterwards she only reminds the duck in her bubble.
    WalkTo(*duck, {-11, -17});
    Tap(eng::Key::Space);
    world.Step(5);
    EXPECT_FALSE(BigDialogue::showing);
    EXPECT_TRUE(SmallDialogue::showing);
}

// Each lesson learnt is stored at once; a duck resumed from the title wakes at home, goes past the
// intro, hears the step that set its lesson again and carries on from there.
TEST_F(TutorialTest, AProfileKeptMidWayResumesTheLessonsWhereItLeftThem) {
    using L = NestLessons::Lesson;
    const struct {
        L lesson;
        int repeated;  // the step she says again
    } cases[] = {{L::moving, 0}, {L::talking, 1}, {L::coins, 2}, {L::manhole, 3}, {L::done, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lesson));
        SaveData::SaveProfile kept;
        kept.nestLesson = static_cast<int>(c.lesson) + 1;
        EXPECT_EQ(TitleScreen::ResumeScene(kept), "Overworld") << "past the intro";
        SaveData::currentSaveProfile = kept;
        world.LoadScene("Overworld");
        world.Step(1);
        NestLessons* lessons = First<NestLessons>();
        ASSERT_NE(lessons, nullptr);
        EXPECT_EQ(lessons->lesson, c.lesson);
        world.StepSeconds(0.5f);
        EXPECT_FALSE(BigDialogue::showing);
        ASSERT_TRUE(world.StepUntil([] { return BigDialogue::showing; }, 30));
        EXPECT_TRUE(ShowsStep(*lessons, c.repeated));
        ASSERT_TRUE(ReadOn());
        world.StepSeconds(1);
        EXPECT_EQ(lessons->lesson, c.lesson) << "repeating a step teaches nothing new";
        EXPECT_FALSE(BigDialogue::showing);
    }

    // From the intro's end: the greeting read and the guide reached are both stored.
    SaveData::currentSaveProfile = {};
    SaveData::currentSaveProfile.nestLesson = 1;
    world.LoadScene("Overworld");
    world.Step(1);
    auto stored = [] {
        auto p = SaveData::DecodeProfile(SaveData::GetCurrentSerialisedSaveData(), "the slot");
        return p ? p->nestLesson : -1;
    };
    EXPECT_EQ(stored(), 1) << "home from the intro";
    ASSERT_TRUE(world.StepUntil([] { return BigDialogue::showing; }, 60));
    ASSERT_TRUE(ReadOn());
    EXPECT_EQ(stored(), static_cast<int>(L::moving) + 1);
    WalkTo(*OverworldVavo::instance.Get(), {-11, -17});
    ASSERT_TRUE(world.StepUntil([] { return BigDialogue::showing; }, 60));
    EXPECT_EQ(stored(), static_cast<int>(L::talking) + 1);
}

TEST_F(TutorialTest, ANestReachedWithoutTheIntroHasNoLessons) {
    world.LoadScene("Overworld");
    world.StepSeconds(1);
    EXPECT_EQ(First<NestLessons>(), nullptr);
    EXPECT_FALSE(BigDialogue::showing);
}

TEST_F(TutorialTest, TheGardenGateIrisTakesANewDuckToEggIsland) {
    world.LoadScene("Overworld");
    world.Step(1);
    OverworldVavo* duck = OverworldVavo::instance.Get();
    ASSERT_NE(duck, nullptr);
    ASSERT_FALSE(SaveData::currentSaveProfile.completedTutorial);
    Overworld* story = Overworld::instance.Get();
    ASSERT_NE(story, nullptr);
    auto bindle = [&] { return duck->vavoGraphics->body->FindChild("Bindle Bag"); };
    auto menuButtonShows = [&] {
        eng::Object* button = story->menuButton.Get();
        return button && button->LocalPosition().y < 999;  // parked far above the screen
    };
    ASSERT_NE(bindle(), nullptr) << "the new duck carries its bindle in the Nest";
    EXPECT_FALSE(menuButtonShows()) << "no menu before the tutorial is done";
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
    EXPECT_NE(bindle(), nullptr) << "still on its back as the iris closes";

    // The duck moves on the first frame past 1 s and once more the next frame, never again.
    ASSERT_TRUE(world.StepUntil([&] { return iris->moves > 0; }, 90));
    EXPECT_GT(iris->i, 1);
    EXPECT_LT(iris->i, 1 + 2 * eng::TestWorld::kFrame);
    EXPECT_FLOAT_EQ(iris->HoleSize(), 0) << "covered";
    EXPECT_TRUE(SaveData::currentSaveProfile.completedTutorial);
    world.Step(1);
    EXPECT_EQ(bindle(), nullptr) << "behind the iris the bindle leaves the duck's back";
    EXPECT_TRUE(menuButtonShows()) << "and the menu button takes its place";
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
