// The sequence tweener: start and end values, orders and modes, pausing, real time and hand-offs.
#include "core/tween/MultiAnimate.h"

#include "core/SoundWorld.h"
#include "engine/render/SpriteRenderer.h"

namespace {
using MA = MultiAnimate;
using Prop = MA::Property;

class MultiAnimateTest : public SoundWorld {
  protected:
    // The object is placed before the tweener is added, since the tweener snapshots it when made.
    MA* Make(eng::Vec3 position = {}, eng::Vec3 scale = {1, 1, 1},
             MA::AniEvent event = MA::AniEvent::onLoad) {
        // Each call makes a new panel and points object at it, so X() follows the latest one. With
        // the default event the tween starts on the next world step.
        object = world.Create("Panel");
        object->SetLocalPosition(position);
        object->SetLocalScale(scale);
        auto* tween = object->AddBehaviour<MA>();
        tween->animateOnEvent = event;
        return tween;
    }
    // Builds a step that is relative unless the caller changes valueType: value is one end, set
    // says which, and the object's current value supplies the other.
    static MA::AnimationSequence Step(Prop property, float value, MA::Position set, float duration = 1) {
        MA::AnimationSequence step;
        step.propertyToAnimate = property;
        step.property = value;
        step.propertyToSet = set;
        step.duration = duration;
        return step;
    }
    static MA::AnimationSequence Action(std::function<void()> call) {
        MA::AnimationSequence step;
        // An action step has no property to move. It calls its listeners and gives way to the next
        // step.
        step.type = MA::Type::action;
        step.action.AddListener(std::move(call));
        return step;
    }
    float X() const { return object->LocalPosition().x; }

    eng::Object* object = nullptr;
    static constexpr float kDt = eng::TestWorld::kFrame;
};
}  // namespace

TEST_F(MultiAnimateTest, RelativeStepTweensBetweenTheGivenAndTheCurrentValue) {
    struct Case {
        MA::Position set;
        float firstFrame, last;
    };
    // From x = 2 with 5 as the end, the first frame adds 3 * kDt. With 5 as the start, the object
    // jumps to 5 and runs back to its own 2.
    for (Case c : {Case{MA::Position::end, 2 + 3 * kDt, 5}, Case{MA::Position::start, 5 - 3 * kDt, 2}}) {
        MA* tween = Make({2, 0, 0});
        tween->animations = {Step(Prop::xAxis, 5, c.set)};
        world.Step();
        EXPECT_NEAR(X(), c.firstFrame, 1e-4);
        EXPECT_TRUE(tween->isPlaying);
        // A little more than the one-second duration, so the step has ended and cleared isPlaying.
        world.StepSeconds(1.1f);
        EXPECT_NEAR(X(), c.last, 1e-4);
        EXPECT_FALSE(tween->isPlaying);
    }
}

TEST_F(MultiAnimateTest, AbsoluteStepIgnoresTheObjectAndEasesAlongItsCurve) {
    MA* tween = Make({7, 0, 0});
    // The relative value of 0 must have no effect once the type is absolute, where startValue and
    // endValue supply both ends.
    auto step = Step(Prop::yAxis, 0, MA::Position::end, 0.5f);
    step.valueType = MA::ValueType::absolute;
    step.startValue = 10;
    step.endValue = 20;
    step.animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    tween->animations = {step};
    world.Step(15);  // half way: an ease in and out crosses the middle there
    EXPECT_NEAR(object->LocalPosition().y, 15, 1e-3);
    EXPECT_EQ(X(), 7);
    world.Step(20);
    EXPECT_NEAR(object->LocalPosition().y, 20, 1e-4);
}

TEST_F(MultiAnimateTest, ScaleStepReadsTheMeanAndWritesEveryAxis) {
    MA* tween = Make({}, {2, 4, 1});
    tween->animations = {Step(Prop::scale, 10, MA::Position::start, 0.25f)};
    world.StepSeconds(0.5f);
    eng::Vec3 s = object->LocalScale();
    // The current scale is read as the mean of x and y, (2 + 4) / 2 = 3, with z left out. The step
    // starts at 10 and ends at 3, and z is written as well although it was 1.
    EXPECT_NEAR(s.x, 3, 1e-4);
    EXPECT_NEAR(s.y, 3, 1e-4);
    EXPECT_NEAR(s.z, 3, 1e-4);
}

