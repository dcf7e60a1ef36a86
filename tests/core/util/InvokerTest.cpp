// Real-time delayed calls: paused game, ordering, calls queued from callbacks, scene loads.
#include "core/util/Invoker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/TestWorld.h"

namespace {
class InvokerTest : public ::testing::Test {
  protected:
    InvokerTest() { world.Step(); }  // past the very first frame, whose clock reads zero
    eng::TestWorld world;
    std::vector<int> calls;
};
}  // namespace

TEST_F(InvokerTest, DelayRunsOutInRealTimeWhilePausedAndCallsOnce) {
    world.SetTimeScale(0);
    Invoker::InvokeDelayed([this] { calls.push_back(1); }, 0.5f);
    // The half second has not run out after 29 frames and has after 31. Frame 30 is left
    // unchecked, since the summed frame times may land on either side of 0.5 there.
    world.Step(29);
    EXPECT_TRUE(calls.empty());
    world.Step(2);
    EXPECT_EQ(calls, std::vector<int>{1});
    // Sixty further frames would expose a call that stayed in the list and ran again.
    world.Step(60);
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_TRUE(Invoker::Instance().invokeList.empty());
    EXPECT_NEAR(Invoker::RealDeltaTime(), eng::TestWorld::kFrame, 1e-5);
}

TEST_F(InvokerTest, DueCallsRunInQueueOrderAndLaterOnesWait) {
    // The slowest call is queued first on purpose of order: at 0.15 s it must not hold back the
    // two behind it, which run as 1 then 3. It follows by 0.25 s.
    Invoker::InvokeDelayed([this] { calls.push_back(2); }, 0.2f);
    Invoker::InvokeDelayed([this] { calls.push_back(1); }, 0.1f);
    Invoker::InvokeDelayed([this] { calls.push_back(3); }, 0.1f);
    Invoker::InvokeDelayed(nullptr, 0);  // an empty callback is simply dropped when due
    world.StepSeconds(0.15f);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    world.StepSeconds(0.1f);
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 2}));
}

TEST_F(InvokerTest, CallQueuedFromACallbackWaitsForTheNextFrame) {
    Invoker::InvokeDelayed(
        [this] {
            calls.push_back(1);
            // Even with no delay, a call added while the list is being worked through is left for
            // the next step, so a callback that queues itself again cannot keep one frame busy
            // forever.
            Invoker::InvokeDelayed([this] { calls.push_back(2); }, 0);
        },
        0);
    world.Step();
    EXPECT_EQ(calls, std::vector<int>{1});
    world.Step();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(InvokerTest, SceneLoadDropsWaitingCallsAndTheNextUseMakesANewInvoker) {
    Invoker::InvokeDelayed([this] { calls.push_back(1); }, 0.5f);
    world.LoadScene("Empty");
    // Twice the delay passes, so a call that had survived the load would have run by now.
    world.StepSeconds(1);
    EXPECT_TRUE(calls.empty());

    Invoker::InvokeDelayed([this] { calls.push_back(2); }, 0.1f);
    // The static call has already created the new instance, before any frame has passed.
    EXPECT_NE(Invoker::_instance.Get(), nullptr);
    world.StepSeconds(0.2f);
    EXPECT_EQ(calls, std::vector<int>{2});
}
