/*
 * Drives the static Transition interface one simulated frame at a time and checks what a scene
 * change leaves behind: the active scene, the stamped and saved profile, the time scale and the
 * overlay object. A request writes its choices to static fields, a Step brings up the overlay that
 * carries it out, and RunToEnd plays the wipe to its finish. Because the profile, the time scale
 * and those fields are shared, the cases that loop put back what the previous round changed. An
 * overlay pointer is good for one transition only, as the overlay removes itself afterwards.
 */
#include <gtest/gtest.h>

#include "TransitionFixture.h"
#include "core/util/CameraFinder.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"

using namespace transition_test;
using Type = Transition::Type;

TEST_F(TransitionTest, ChangesSceneStampsSavesAndUncovers) {
    Transition::ToScene("Race");
    EXPECT_TRUE(Transition::isTransitioning);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(world->ActiveSceneName(), "Race");
    EXPECT_EQ(SaveData::currentSaveProfile.timeLastPlayed, 220'000'000);
    EXPECT_TRUE(Saved());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    // The lookup waits one frame past the end of the transition, which gives the overlay's own
    // removal time to take effect.
    world.Step();
    EXPECT_EQ(world.Find("Transition"), nullptr) << "the overlay removes itself";
}

TEST_F(TransitionTest, RequestsDuringATransitionChangeNothing) {
    Transition::ToScene("Race", Type::spotlight, 1, {1, 2}, {3, 4});
    world.Step(10);
    // Ten frames in, the first wipe is still running, so both calls meet a busy Transition.
    // Target, type and spotlight position must all keep the first call's values; the position is
    // checked because {9, 9} could overwrite it even if the move itself were dropped.
    Transition::ToScene("Battle", Type::slider, 4);
    Transition::ToOverworldPosition({9, 9}, [] { FAIL() << "a dropped move must not run"; });
    EXPECT_EQ(Transition::targetScene, "Race");
    EXPECT_EQ(Transition::type, Type::spotlight);
    EXPECT_EQ(Transition::spotlightPositionOut, (eng::Vec2{3, 4}));
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(world->ActiveSceneName(), "Race");
}

TEST_F(TransitionTest, OverworldMoveIgnoresRequestsAndStillPlacesTheDuck) {
    auto* duck = world.Create("Vavo")->AddBehaviour<OverworldVavo>();
    duck->GetObject().SetPosition({2, 3, 0});
    int actions = 0;
    Transition::ToOverworldPosition({10, 20}, [&actions] { ++actions; });
    EXPECT_TRUE(duck->stopped);
    // The spotlight closes half a unit above the duck's position, so a duck at (2, 3) gives (2,
    // 3.5).
    EXPECT_EQ(Transition::spotlightPositionIn, (eng::Vec2{2, 3.5f}));
    world.Step(20);
    Transition::ToScene("Race");
    EXPECT_TRUE(Transition::toOverworldPosition);
    EXPECT_EQ(Transition::targetScene, "");
    // The result is left unchecked because the condition should not come true: the call is there
    // to play up to 90 frames, and it would stop early on a frame with slowed time for the next
    // line to report.
    world.StepUntil([] { return eng::Time::timeScale() < 1; }, 90);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1) << "an overworld move never stops time";
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(world->ActiveSceneName(), kHome);
    EXPECT_EQ(actions, 1);
    EXPECT_FLOAT_EQ(duck->GetObject().Position().x, 10);
    EXPECT_FLOAT_EQ(duck->GetObject().Position().y, 20);
    // The duck is held from the request until the move has ended, so a missing release would leave
    // it unable to go on after the wipe.
    EXPECT_FALSE(duck->stopped);
}

TEST_F(TransitionTest, ReloadOfTheLoadedSceneHasNoFadeAndNoPhone) {
    // With an objective set, the missing phone can't be put down to objective -1, which hides it
    // too; here the reason is that the target is already loaded.
    SaveData::currentSaveProfile.currentObjectiveID = 5;
    Transition::ToScene(kHome);
    world.Step();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(Overlay()->showPhone);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(world.Find("Music"), nullptr) << "no music fade was asked for";
    EXPECT_EQ(world->ActiveSceneName(), kHome);
}