TEST_F(MultiAnimateTest, SpriteOpacityStepFadesTheFirstSpriteInChildren) {
    MA* tween = Make();
    // The sprite is added to a child after the tweener was made, so it has to be looked up when
    // the step runs.
    auto* child = world.Create("Art", object);
    auto* sprite = child->AddBehaviour<eng::SpriteRenderer>();
    tween->animations = {Step(Prop::spriteOpacity, 0, MA::Position::end, 0.5f)};
    world.StepSeconds(0.25f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.02f);
    world.StepSeconds(0.5f);
    EXPECT_NEAR(sprite->color.a, 0, 1e-4);
}

TEST_F(MultiAnimateTest, ActionStepFiresOnceAndHandsOverInTheSameFrame) {
    MA* tween = Make();
    int fired = 0;
    tween->animations = {Action([&] { ++fired; }), Step(Prop::xAxis, 1, MA::Position::end)};
    world.Step();
    EXPECT_EQ(fired, 1);
    // The action takes no time, so the slide after it already gets this frame's progress: one kDt
    // of the way to 1.
    EXPECT_NEAR(X(), kDt, 1e-5);
    EXPECT_EQ(tween->currentAnimation, 1);
    // The next step took over without a delay, so no step reads as playing.
    EXPECT_FALSE(tween->isPlaying);
    world.StepSeconds(2);
    EXPECT_EQ(fired, 1);
    // After the last step the index equals the number of steps, one past the last valid one.
    EXPECT_EQ(tween->currentAnimation, 2);
}

TEST_F(MultiAnimateTest, PlayByIdOrNameSwitchesToSingleOrder) {
    // No start event, so whatever moves below was started by a Play call.
    MA* tween = Make({}, {1, 1, 1}, MA::AniEvent::none);
    auto a = Step(Prop::xAxis, 1, MA::Position::end, 0.1f);
    a.name = "Slide";
    auto b = Step(Prop::yAxis, 1, MA::Position::end, 0.1f);
    // Two steps share the name on purpose, since playing by name must start every match.
    b.name = "Slide";
    auto c = Step(Prop::rotation, 90, MA::Position::end, 0.1f);
    tween->animations = {a, b, c};
    world.Step();

    // The valid IDs here are 0 to 2. An unknown ID or name logs a line and moves nothing.
    tween->Play(3, false);
    EXPECT_TRUE(world.Logged("The animation with ID 3 does not exist!"));
    tween->Play("Missing", false);
    EXPECT_TRUE(world.Logged("Could not find aniamtion with name Missing"));
    world.StepSeconds(0.3f);
    EXPECT_EQ(object->LocalPosition(), eng::Vec3(0, 0, 0));
    // The order has changed to single even though both calls failed to find a step.
    EXPECT_EQ(tween->playOrder, MA::PlayOrder::single);

    tween->Play("Slide", false);
    world.StepSeconds(0.3f);
    EXPECT_NEAR(X(), 1, 1e-4);
    EXPECT_NEAR(object->LocalPosition().y, 1, 1e-4);
    // The rotation step has no name and follows the other two in the list. It stays still because
    // single order does not go on to the next step.
    EXPECT_EQ(object->LocalRotation(), 0);

    tween->Play(true);  // single order: only the current step, and no hand-off
    world.StepSeconds(0.3f);
    EXPECT_EQ(tween->currentAnimation, 0);
    EXPECT_EQ(object->LocalRotation(), 0);
}

TEST_F(MultiAnimateTest, AllAtOnceLoopRepeatsEachStepForeverAndNeverStops) {
    MA* tween = Make();
    tween->playOrder = MA::PlayOrder::allAtOnce;
    tween->playMode = MA::PlayMode::loop;
    // This action would hide the object if the run ever counted as finished, so the check that the
    // object is still active proves that looping steps do not trigger it.
    tween->sequentialStopAction = MA::StopAction::setInactive;
    tween->animations = {Step(Prop::xAxis, 1, MA::Position::end, 0.5f),
                         Step(Prop::yAxis, 2, MA::Position::end, 0.25f)};
    float highest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        world.Step();
        // The peak is gathered over all the frames, because a loop may be anywhere in its course
        // when the test looks.
        highest = std::max(highest, X());
        EXPECT_LE(object->LocalPosition().y, 2 + 1e-4);
    }
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_GT(highest, 0.99f);
    EXPECT_LT(X(), 1.01f);
    float before = X();
    // Ten frames are a third of the half-second loop. A whole number of loops would bring x back
    // to the same place and prove nothing.
    world.Step(10);
    EXPECT_NE(X(), before);  // still moving after three seconds
}

