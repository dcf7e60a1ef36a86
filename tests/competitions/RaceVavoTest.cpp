/*
 * Sends racers over short courses built from pieces and checks how RaceVavo moves between its
 * states: running, falling, climbing, flying, swimming, jumping, frozen and finished. Most tests
 * build a course, place a racer with chosen levels and then watch it until a state or position is
 * reached or time runs out. The exact levels matter, since several sit on either side of a
 * threshold. Rush and energy are statics of Race that apply to the player and not to rivals.
 */
#include <cmath>

#include "RaceFixture.h"

namespace {
using namespace race_test;
using State = RaceVavo::State;

class RaceVavoTest : public RaceTest {
  protected:
    // Runs until the racer leaves `from` for another state; returns that state (or `from`).
    State NextAfter(RaceVavo* racer, State from, float seconds, float* angular = nullptr) {
        // A racer may start out in some other state, so a change counts only once `from` has been
        // seen. If time runs out the result is `from` itself, which is why a test can use
        // EXPECT_NE to prove that the state was left.
        bool seen = false;
        State next = from;
        Watch(seconds, [&] {
            if (racer->state == from) seen = true;
            if (seen && racer->state != from) {
                next = racer->state;
                // Read in the very step the state changes, before later steps can alter the spin.
                if (angular) *angular = racer->rb->AngularVelocity();
                return true;
            }
            return false;
        });
        return next;
    }
    bool Reaches(RaceVavo* racer, State state, float seconds) {
        bool reached = false;
        // The assignment is intended: it stores the result and also stops the watch as soon as it
        // is true.
        Watch(seconds, [&] { return reached = racer->state == state; });
        return reached;
    }
};

TEST_F(RaceVavoTest, RunsOnFlatGroundAtItsSpeedLevel) {
    Course({Ground(60)});
    RaceVavo* slow = Racer(Levels(0));
    RaceVavo* fast = Racer(Levels(40), false, {0, 1, 0.5f});
    world.StepSeconds(3);
    EXPECT_TRUE(slow->ready);
    EXPECT_EQ(slow->state, State::running);
    EXPECT_NEAR(slow->rb->Velocity().x, 4, 1) << "speed 0 runs toward 4 times the cycle factor";
    EXPECT_NEAR(fast->rb->Velocity().x, 8, 1.6) << "speed 40 runs toward 8";
    // At about 8 against 4 units a second, three seconds open a gap of roughly 12, so 8 leaves
    // room for the start and the stride.
    EXPECT_GT(fast->GetObject().Position().x, slow->GetObject().Position().x + 8);
}

TEST_F(RaceVavoTest, NonFlyerFallsIntoAGapAndClimbsOut) {
    Course({Ground(6), Gap(5, 3.5f), Ground(20)});
    RaceVavo* racer = Racer(Levels(0));
    EXPECT_TRUE(Reaches(racer, State::falling, 4));
    EXPECT_TRUE(Reaches(racer, State::climbing, 8));
    Watch(12, [&] { return racer->GetObject().Position().x > 16; });
    EXPECT_GT(racer->GetObject().Position().x, 16) << "the duck climbs the far wall and runs on";
    EXPECT_GT(racer->GetObject().Position().y, -0.5f);
}

TEST_F(RaceVavoTest, FlyerTakesOffAtAGapAndLandsRunning) {
    Course({Ground(6), Gap(4, 4.5f, -1.9f), Ground(20)});
    // Levels takes speed, flying, strength, jumping and swimming in that order; omitted ones stay
    // at their default.
    RaceVavo* racer = Racer(Levels(0, 60));
    EXPECT_EQ(NextAfter(racer, State::running, 4), State::flying);
    // NextAfter has just stopped on the step of the take-off, so this is the first sinking speed
    // of the glide.
    EXPECT_NEAR(racer->rb->Velocity().y, -1.5f, 0.01f) << "flying 50 and up sinks slowly";
    EXPECT_EQ(NextAfter(racer, State::flying, 4), State::running);
    EXPECT_GT(racer->GetObject().Position().y, -2.5f) << "it lands on the far side, not in the ditch";
}

TEST_F(RaceVavoTest, AGlidePinnedOnALedgeDrops) {
    Course({Ground(6), Gap(4, 3, -0.4f), Ground(20)});
    RaceVavo* racer = Racer(Levels(0, 60));
    EXPECT_EQ(NextAfter(racer, State::running, 4), State::flying);
    // Staying in the glide for all 3 s would return flying, so this proves that the racer let go
    // of the ledge.
    EXPECT_NE(NextAfter(racer, State::flying, 3), State::flying);
    Watch(20, [&] { return racer->GetObject().Position().x > 14; });
    EXPECT_GT(racer->GetObject().Position().x, 14);
}

TEST_F(RaceVavoTest, SwimsAcrossWaterAndRunsOnAtTheShore) {
    Course({Ground(5), Water(10, 2), Ground(20)});
    RaceVavo* racer = Racer(Levels(0, 0, 0, 0, 30));
    EXPECT_TRUE(Reaches(racer, State::swimming, 4));
    // Swimming 30 gives 30 / 15 + 4 = 6 as the speed in water.
    EXPECT_NEAR(racer->L(Skills::Skill::swimming) / 15 + 4, 6, 0.01f);
    EXPECT_EQ(NextAfter(racer, State::swimming, 8), State::running);
    EXPECT_GT(racer->GetObject().Position().x, 13);
}

TEST_F(RaceVavoTest, ClimberSpinsOverTheTopByStrength) {
    struct Case {
        int strength;
        float spin;
    };
    // Levels 49 and 50 sit on either side of the threshold, so 50 already gets the stronger spin.
    for (Case c : {Case{49, -350}, Case{50, -500}}) {
        SCOPED_TRACE(c.strength);
        eng::Object* course = Course({Ground(4), Wall(3, 8), Ground(10)});
        RaceVavo* racer = Racer(Levels(0, 0, c.strength));
        float spin = 0;
        EXPECT_EQ(NextAfter(racer, State::climbing, 8, &spin), State::falling);
        EXPECT_FLOAT_EQ(spin, c.spin);
        // Both go at once, so the next row's racer does not meet the old wall or the old duck.
        world->DestroyImmediate(&racer->GetObject());
        world->DestroyImmediate(course);
    }
}

TEST_F(RaceVavoTest, JumpPointLandsCleanOnlyAboveJumpingFifty) {
    struct Case {
        int jumping;
        State after;
    };
    // Here the threshold is exclusive: 50 still tumbles and 51 lands on its feet.
    for (Case c : {Case{50, State::falling}, Case{51, State::standing}}) {
        SCOPED_TRACE(c.jumping);
        eng::Object* course = Course({Ground(3), Jump(2, 8), Ground(10)});
        RaceVavo* racer = Racer(Levels(0, 0, 0, c.jumping));
        EXPECT_EQ(NextAfter(racer, State::jumping, 6), c.after);
        // For level 51 the upward part is 15 x 51 / 200 + 8, about 11.8, so 10 allows for a little
        // gravity.
        EXPECT_GT(racer->rb->Velocity().y, 10) << "the take-off is (8, 15) x level / 200 + (4, 8)";
        world->DestroyImmediate(&racer->GetObject());
        world->DestroyImmediate(course);
    }
}

TEST_F(RaceVavoTest, KillerPitSendsTheRacerBackToTheStart) {
    Course({Ground(30)});
    RaceVavo* racer = Racer(Levels(0));
    world.StepSeconds(1);
    // Far along the course and below it, so only a return to the start can satisfy the check on x
    // and y.
    racer->GetObject().SetPosition({20, -10, 0});
    bool reset = false;
    Watch(2, [&] {
        return reset = racer->GetObject().Position().x < 2 && racer->GetObject().Position().y > -1;
    });
    EXPECT_TRUE(reset);
    EXPECT_EQ(racer->state, State::running);
    // The racer may be seen while still getting up or when already upright, and both are fine.
    EXPECT_TRUE(racer->gettingUp || std::abs(racer->currentAngle) < 5);
}

TEST_F(RaceVavoTest, SpikesHalveThePlayersEnergyAndEndTheRush) {
    Course({Ground(3), Spikes(4), Ground(10)});
    Race::energy = 2;
    // Boost above energy stands for a rush in progress. The spikes halve 2 to 1 and bring boost
    // down to the same value, which ends it.
    Race::boost = 2.6f;
    RaceVavo* player = Racer(Levels(0), true);
    Watch(4, [&] { return Race::energy < 2; });
    EXPECT_FLOAT_EQ(Race::energy, 1);
    EXPECT_FLOAT_EQ(Race::boost, 1);

    RaceVavo* rival = Racer(Levels(0), false);
    Watch(4, [&] { return rival->GetObject().Position().x > 8; });
    EXPECT_FLOAT_EQ(Race::energy, 1) << "rivals run over spikes unharmed";
    (void)player;
}

TEST_F(RaceVavoTest, TripAndIceThenGetUpAgain) {
    Course({Ground(60)});
    RaceVavo* racer = Racer(Levels(0));
    world.StepSeconds(1);
    // Called directly, so the fall does not depend on any obstacle.
    racer->Trip(200);
    EXPECT_EQ(racer->state, State::falling);
    EXPECT_FLOAT_EQ(racer->fallTimer, 2);
    EXPECT_TRUE(Reaches(racer, State::running, 6));

    // Taken right before the call, because Ice() halves whatever speed the racer has at that
    // moment.
    const float before = racer->rb->Velocity().x;
    racer->Ice();
    EXPECT_EQ(racer->state, State::frozen);
    EXPECT_NEAR(racer->rb->Velocity().x, before / 2, 0.01f);
    EXPECT_TRUE(racer->ice);
    world.StepSeconds(2.1f);
    EXPECT_FALSE(racer->ice) << "the ice is gone after 2 s";
    EXPECT_TRUE(Reaches(racer, State::running, 6));
}

TEST_F(RaceVavoTest, RushAddsFiftyLevelsToThePlayerOnly) {
    RaceVavo* player = Racer(Levels(10), true);
    RaceVavo* rival = Racer(Levels(10));
    world.Step();
    Race::boosting = true;
    EXPECT_FLOAT_EQ(player->L(Skills::Skill::speed), 60);
    EXPECT_FLOAT_EQ(rival->L(Skills::Skill::speed), 10);
    Race::boosting = false;
    // The coffee gives the same 50 levels without a rush, so 10 becomes 60 again.
    Race::coffeeBoost = true;
    EXPECT_FLOAT_EQ(player->L(Skills::Skill::speed), 60);
}

TEST_F(RaceVavoTest, FinishedRacerCelebratesOnceItRuns) {
    Course({Ground(40)});
    RaceVavo* racer = Racer(Levels(0));
    world.StepSeconds(1);
    racer->Finish();
    // The second call must change nothing, since a racer can be told more than once that it has
    // finished.
    racer->Finish();
    EXPECT_TRUE(racer->finished && racer->stopEnergyDecrease);
    // The finished flag is set at once, but the state follows only when the racer is running,
    // hence the wait.
    EXPECT_TRUE(Reaches(racer, State::finished, 2));
    EXPECT_EQ(racer->vavoGraphics->currentAnimation, VavoGraphics::AnimationName::celebrationHop);
    EXPECT_NEAR(racer->rb->Velocity().x, 0, 0.5f);
}

}  // namespace
