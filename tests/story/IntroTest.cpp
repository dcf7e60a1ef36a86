// The intro of a new game: its fast-forward speeds and mark, its subtitles and speaker colours, and
// the new duck's road from the intro through the Nest's lessons and the iris onto Egg Island and
// into the guide's race with her lessons, all by scripted keys.
#include <gtest/gtest.h>

#include "StorySceneFixture.h"
#include "competitions/Race.h"
#include "competitions/RaceVavo.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Timeline.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "story/BigDialogue.h"
#include "story/IntroCutscene.h"
#include "story/TutorialTransition.h"

namespace {

class IntroTest : public story_test::StorySceneTest {
  protected:
    IntroCutscene* Intro() { return First<IntroCutscene>(); }
    // The guide's challenge at the bridges, as her dialogue's OKAY starts it: her three lessons
    // show and the duck wins by keys alone.
    void RaceTheGuide() {
        scenes.Add("Race Results");
        Race::mainNPCID = 143;
        Transition::ToScene("Race");
        ASSERT_TRUE(Arrives("Race", 900));
        Race* race = Race::instance.Get();
        ASSERT_TRUE(race && race->tutorial);
        ASSERT_NE(eng::PhysicsWorld::Current(), nullptr);
        EXPECT_LT(eng::PhysicsWorld::Current()->Gravity().y, -1)
            << "the race falls again after the overworld's flat world";
        // A script's frames count from the world's first: the taps start from the frame the race is at.
        std::string script = std::to_string(input->FrameNumber() + 1) + " key tap Space\n";
        for (int f = 20; f < 60 * 90; f += 20)
            script += "+20 key tap " + std::string(f % 200 == 0 ? "Alpha1" : "Space") + "\n";
        ASSERT_TRUE(input->PlayScriptText(script, "race taps"));
        int lessons = 0;
        bool wasShowing = false;
        ASSERT_TRUE(world.StepUntil(
            [&] {
                if (BigDialogue::showing && !wasShowing) ++lessons;
                wasShowing = BigDialogue::showing;
                return race->finished;
            },
            60 * 90))
            << "lessons " << lessons << ", step " << BigDialogue::instance.Get()->model.tutorialStep
            << ", at " << race->player->GetObject().Position().x << ", showing " << BigDialogue::showing;
        EXPECT_EQ(lessons, 3);
        ASSERT_FALSE(Race::finishers.empty());
        EXPECT_TRUE(Race::finishers.front().isPlayer);
        EXPECT_EQ(race->nextScene, "Overworld");
    }
};

TEST_F(IntroTest, FSpeedsTenfoldTheActionThreefoldWithTheMark) {
    scenes.Add("Overworld");
    world.LoadScene("IntroCutscene");
    world.Step(2);
    IntroCutscene* intro = Intro();
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->playableDirector->GetTimeline(), nullptr) << "the intro's timeline loads";
    EXPECT_FLOAT_EQ(intro->playableDirector->Speed(), 1);
    EXPECT_FALSE(intro->fastForward->ActiveSelf());
    const struct {
        bool f, action;
        float speed;
    } cases[] = {{true, false, 10}, {true, true, 10}, {false, true, 3}, {false, false, 1}};
    bool f = false, action = false;
    for (const auto& c : cases) {
        if (c.f != f) Key(eng::Key::F, c.f);
        if (c.action != action) Key(eng::Key::Space, c.action);
        f = c.f;
        action = c.action;
        world.Step(1);
        EXPECT_FLOAT_EQ(intro->playableDirector->Speed(), c.speed) << "F " << f << ", action " << action;
        EXPECT_EQ(intro->fastForward->ActiveSelf(), c.speed > 1) << "the mark shows only while sped up";
    }
}

TEST_F(IntroTest, ThirteenLinesInTheirSpeakersColours) {
    const auto& lines = IntroCutscene::Lines();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(IntroCutscene::SpeakerColour("Reporter:"), eng::Color(1, 1, 0, 1));
    EXPECT_EQ(IntroCutscene::SpeakerColour("Devevu:"), eng::Color(0, 1, 0, 1));
    EXPECT_EQ(IntroCutscene::SpeakerColour("Mum:"), eng::Color(1, 0, 0.8f, 1));
    EXPECT_EQ(IntroCutscene::SpeakerColour("Reporter: and Devevu:"), eng::Color(1, 1, 0, 1));
    // Every line is cued once by the timeline.
    auto timeline = eng::Timeline::Load("Timelines/Intro.timeline.json");
    ASSERT_NE(timeline, nullptr);
    std::vector<int> cued(lines.size(), 0);
    for (const auto& track : timeline->tracks)
        for (const auto& cue : track.cues)
            if (cue.name == "Subtitle" && std::holds_alternative<int>(cue.argument)) {
                const int n = std::get<int>(cue.argument);
                if (n >= 0 && n < static_cast<int>(cued.size())) ++cued[static_cast<size_t>(n)];
            }
    for (size_t i = 0; i < cued.size(); ++i) EXPECT_EQ(cued[i], 1) << "line " << i;
}