TEST_F(MultiAnimateTest, PauseDoesNotHoldTheDelayButHoldsTheTween) {
    MA* tween = Make();
    auto step = Step(Prop::xAxis, 1, MA::Position::end, 0.5f);
    step.delay = 0.5f;
    step.playSoundEffect = true;
    step.soundEffect.name = "Menu Whoosh 2";
    tween->animations = {step};
    world.Step();
    tween->Pause();
    world.StepSeconds(0.6f);
    // The step's sound plays when its delay ends, so hearing it once shows that the delay ran out
    // during the pause. The tween behind it has started but is held at 0.
    EXPECT_EQ(Plays("Menu Whoosh 2").size(), 1u);
    EXPECT_TRUE(tween->isPlaying);
    EXPECT_EQ(X(), 0);
    tween->Unpause();
    world.StepSeconds(0.25f);
    // A quarter second of a half-second step is half the way, so none of the paused time was
    // counted.
    EXPECT_NEAR(X(), 0.5f, 0.05f);
}

TEST_F(MultiAnimateTest, RealTimeSequencesPlayWhilePausedAndOthersStandStill) {
    for (bool real : {true, false}) {
        MA* tween = Make();
        tween->ignoreTimeScale = real;
        auto step = Step(Prop::xAxis, 1, MA::Position::end, 0.5f);
        step.delay = 0.2f;
        tween->animations = {step};
        // Time stops before the first step, so the delay as well as the tween must run on real
        // time: 0.2 + 0.5 seconds fits within the one second given. With game time not even the
        // delay passes.
        world.SetTimeScale(0);
        world.StepSeconds(1);
        EXPECT_NEAR(X(), real ? 1 : 0, 1e-4) << real;
        // The next round uses the same world and needs the clock running again.
        world.SetTimeScale(1);
    }
}

TEST_F(MultiAnimateTest, StopRestoresTheStartStateAndLeavesIsPlayingSet) {
    MA* tween = Make({3, 4, 0}, {2, 2, 1});
    object->SetRotation(30);
    tween->Awake();  // take the snapshot again with the rotation
    tween->animations = {Step(Prop::xAxis, 10, MA::Position::end),
                         Step(Prop::rotation, 0, MA::Position::end)};
    world.StepSeconds(0.5f);
    // No step touches the scale, so finding it restored shows that Stop puts back the whole
    // snapshot and not just the properties that were being animated.
    object->SetLocalScale({5, 5, 5});
    tween->Stop();
    EXPECT_EQ(object->LocalPosition(), eng::Vec3(3, 4, 0));
    EXPECT_EQ(object->LocalScale(), eng::Vec3(2, 2, 1));
    EXPECT_NEAR(object->Rotation(), 30, 1e-4);
    // After Stop, isPlaying does not tell whether anything still runs. The unchanged x one second
    // later does.
    EXPECT_TRUE(tween->isPlaying);
    world.StepSeconds(1);
    EXPECT_EQ(X(), 3);
}

TEST_F(MultiAnimateTest, SequentialRunEndsWithItsStopAction) {
    struct Case {
        MA::StopAction action;
        bool destroyed, active, enabled;
    };
    for (Case c :
         {Case{MA::StopAction::none, false, true, true}, Case{MA::StopAction::destroy, true, true, true},
          Case{MA::StopAction::setInactive, false, false, true},
          Case{MA::StopAction::disable, false, true, false}}) {
        MA* tween = Make();
        tween->sequentialStopAction = c.action;
        tween->animations = {Step(Prop::xAxis, 1, MA::Position::end, 0.1f),
                             Step(Prop::yAxis, 1, MA::Position::end, 0.1f)};
        // The reference gives null for a destroyed object. The raw object pointer must not be used
        // in that case, which is why the loop moves on before the remaining checks.
        eng::ObjectRef ref = object;
        world.StepSeconds(0.5f);
        ASSERT_EQ(ref.Get() == nullptr, c.destroyed) << int(c.action);
        if (c.destroyed) continue;
        // The second step must have run in full before the stop action, so the action belongs to
        // the end of the sequence and not to each step.
        EXPECT_NEAR(object->LocalPosition().y, 1, 1e-4);
        EXPECT_EQ(object->ActiveSelf(), c.active);
        EXPECT_EQ(tween->Enabled(), c.enabled);
    }
}

