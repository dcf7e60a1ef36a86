/*
 * These tests check when coroutine routines resume and what ends them. The small routines at the
 * top wait on one thing each and leave a mark on the Host that owns them; the tests start them on
 * the host, step the world and read the marks. A routine ends by finishing, by being stopped, or
 * when its owner is destroyed or its object deactivated. Scaled, real and fixed-step waits follow
 * different clocks, and the time scale tells them apart.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {
class Host : public Behaviour {
public:
    int steps = 0;
    bool childDone = false;
    bool flag = false;
};

Routine WaitScaled(Host* host, float seconds) {
    co_await WaitSeconds(seconds);
    host->steps++;
}

Routine WaitReal(Host* host, float seconds) {
    co_await WaitRealSeconds(seconds);
    host->steps++;
}

Routine Child(Host* host) {
    co_await WaitSeconds(0.25f);
    host->childDone = true;
}

Routine Parent(Host* host) {
    // The child is started by being awaited, and the parent goes on only after it has ended.
    co_await Child(host);
    // The value 10 therefore proves the order; resuming too early would give -1.
    host->steps = host->childDone ? 10 : -1;
}

Routine UntilFlag(Host* host) {
    WaitUntil flagSet{[host] { return host->flag; }};
    co_await flagSet;
    host->steps++;
}

Routine FixedSteps(Host* host, int count) {
    for (int i = 0; i < count; ++i) {
        co_await WaitFixedStep();
        host->steps++;
    }
}

Routine Forever(Host* host) {
    for (;;) {
        co_await NextFrame();
        // Counted after the wait, so starting the routine adds nothing and each later frame adds
        // one.
        host->steps++;
    }
}

Routine StopsItself(Host* host) {
    host->steps++;
    // Stopping takes effect at the next suspension, since the running body cannot be cut off
    // mid-statement.
    host->StopAllRoutines();
    co_await NextFrame();
    host->steps = -100;  // never reached
}

Routine WaitsOnRef(Host* host, RoutineRef other) {
    // Waits on a routine that was started separately, unlike Parent, which awaits a fresh one.
    co_await other;
    host->steps = 42;
}

class FixedCounter : public Behaviour {
public:
    void FixedUpdate() override { ++fixed; }
    int fixed = 0;
};

struct RoutineTest : ::testing::Test {
    TestWorld world;
    // Depends on world being declared first, because members are initialised in order of
    // declaration.
    Host* host = world.Create("Host")->AddBehaviour<Host>();
};
}  // namespace

TEST_F(RoutineTest, ScaledWaitsStopWhilePausedRealWaitsDoNot) {
    host->StartRoutine(WaitScaled(host, 0.5f));
    host->StartRoutine(WaitReal(host, 0.5f));
    world.SetTimeScale(0);
    world.StepSeconds(1.0f);
    EXPECT_EQ(host->steps, 1) << "only the real-time wait finished while paused";
    world.SetTimeScale(1);
    // The scaled wait gained nothing during the pause, so it needs its full 0.5 s now.
    world.StepSeconds(0.55f);
    EXPECT_EQ(host->steps, 2);
}

TEST_F(RoutineTest, ScaledWaitEndsOnTheFrameItsTimeIsReached) {
    host->StartRoutine(WaitScaled(host, 0.5f));
    // 29 frames are about 0.483 s, one frame short of 0.5 s.
    world.Step(29);
    EXPECT_EQ(host->steps, 0);
    world.Step(1);  // 30 frames of 1/60 s
    EXPECT_EQ(host->steps, 1);
}

TEST_F(RoutineTest, AwaitingAChildRoutineResumesWhenItEnds) {
    host->StartRoutine(Parent(host));
    world.StepSeconds(0.2f);
    EXPECT_EQ(host->steps, 0);
    // The total is now 0.3 s, past the child's 0.25 s. Child and parent both finish within it,
    // leaving no routine behind.
    world.StepSeconds(0.1f);
    EXPECT_EQ(host->steps, 10);
    EXPECT_EQ(world->RoutineCount(), 0u);
}

TEST_F(RoutineTest, AwaitingAStartedRoutineByReference) {
    RoutineRef child = host->StartRoutine(Child(host));
    host->StartRoutine(WaitsOnRef(host, child));
    world.StepSeconds(0.3f);
    EXPECT_TRUE(host->childDone);
    EXPECT_EQ(host->steps, 42);
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
    host->StartRoutine(UntilFlag(host));
    world.Step(5);
    EXPECT_EQ(host->steps, 0);
    host->flag = true;
    world.Step();
    EXPECT_EQ(host->steps, 1);
}

TEST_F(RoutineTest, FixedStepWaitsDoNotRunAtTimeScaleZero) {
    auto* counter = host->GetObject().AddBehaviour<FixedCounter>();
    host->StartRoutine(FixedSteps(host, 1000));
    world.StepSeconds(1.0f);
    // One second holds 50 fixed steps of 0.02 s, and the waiting routine resumes once for each of
    // them.
    EXPECT_EQ(counter->fixed, 50);
    EXPECT_EQ(host->steps, 50);
    world.SetTimeScale(0);
    world.StepSeconds(1.0f);
    EXPECT_EQ(counter->fixed, 50);
    EXPECT_EQ(host->steps, 50);
}

TEST_F(RoutineTest, StoppedByRefByOwnerAndByDestroy) {
    RoutineRef a = host->StartRoutine(Forever(host));
    world.Step(3);
    EXPECT_EQ(host->steps, 3);
    host->StopRoutine(a);
    // The ref reports the stop at once, before another frame runs.
    EXPECT_FALSE(a.Running());
    world.Step(3);
    EXPECT_EQ(host->steps, 3);

    host->StartRoutine(Forever(host));
    host->StartRoutine(Forever(host));
    world.Step();
    // Two routines add one each to the 3 already counted.
    EXPECT_EQ(host->steps, 5);
    world->Destroy(&host->GetObject());
    world.Step(3);
    EXPECT_EQ(world->RoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextSuspension) {
    host->StartRoutine(StopsItself(host));
    world.Step(3);
    EXPECT_EQ(host->steps, 1);
    EXPECT_EQ(world->RoutineCount(), 0u);
}

TEST_F(RoutineTest, StartOnAnotherObjectsBehaviourDiesWithThatObject) {
    Object* other = world.Create("Other");
    auto* otherHost = other->AddBehaviour<Host>();
    // The routine writes to host but is owned by otherHost, so deactivating the other object ends
    // it even though host stays active.
    otherHost->StartRoutine(Forever(host));
    world.Step(2);
    EXPECT_EQ(host->steps, 2);
    other->SetActive(false);
    world.Step(2);
    EXPECT_EQ(host->steps, 2);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    host->GetObject().SetActive(false);
    RoutineRef r = host->StartRoutine(Forever(host));
    // The caller still gets a ref, one that is not running, and the refusal is logged.
    EXPECT_FALSE(r.Running());
    EXPECT_TRUE(world.Logged("inactive"));
}

TEST(FixedStepTest, FiftyHertzFromTheFrameAccumulatorAndFixedDeltaInside) {
    TestWorld world;
    struct Probe : Behaviour {
        float seen = 0;
        // Inside FixedUpdate the delta time reads as the fixed step of 0.02 s, not the frame's
        // 1/30 s.
        void FixedUpdate() override { seen = Time::deltaTime(); }
    };
    auto* fc = world.Create("F")->AddBehaviour<FixedCounter>();
    auto* probe = fc->GetObject().AddBehaviour<Probe>();
    world.Step(60, 1.0f / 30.0f);  // two seconds at 30 fps
    // Two seconds at 0.02 s a step make 100 steps over 60 frames, so some frames run one step and
    // others two.
    EXPECT_EQ(fc->fixed, 100);
    EXPECT_FLOAT_EQ(probe->seen, 0.02f);
}
