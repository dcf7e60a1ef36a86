// The per-frame tween: modes, rewinding, delays, pausing and channel set-up.
#include "core/tween/Animate.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

namespace {
class AnimateTest : public ::testing::Test {
  protected:
    // The tween starts by itself and moves x from 0 to 10. Speed is progress per second, so a
    // speed of 2 takes half a second. Each call points object, and with it X(), at the newest
    // banner.
    Animate* Make(Animate::PlayModes mode, float speed) {
        object = world.Create("Banner");
        auto* tween = object->AddBehaviour<Animate>();
        tween->playMode = mode;
        tween->speed = speed;
        tween->animateOnEvent = Animate::Events::onLoad;
        tween->animateXAxis = true;
        tween->XPosition = 10;
        return tween;
    }
    float X() const { return object->LocalPosition().x; }

    eng::TestWorld world;
    eng::Object* object = nullptr;
};
}  // namespace

TEST_F(AnimateTest, OnceModeHoldsAtTheEndAndRewindRunsBackToTheStart) {
    Animate* tween = Make(Animate::PlayModes::once, 2);
    world.StepSeconds(0.25f);
    // A quarter second at speed 2 is half the way, x = 5. The tolerance covers one frame of
    // movement, 20 * kFrame.
    EXPECT_NEAR(X(), 5, 0.4f);
    world.StepSeconds(0.3f);
    EXPECT_EQ(tween->i, 1);
    EXPECT_TRUE(tween->IsAtEnd());
    // Reaching the end in once mode does not clear playing, so IsAtEnd() is what tells that the
    // tween has arrived.
    EXPECT_TRUE(tween->playing);
    EXPECT_EQ(X(), 10);

    tween->Rewind();
    world.StepSeconds(0.6f);
    EXPECT_TRUE(tween->IsAtStart());
    EXPECT_EQ(tween->i, 0);
    EXPECT_EQ(X(), 0);
}

TEST_F(AnimateTest, BounceAndLoopModesKeepGoing) {
    Animate* bounce = Make(Animate::PlayModes::bounce, 1);
    world.StepSeconds(1.1f);
    // After 1.1 seconds the progress has passed 1 by 0.1 and is turned back to 0.9, with the speed
    // negated. One second later it has turned at 0 in the same way and stands at 0.1.
    EXPECT_LT(bounce->speed, 0);
    EXPECT_NEAR(bounce->i, 0.9f, 0.04f);
    world.StepSeconds(1.0f);
    EXPECT_GT(bounce->speed, 0);
    EXPECT_NEAR(bounce->i, 0.1f, 0.04f);

    Animate* loop = Make(Animate::PlayModes::loop, 1);
    world.StepSeconds(1.25f);
    // Loop mode wraps instead of turning: 1.25 becomes 0.25 and the speed keeps its sign.
    EXPECT_NEAR(loop->i, 0.25f, 0.04f);
}

TEST_F(AnimateTest, DelayIsUsedUpOnceAndReplayDoesNotWaitAgain) {
    Animate* tween = Make(Animate::PlayModes::once, 4);
    tween->delay = 1;
    world.StepSeconds(0.9f);
    EXPECT_EQ(tween->i, 0);
    // In all 1.4 seconds have passed. The 0.4 left after the delay would give 0.4 * 4 = 1.6, which
    // once mode holds at 1.
    world.StepSeconds(0.5f);
    EXPECT_EQ(tween->i, 1);
    tween->Replay(false);
    // One frame is enough to tell: a second wait of one second would leave the progress at 0.
    world.Step();
    EXPECT_GT(tween->i, 0);
    tween->Replay(true);  // already playing: left alone
    EXPECT_GT(tween->i, 0);
}

TEST_F(AnimateTest, StopWithTimeScaleHoldsAPlayingTweenAtItsStart) {
    for (bool real : {false, true}) {
        Animate* tween = Make(Animate::PlayModes::loop, 0.5f);
        tween->stopWithTimeScale = true;
        tween->ignoreTimeScale = real;
        world.StepSeconds(0.5f);
        EXPECT_GT(tween->i, 0.2f);
        world.SetTimeScale(0);
        world.StepSeconds(0.5f);
        // While time stands still the tween is put back to its start. With ignoreTimeScale the
        // clock still adds a frame of progress, so up to 0.5 * kFrame is allowed.
        EXPECT_LE(tween->i, 0.5f * eng::TestWorld::kFrame + 1e-6) << real;
        world.SetTimeScale(1);
        world.StepSeconds(0.5f);
        EXPECT_GT(tween->i, 0.2f);
    }
}

TEST_F(AnimateTest, GoToFrameKeepsTheRemainderWithItsSign) {
    Animate* tween = Make(Animate::PlayModes::once, 1);
    tween->GoToFrame(2.25f);
    EXPECT_FLOAT_EQ(tween->i, 0.25f);
    // The remainder keeps the sign of its input, as fmod does. Rounding down instead would turn
    // -0.25 into 0.75.
    tween->GoToFrame(-0.25f);
    EXPECT_FLOAT_EQ(tween->i, -0.25f);
    world.Step();  // once mode brings a negative progress back to 0
    EXPECT_EQ(tween->i, 0);
}

TEST_F(AnimateTest, ChannelsTakeTheirEndsWhenTheyFirstRun) {
    object = world.Create("Sign");
    object->SetLocalPosition({1, 2, 0});
    // The x and y scales differ so that the end scale shows which of them was read.
    object->SetLocalScale({3, 2, 1});
    object->SetLocalRotation(45);
    auto* sprite = object->AddBehaviour<eng::SpriteRenderer>();
    auto* tween = object->AddBehaviour<Animate>();
    tween->animateYAxis = true;
    tween->yPosition = 6;  // end: the object stays at 2 until the tween moves
    tween->animateScale = true;
    tween->scaleToSet = Animate::Positions::start;
    tween->scale = 0.5f;  // start: the object jumps to it at once
    tween->animateAlpha = true;
    tween->alphaToSet = Animate::Positions::start;
    tween->alpha = 0.2f;
    // The override wins over alpha: the channel starts at 0.4, not 0.2, and ends at the sprite's
    // own alpha of 1.
    tween->overrideStartAlpha = 0.4f;
    world.Step();
    EXPECT_EQ(tween->startY, 2);
    EXPECT_EQ(tween->endY, 6);
    EXPECT_EQ(tween->startScale, 0.5f);
    EXPECT_EQ(tween->endScale, 2);  // from the y scale
    EXPECT_EQ(object->LocalScale(), eng::Vec3(0.5f, 0.5f, 1));
    EXPECT_EQ(tween->startAlpha, 0.4f);
    EXPECT_EQ(tween->endAlpha, 1);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.4f);  // not playing: every frame writes the start
    EXPECT_EQ(object->LocalRotation(), 45);  // rotation channel off
    EXPECT_EQ(object->LocalPosition().x, 1);
}

TEST_F(AnimateTest, OnceModeCanDisableItselfOnCompletion) {
    Animate* tween = Make(Animate::PlayModes::once, 2);
    tween->disableUponCompletion = true;
    world.StepSeconds(0.6f);
    EXPECT_FALSE(tween->Enabled());
    // The last position is written before the behaviour switches itself off, so the object does
    // not stop a frame short of 10.
    EXPECT_EQ(X(), 10);
}