TEST_F(MultiAnimateTest, SequentialLoopStartsOverFromTheStartState) {
    MA* tween = Make({1, 0, 0});
    tween->playMode = MA::PlayMode::loop;
    tween->animations = {Step(Prop::xAxis, 2, MA::Position::end, 0.5f),
                         Step(Prop::yAxis, 3, MA::Position::end, 0.5f)};
    world.StepSeconds(0.9f);
    EXPECT_NEAR(X(), 2, 1e-4);
    // At 0.9 seconds the second step has had 0.4 of its 0.5 seconds, so y is about 3 * 0.8 = 2.4.
    EXPECT_GT(object->LocalPosition().y, 1);
    world.StepSeconds(0.2f);  // past the end: back at the start and sliding again
    // Starting over puts x back to 1 and y to 0. A tenth of a second into the first step, x is
    // about 1.2.
    EXPECT_LT(X(), 1.5f);
    EXPECT_LT(object->LocalPosition().y, 1e-4);
    EXPECT_EQ(tween->currentAnimation, 0);
}

TEST_F(MultiAnimateTest, HandOffToAnInactiveObjectStopsWithALogLine) {
    MA* tween = Make();
    tween->animations = {Action([&] { object->SetActive(false); }), Step(Prop::xAxis, 1, MA::Position::end)};
    world.Step();
    // The number in the message is the index of the step that could not start, not of the action
    // that switched the object off.
    EXPECT_TRUE(world.Logged("Couldn't start the next animation because the object is inactive at step 1"));
    EXPECT_EQ(X(), 0);
}

TEST_F(MultiAnimateTest, OnEnableSequenceRestartsEachTimeAndResetsWhenDisabled) {
    MA* tween = Make({}, {1, 1, 1}, MA::AniEvent::onEnable);
    tween->animations = {Step(Prop::xAxis, 4, MA::Position::end, 0.5f)};
    tween->Play(true);  // added in the same frame, so this call stands in for the first enable
    world.StepSeconds(0.25f);
    object->SetActive(false);
    // Disabling puts the object back to its start state at once, without waiting for another
    // frame.
    EXPECT_EQ(X(), 0);
    object->SetActive(true);
    world.StepSeconds(0.6f);
    // The second run gets its full half second. Had it resumed half way or not restarted, the
    // reset x would not show that a whole run from 0 reaches 4.
    EXPECT_NEAR(X(), 4, 1e-4);
}

TEST_F(MultiAnimateTest, MenuVariantWhooshesAsEachStepStarts) {
    eng::Object* menu = world.Create("Menu");
    auto* tween = menu->AddBehaviour<MenuAnimate>();
    auto step = Step(Prop::xAxis, 1, MA::Position::end, 0.1f);
    // The delay separates the two sounds: the menu's whoosh comes as the step starts, the step's
    // own sound after the delay.
    step.delay = 0.1f;
    step.playSoundEffect = true;
    step.soundEffect.name = "Menu Whoosh 3";
    tween->animations = {step, Step(Prop::yAxis, 1, MA::Position::end, 0.1f),
                         Step(Prop::xAxis, 0, MA::Position::end, 0.1f)};
    world.Step();
    EXPECT_EQ(Plays("Menu Whoosh 1").size(), 1u);
    EXPECT_TRUE(Plays("Menu Whoosh 3").empty());
    world.StepSeconds(1);
    // One whoosh for each of the three steps, while the sound set on the first step plays just
    // once.
    EXPECT_EQ(Plays("Menu Whoosh 1").size(), 3u);
    EXPECT_EQ(Plays("Menu Whoosh 3").size(), 1u);
}
