// The side games' countdown: the pulse, the red last seconds, the ticks and the alternating ring.
#include <gtest/gtest.h>

#include "SideGameFixture.h"
#include "training/CountdownDisplay.h"

namespace {

TEST(CountdownDisplay, PulseColourTickAndRingByTheClock) {
    struct Case {
        float timer;
        float scale;
        bool red;
        float fill;
        bool clockwise;
    };
    // The whole seconds shown: an odd one fills clockwise with the fraction, an even one empties
    // anticlockwise.
    for (const Case& c : {Case{39.95f, 1.15f, false, 0.05f, false}, Case{39.5f, 1, false, 0.5f, false},
                          Case{38.9f, 1.1f, false, 0.9f, true}, Case{5.0f, 1, true, 0, true},
                          Case{4.25f, 1, true, 0.25f, true}, Case{3.9f, 1.1f, true, 0.1f, false}}) {
        // The pulse is strongest just after a new second begins: a fraction of 0.95 gives 1.15,
        // 0.9 gives 1.1, and 0.5 or less gives 1.
        EXPECT_NEAR(CountdownDisplay::PulseScale(c.timer), c.scale, 1e-4f) << c.timer;
        EXPECT_EQ(CountdownDisplay::Red(c.timer), c.red) << c.timer;
        // The second shown is rounded up. 38.9 shows 39, so the ring holds 0.9 clockwise; 39.95
        // shows 40, so it holds 1 - 0.95 = 0.05 anticlockwise. Exactly 5.0 still counts as 5.
        const CountdownDisplay::Fill f = CountdownDisplay::SpinnerFill(c.timer);
        EXPECT_NEAR(f.amount, c.fill, 1e-4f) << c.timer;
        EXPECT_EQ(f.clockwise, c.clockwise) << c.timer;
    }
}

using CountdownClock = side_game_test::SideGameTest;

TEST_F(CountdownClock, TicksEverySecondLouderAndHigherForTheLastFive) {
    CountdownDisplay clock(40);
    EXPECT_FALSE(clock.Step(1.0f / 60));
    EXPECT_FLOAT_EQ(clock.flooredTime, 39) << "the first frame only sets the floor";
    // A tick plays once the timer has dropped below the stored floor: 39.5 is still above 39,
    // 38.99 is not.
    EXPECT_FALSE(CountdownDisplay::TickFor(39.5f, 39).play);
    const auto quiet = CountdownDisplay::TickFor(38.99f, 39);
    EXPECT_TRUE(quiet.play);
    EXPECT_FLOAT_EQ(quiet.volume, 0.2f);
    EXPECT_FLOAT_EQ(quiet.pitch, 1);
    const auto loud = CountdownDisplay::TickFor(4.99f, 5);
    EXPECT_FLOAT_EQ(loud.volume, 1);
    EXPECT_FLOAT_EQ(loud.pitch, 1.5f);
    // Starts at one for the step already taken above. The step that ends the loop is not counted,
    // which the tolerance of one frame allows for.
    int frames = 1;
    while (!clock.Step(1.0f / 60)) ++frames;
    EXPECT_NEAR(frames, 40 * 60, 1) << "time is up after forty seconds";
}

}  // namespace