TEST_F(TransitionTest, ToTitleScreenStampsButNeitherSavesNorStartsGameplay) {
    WebPortal::portalVersion = true;
    Transition::ToScene("Title Screen");
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(SaveData::currentSaveProfile.timeLastPlayed, 220'000'000);
    EXPECT_FALSE(Saved());
    // The list of calls keeps growing over both trips. It holds no start after the title screen
    // and exactly one after the race, so that one belongs to the race.
    EXPECT_EQ(std::count(fakes.portal->calls.begin(), fakes.portal->calls.end(), "GameplayStart"), 0);

    Transition::ToScene("Race");
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(std::count(fakes.portal->calls.begin(), fakes.portal->calls.end(), "GameplayStart"), 1);
}

TEST_F(TransitionTest, TalkingToThreeStoryNpcsSkipsTheSave) {
    for (auto [npc, saves] : {std::pair{121, false}, {127, false}, {141, false}, {120, true}, {-1, true}}) {
        // Emptying the store keeps rounds apart: otherwise the save made for 120 could still
        // satisfy the check for -1.
        prefs->DeleteAll();
        OverworldVavo::currentTalkingTarget = npc;
        Transition::ToScene("");
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(Saved(), saves) << "talking to " << npc;
    }
}

TEST_F(TransitionTest, TrainingsAndBattleStartTimeThemselves) {
    for (auto [scene, scale] :
         {std::pair{"Speed Beginner", 0.0f}, {"Swimming Pro", 0.0f}, {"Battle", 0.0f}, {"Race", 1.0f}}) {
        // The previous round may have left time stopped. Starting from 1 means a final 0 was set
        // by this transition: without the reset, the 0 left by "Speed Beginner" would make the
        // check on "Swimming Pro" prove nothing.
        world.SetTimeScale(1);
        Transition::ToScene(scene);
        ASSERT_TRUE(RunToEnd());
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), scale) << scene;
    }
    EXPECT_TRUE(Transition::IsTraining("Flying Pro"));
    EXPECT_FALSE(Transition::IsTraining("Race"));
}

TEST_F(TransitionTest, WipeWithoutALoadSavesAndRestartsTime) {
    // Starting at a quarter of normal speed shows that the transition sets the scale to 1 and
    // doesn't merely leave it alone.
    world.SetTimeScale(0.25f);
    Transition::ToScene("");
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(Saved());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(world->ActiveSceneName(), kHome);
}

TEST_F(TransitionTest, FirstOverworldLoadHoldsTheCoverForOneSecond) {
    SaveData::currentSaveProfile.completedTutorial = false;
    SaveData::currentSaveProfile.currentObjectiveID = 5;
    Transition::ToScene("Overworld");
    world.Step();
    EXPECT_FALSE(Overlay()->showPhone) << "no phone before the tutorial is done";
    // Time stops once the screen is covered, which marks the start of the hold that is measured
    // below.
    ASSERT_TRUE(world.StepUntil([] { return eng::Time::timeScale() == 0; }, 60));
    EXPECT_TRUE(Overlay()->loading->ActiveSelf());
    EXPECT_TRUE(world.Logged("first transition to overworld"));
    int frames = 0;
    // Counts the frames between the stop of time and the load. At 60 frames a second one second is
    // 60 frames, and 59 to 62 allows for the frames at either end. The time scale is 0 meanwhile,
    // so the hold can't be counted in scaled time. The limit of 200 ends the loop if the load
    // doesn't come.
    while (world->ActiveSceneName() != "Overworld" && frames < 200) {
        world.Step();
        ++frames;
    }
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 62);
    ASSERT_TRUE(RunToEnd());
}

TEST_F(TransitionTest, PhoneDecision) {
    // Each row gives a request and whether the phone should show. The first row is the plain yes,
    // with objective 0 still counting as one; the rows that expect no phone each change something:
    // objective -1, an unfinished tutorial, or a target that goes without it.
    struct Case {
        const char* target;
        int objective;
        bool tutorialDone;
        bool phone;
    } cases[] = {
        {"Race", 0, true, true},     {"Race", -1, true, false}, {"Race", 4, false, false},
        {"", 4, true, false},        {kHome, 4, true, false},   {"Prize", 4, true, false},
        {"Credits", 4, true, false}, {"Battle", 4, true, true}, {"Title Screen", 2, true, true},
    };
    for (const Case& c : cases) {
        // Going home first gives each row the same starting scene. Without it the second "Race"
        // row would ask for the scene the first had just loaded, and the phone would stay away for
        // that reason and not for objective -1.
        world.LoadScene(kHome);
        SaveData::currentSaveProfile.currentObjectiveID = c.objective;
        SaveData::currentSaveProfile.completedTutorial = c.tutorialDone;
        Transition::ToScene(c.target);
        world.Step();
        ASSERT_NE(Overlay(), nullptr);
        EXPECT_EQ(Overlay()->showPhone, c.phone) << c.target << " objective " << c.objective;
        ASSERT_TRUE(RunToEnd());
    }
}

