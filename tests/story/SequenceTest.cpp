// Scripted overworld sequences on a bare drawn duck: walk legs and their timing, a diagonal leg
// that still arrives, repeats, a stop that replays the action, and the end of a one-line script.
#include <gtest/gtest.h>

#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "looks/VavoRig.h"
#include "story/CinematicSliderBars.h"
#include "story/NPC.h"
#include "story/OverworldAnimation.h"

namespace {
using Type = OverworldAnimationSequence::ActionType;
using Action = OverworldAnimationSequence::Action;
using Dir = VavoGraphics::Direction;

// The target is a point in the world, not an offset: after (3, 1), a run to (5, -1) goes 2 right
// and 2 down.
Action RunTo(float x, float y) {
    Action a;
    a.actionType = Type::run;
    a.targetPosition = {x, y};
    return a;
}
Action Wait(float seconds) {
    Action a;
    a.actionType = Type::wait;
    a.waitTime = seconds;
    return a;
}
// For a repeat, n is the number of jumps back and not the number of plays, so 2 means three plays
// in all. Zero means it never stops.
Action Of(Type type, int n = 0) {
    Action a;
    a.actionType = type;
    a.timesRepeated = n;
    return a;
}

class SequenceTest : public ::testing::Test {
  protected:
    // Sequences touch static state, so it is reset before as well as after each test.
    void SetUp() override { eng::StateResets::ResetAll(); }
    void TearDown() override { eng::StateResets::ResetAll(); }