// The new duck's first minutes: the intro held at ten times, the guide's four Nest lessons, the
// gate's iris to Egg Island and her race with its lessons, by keys alone.
TEST_F(IntroTest, ANewDuckGoesFromTheIntroThroughTheNestLessonsToEggIslandAndTheGuidesRace) {
    SaveData::currentSaveProfile.name = "Puddle";
    SaveData::currentSaveProfile.overworldPosition = {-18, -17, 0};
    world.LoadScene("IntroCutscene");
    world.Step(2);
    ASSERT_NE(Intro(), nullptr);
    Key(eng::Key::F, true);
    ASSERT_TRUE(world.StepUntil([] { return Transition::isTransitioning; }, 60 * 8)) << "48 s at ten times";
    EXPECT_EQ(Transition::targetScene, "Overworld");
    Key(eng::Key::F, false);
    ASSERT_TRUE(Arrives("Overworld", 600));
    world.Step(2);
    OverworldVavo* duck = OverworldVavo::instance.Get();
    ASSERT_NE(duck, nullptr);
    EXPECT_EQ(duck->GetObject().Position().xy(), eng::Vec2(-18, -17)) << "the new duck wakes at home";
    EXPECT_FALSE(SaveData::currentSaveProfile.completedTutorial);

    // The guide's lessons, by the arrow keys and Space alone.
    auto at = [&] { return duck->GetObject().Position().xy(); };
    auto lesson = [&] { return BigDialogue::showing; };
    ASSERT_TRUE(world.StepUntil(lesson, 60 * 2)) << "she greets the duck";
    ASSERT_TRUE(ReadOn());
    ASSERT_TRUE(HoldUntil(eng::Key::RightArrow, lesson)) << "moving: over to her";
    ASSERT_TRUE(ReadOn());
    world.Step(20);
    Tap(eng::Key::Space);
    ASSERT_TRUE(world.StepUntil(lesson, 10)) << "talking: she answers";
    ASSERT_TRUE(ReadOn());
    const float column = at().x;
    ASSERT_TRUE(HoldUntil(eng::Key::UpArrow, [&] { return at().y >= -14; })) << "up to the coins";
    ASSERT_TRUE(HoldUntil(eng::Key::LeftArrow, [&] { return at().x <= column - 1; }));
    ASSERT_TRUE(HoldUntil(eng::Key::RightArrow, lesson)) << "three coins, the duck at " << at().x;
    ASSERT_TRUE(ReadOn());
    ASSERT_TRUE(HoldUntil(eng::Key::DownArrow, [&] { return at().y <= -15; }));
    ASSERT_TRUE(HoldUntil(eng::Key::RightArrow, lesson)) << "into the practice manhole";
    EXPECT_EQ(at(), eng::Vec2(4, -15)) << "out across the yard";
    ASSERT_TRUE(ReadOn());

    // Out along the road with the arrow keys to the garden gate.
    ASSERT_TRUE(HoldUntil(eng::Key::DownArrow, [&] { return at().y <= -17; }));
    const bool atGate = HoldUntil(
        eng::Key::RightArrow, [] { return TutorialTransition::isTransitioning; }, 60 * 40);
    ASSERT_TRUE(atGate) << "the duck at " << at().x << ", " << at().y;
    ASSERT_TRUE(world.StepUntil([] { return !TutorialTransition::isTransitioning; }, 60 * 7));
    EXPECT_TRUE(SaveData::currentSaveProfile.completedTutorial);
    EXPECT_EQ(duck->GetObject().Position().xy(), TutorialTransition::kLanding) << "on Egg Island";
    RaceTheGuide();
}

// The guide's first race from a new duck's overworld, without the Nest's lessons before it.
TEST_F(IntroTest, TheGuidesFirstRaceTeachesInThreeLessonsAndIsWonByKeys) {
    SaveData::currentSaveProfile.name = "Puddle";
    world.LoadScene("Overworld");
    world.Step(2);
    RaceTheGuide();
}

}  // namespace