TEST_F(TransitionTest, PhoneHoldsTheLoadUntilTheAnswerShowsAndTheUncoverUntilItIsGone) {
    SaveData::currentSaveProfile.currentObjectiveID = 1;
    Transition::ToScene("Race");
    world.Step();
    ASSERT_TRUE(Overlay()->showPhone);
    Phone* phone = Overlay()->phone.Get();
    ASSERT_NE(phone, nullptr);
    // The load is held until the phone reports readyToLoadScene, yet the phone hasn't finished by
    // then. The raw pointer is still used after the scene change because the overlay and its phone
    // outlive the old scene.
    ASSERT_TRUE(world.StepUntil([&] { return world->ActiveSceneName() == "Race"; }, 600));
    EXPECT_TRUE(phone->readyToLoadScene);
    EXPECT_FALSE(phone->finished);
    // A Ref turns false when its object is destroyed, which a raw pointer can't show, so it is
    // taken while the phone still exists.
    eng::Ref<Phone> shown = phone;
    ASSERT_TRUE(world.StepUntil([&] { return phone->finished; }, 1800));
    EXPECT_TRUE(Transition::isTransitioning) << "the uncover waits for the phone";
    ASSERT_TRUE(RunToEnd());
    world.Step();
    EXPECT_FALSE(shown) << "the phone goes with the overlay";
}

TEST_F(TransitionTest, UnregisteredSceneLogsUncoversAndRestoresTime) {
    // A load that fails must still run the second half of the wipe. Otherwise the screen would
    // stay covered, time would stay stopped and isTransitioning would turn away later requests.
    Transition::ToScene("No Such Scene");
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(world.Logged("No Such Scene"));
    EXPECT_EQ(world->ActiveSceneName(), kHome);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    Transition::ToScene("Race");
    EXPECT_TRUE(Transition::isTransitioning) << "later transitions still run";
}

TEST_F(TransitionTest, BlockedOverlayRemovesItselfAndBlocksEveryLaterOne) {
    Transition::blockAllTransitions = true;
    Transition::ToScene("Race");
    world.Step(120);
    EXPECT_EQ(world.Find("Transition"), nullptr);
    // The blocked overlay goes without clearing isTransitioning. As requests made during a
    // transition are dropped, this flag is what shuts out the later ones.
    EXPECT_TRUE(Transition::isTransitioning);
    EXPECT_EQ(world->ActiveSceneName(), kHome);
    EXPECT_FALSE(Saved());
}

TEST_F(TransitionTest, SliderPoses) {
    SaveData::currentSaveProfile.currentObjectiveID = -1;  // no phone
    Transition::ToScene("Race", Type::slider, 1);
    world.Step(2);  // the start frame, then the routine's first frame
    auto* slider = Overlay()->slider->Get<eng::RectTransform>();
    world.Step(29);
    // At speed 1 the cover takes 60 frames. One routine frame plus 29 more makes 30, so the slider
    // should be halfway from 2600 to 0, at 1300. The tolerance is one frame of travel, about 43,
    // plus 1.
    EXPECT_NEAR(slider->anchoredPosition.x, 2600 - 2600 * 30 / 60.0f, 2600 / 60.0f + 1);
    ASSERT_TRUE(world.StepUntil([] { return eng::Time::timeScale() == 0; }, 60));
    EXPECT_FLOAT_EQ(slider->anchoredPosition.x, 0);
    world.StepUntil([&] { return slider->anchoredPosition.x < -1000; }, 60);
    EXPECT_LT(slider->anchoredPosition.x, -1000) << "leaves to the left";
}