    OverworldAnimation* Actor(std::vector<Action> actions, bool wait = true) {
        auto script = std::make_shared<OverworldAnimationSequence>();
        script->sequence = std::move(actions);
        eng::Object* o = world.Create("Actor");
        // The object stays inactive while it is put together, so that nothing starts before the
        // script and the wait flag are in place. Switching it on and stepping one frame then
        // starts it complete.
        o->SetActive(false);
        VavoGraphics* g = vavo::CreateRig(world.GetEngine(), o);
        // Facing east from the start means that a first leg to the east needs no turn and runs at
        // full speed.
        g->ChangeDirection(Dir::east);
        npc = o->AddBehaviour<NPC>();
        npc->id = 7;
        auto* a = o->AddBehaviour<OverworldAnimation>();
        a->waitToBeginAnimation = wait;
        a->animationSequence = script;
        o->SetActive(true);
        world.Step();
        return a;
    }
    // Seconds until the action index moves past `index`.
    float SecondsUntilPast(OverworldAnimation* a, int index, float limit) {
        float t = 0;
        while (a->currentAction <= index && t < limit) {
            world.Step();
            t += eng::TestWorld::kFrame;
        }
        return t;
    }
    eng::TestWorld world;
    NPC* npc = nullptr;
};

TEST_F(SequenceTest, TwoLegsAndADiagonalArriveInTime) {
    OverworldAnimation* a = Actor({RunTo(3, 0), RunTo(3, 1), RunTo(5, -1), Wait(10)});
    a->Play();
    EXPECT_FALSE(npc->interactable) << "no talking while it acts";
    EXPECT_NEAR(SecondsUntilPast(a, 0, 5), 1.5f, 0.1f) << "3 units east at 2 a second";
    EXPECT_EQ(a->GetObject().Position().x, 3) << "placed exactly on the target";
    EXPECT_NEAR(SecondsUntilPast(a, 1, 5), 1.0f, 0.1f) << "the turn north halves the speed";
    // Down and right: it turns south once and is slowed once, 2.83 units at 1 a second.
    const float diagonal = SecondsUntilPast(a, 2, 10);
    // From (3, 1) to (5, -1) is 2.83 units, which takes 2.83 seconds at 1 a second. If the speed
    // were halved again at this second turn, the leg would take about 5.7.
    EXPECT_LT(diagonal, 3.1f) << "a diagonal leg arrives";
    EXPECT_GT(diagonal, 2.6f);
    EXPECT_EQ(a->GetObject().Position().xy(), eng::Vec2(5, -1));
    EXPECT_EQ(a->vavoGraphics->direction, Dir::south);
}

TEST_F(SequenceTest, RepeatsShareOneCounter) {
    // Three actions then repeat 2: they play three times; the later repeat finds the count used.
    OverworldAnimation* a = Actor({Wait(0.1f), Wait(0.1f), Wait(0.1f), Of(Type::repeat, 2), Wait(0.1f),
                                   Of(Type::repeat, 2), Wait(0.1f)});
    int firstWaits = 0;
    a->Play();
    // The script needs about 1.1 seconds: three plays of three waits, then two single waits, each
    // of 0.1. The frame limit only keeps a script that loops for ever from hanging the test.
    for (int f = 0; f < 600 && !a->ended(); ++f) {
        const int before = a->currentAction;
        world.Step();
        // Counts returns to the first action. The first play is not counted, because Play has
        // already put the index at 0 before the loop begins.
        if (a->currentAction == 0 && before != 0) ++firstWaits;
    }
    EXPECT_TRUE(a->ended());
    EXPECT_EQ(firstWaits, 2) << "two jumps back: three plays of the first actions";
    // Had each repeat its own count, the second one would jump back to the start as well. It finds
    // 2 of 2 already used and lets the script go on.
    EXPECT_EQ(a->currentTimesRepeated, 2);
    EXPECT_TRUE(npc->interactable) << "free to talk once it has run through";
}

TEST_F(SequenceTest, RepeatZeroLoopsForEver) {
    OverworldAnimation* a = Actor({Wait(0.05f), Of(Type::repeat, 0)});
    a->Play();
    // Three seconds is many times the 0.05 of one round, so a script that stopped after a few
    // rounds would have ended by now.
    world.StepSeconds(3);
    EXPECT_FALSE(a->ended());
    EXPECT_FALSE(npc->interactable);
}

TEST_F(SequenceTest, StopReplaysTheInterruptedWaitFromItsStart) {
    OverworldAnimation* a = Actor({Wait(1), Wait(5)});
    a->Play();
    // The wait is broken off with 0.2 seconds to go. Resuming would take just that long, while the
    // full second measured below shows that it starts over.
    world.StepSeconds(0.8f);
    a->Stop();
    // At -1 the next action is number 0, which is how PlayNextAction comes to replay the one that
    // was interrupted.
    EXPECT_EQ(a->currentAction, -1);
    a->PlayNextAction();
    EXPECT_NEAR(SecondsUntilPast(a, 0, 3), 1.0f, 0.1f) << "the full wait again";
    a->Play();
    EXPECT_EQ(a->currentAction, 1) << "Play does nothing once started";
}

TEST_F(SequenceTest, ASayLineEndsTheScriptHalfASecondLater) {
    Action say;
    say.actionType = Type::say;
    say.text = "Over here!";
    say.speakTime = 1;
    OverworldAnimation* a = Actor({say});
    int ran = 0;
    a->postAnimationAction.AddListener([&] { ++ran; });
    a->Play();
    // One second of speaking and the half second after it make 1.5.
    EXPECT_NEAR(SecondsUntilPast(a, 0, 4), 1.5f, 0.1f);
    EXPECT_TRUE(a->ended());
    EXPECT_TRUE(npc->interactable);
    EXPECT_EQ(ran, 1);
}

// x snaps to whole units and y to halves. For y, 0.25 is half a step and goes down to 0, 0.75 is
// one and a half steps and goes up to two, which is 1, and 1.3 goes to the nearest half, 1.5. For
// x, 2.5 goes to 2 and 3.5 to 4.
TEST_F(SequenceTest, GridPointsRoundHalvesToEven) {
    EXPECT_EQ(OverworldAnimation::SnappedPoint({2.5f, 0.25f}), eng::Vec2(2, 0));
    EXPECT_EQ(OverworldAnimation::SnappedPoint({3.5f, 0.75f}), eng::Vec2(4, 1));
    EXPECT_EQ(OverworldAnimation::SnappedPoint({-1.2f, 1.3f}), eng::Vec2(-1, 1.5f));
}

}  // namespace

namespace {
// The bars are fully in a second after a scripted scene asks for them, and out a second after.
TEST(CinematicBars, SlideInAndOutOverASecondAndHideTheMenuButton) {
    eng::StateResets::ResetAll();
    eng::TestWorld world;
    eng::Object* o = world.Create("Bars");
    // Kept inactive until the menu button is assigned, so the bars do not start without it.
    o->SetActive(false);
    auto* bars = o->AddBehaviour<CinematicSliderBars>();
    bars->menuButton = world.Create("Menu Button");
    o->SetActive(true);
    world.Step();
    CinematicSliders::on = true;
    world.Step();
    EXPECT_FALSE(bars->menuButton->ActiveSelf()) << "hidden at once";
    world.StepSeconds(0.5f);
    EXPECT_NEAR(bars->i, 0.5f, 0.05f);
    // Together with the half second before, this is 1.1 seconds, so i must stop at exactly 1 and
    // not run past it.
    world.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(bars->i, 1);
    CinematicSliders::on = false;
    world.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(bars->i, 0);
    EXPECT_TRUE(bars->menuButton->ActiveSelf());
    eng::StateResets::ResetAll();
}
}  // namespace