TEST_F(TransitionTest, CreditsGetTheHeartAndItsCurve) {
    Transition::ToScene("Credits", Type::spotlight, 0.5f);
    world.Step();
    TransitionOverlay* overlay = Overlay();
    EXPECT_EQ(overlay->spotlightStencil->sprite, overlay->heartStencil);
    EXPECT_TRUE(overlay->spotlight->ActiveSelf());
    EXPECT_FALSE(overlay->slider->ActiveSelf());
    world.Step(61);  // p = 0.5 after 60 frames of covering at speed 0.5
    float e = overlay->heartWipeAnimationCurve.Evaluate(0.5f);
    // The scale runs from 100 at e = 0 down to 1 at e = 1, so e = 0.6 gives 40.6. The max keeps it
    // at 1 should the curve rise above 1.
    EXPECT_NEAR(overlay->spotlight->LocalScale().x, std::max(1.0f, 100 - 99 * e), 2);
    EXPECT_GT(e, 0.6f) << "the heart closes fast, then slows down";
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(world->ActiveSceneName(), "Credits");
}

TEST_F(TransitionTest, ShiftWipeShowsPicturesAndShiftLeftShowsNothing) {
    Transition::ToScene("Race", Type::shiftRight, 1);
    // The second frame matters: the picture is checked only after the routine has had a frame to
    // run.
    world.Step(2);
    TransitionOverlay* overlay = Overlay();
    ASSERT_NE(overlay->screenshot->texture, nullptr);
    EXPECT_EQ(overlay->screenshot->texture->Height(), 1080);
    // The picture has a fixed height of 1080 and takes its width from the overlay, so it follows
    // the shape of the screen.
    EXPECT_EQ(overlay->screenshot->texture->Width(), overlay->Width());
    ASSERT_TRUE(RunToEnd());

    Transition::ToScene("Battle", Type::shiftLeft, 4);
    world.Step();
    // The first overlay has removed itself by now, so the old pointer must not be used. With
    // shiftLeft none of the three parts is switched on, yet the scene still changes.
    overlay = Overlay();
    for (eng::ObjectRef* part : {&overlay->slider, &overlay->spotlight, &overlay->shift})
        EXPECT_FALSE((*part)->ActiveSelf());
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(world->ActiveSceneName(), "Battle");
}

namespace {
// The delayed form of ToScene returns a routine, which does nothing until a behaviour runs it,
// hence this small caller.
class DelayedCaller : public eng::Behaviour {
  public:
    void Start() override { StartRoutine(Transition::ToScene("Race", 2)); }
};
}  // namespace

TEST_F(TransitionTest, DelayedRequestWaitsRealTime) {
    world.Create("Caller")->AddBehaviour<DelayedCaller>();
    world.SetTimeScale(0);
    // The delay of 2 seconds is 120 frames. After 110 the request must still be waiting, and after
    // 125 it must have started. With the time scale at 0, a delay counted in scaled time would not
    // end.
    world.Step(110);
    EXPECT_FALSE(Transition::isTransitioning);
    world.Step(15);
    EXPECT_TRUE(Transition::isTransitioning);
    EXPECT_EQ(Transition::type, Type::slider);
    EXPECT_FLOAT_EQ(Transition::speed, 4);
}

TEST_F(TransitionTest, PortalAdvertHoldsTheLoadWithTheSoundOff) {
    auto& audio = eng::AudioSystem::AddTo(world.GetEngine());
    WebPortal::portalVersion = true;
    fakes.portal->adsBlocked = false;
    SaveData::currentSaveProfile.currentObjectiveID = -1;  // no phone
    Transition::ToScene("Race");
    // musicBlock turning true is the sign that the advert has begun. The 30 frames after it give a
    // load that didn't wait the chance to show itself.
    ASSERT_TRUE(world.StepUntil([] { return WebPortal::musicBlock; }, 120));
    world.Step(30);
    EXPECT_EQ(world->ActiveSceneName(), kHome) << "no load while the advert runs";
    EXPECT_FLOAT_EQ(audio.MasterVolume(), 0);
    // Ending the break by hand releases the load; the volume must then come back from 0 to 1.
    fakes.portal->EndBreak();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(world->ActiveSceneName(), "Race");
    EXPECT_FLOAT_EQ(audio.MasterVolume(), 1);
    EXPECT_EQ(std::count(fakes.portal->calls.begin(), fakes.portal->calls.end(), "GameplayStop"), 0)
        << "play was never reported started";
}
