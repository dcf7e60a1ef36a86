// The swimming duck's rules: the stage table, entry ratings, tricks and the combo, the timer, the
// crash, buoys, steering, pausing and the NPC ducks.
#include "SwimmingFixture.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "core/util/CameraFinder.h"
#include "engine/render/Camera.h"
#include "looks/VavoGraphics.h"
#include "training/water/PhysicalWater.h"
#include "trainings/swimming/SwimmingBuild.h"

namespace swimming_test {
namespace {
using Vavo = SwimmingBeginnerVavo4;

// Stages 0 and 1 share a row, as do 2 and 3. Stage 9 shows that numbers past 4 keep using the last
// row, the one without a timer.
TEST(SwimmingStages, TheStageTable) {
    struct Case {
        int stage;
        float swim;
        int cap;
        float scale;
        bool timer;
    } cases[] = {{0, 6, 4, 40, true}, {1, 6, 4, 40, true},   {2, 6, 5, 50, true},
                 {3, 6, 5, 50, true}, {4, 12, 5, 50, false}, {9, 12, 5, 50, false}};
    for (const Case& c : cases) {
        const SwimmingStage& s = SwimmingStageFor(c.stage);
        EXPECT_FLOAT_EQ(s.swimSpeed, c.swim) << c.stage;
        EXPECT_EQ(s.multiplierCap, c.cap) << c.stage;
        EXPECT_FLOAT_EQ(s.speedoFullScale, c.scale) << c.stage;
        EXPECT_EQ(s.timer, c.timer) << c.stage;
    }
}

// A limit belongs to the worse rating: 4.99 is still perfect and 5 is good, 14.9 is good and 15 is
// clean. The 300 case shows that anything from 90 up stays terrible, with no wrapping round.
TEST(SwimmingStages, EntryRatingsAtTheirBoundaries) {
    struct Case {
        float d;
        EntryRating rating;
    } cases[] = {{0, EntryRating::perfect},   {4.99f, EntryRating::perfect}, {5, EntryRating::good},
                 {14.9f, EntryRating::good},  {15, EntryRating::clean},      {30, EntryRating::bad},
                 {45, EntryRating::veryBad},  {89.9f, EntryRating::veryBad}, {90, EntryRating::terrible},
                 {300, EntryRating::terrible}};
    for (const Case& c : cases) EXPECT_EQ(RateEntry(c.d), c.rating) << c.d;
}

TEST(SwimmingCombo, NamesPointsAndMultiplierWords) {
    Vavo::Combo c;
    EXPECT_EQ(c.GetNameString(), "");
    // An empty combo gives an empty string, not a zero score, so the label goes blank.
    EXPECT_EQ(c.GetPointsString(3), "");
    c.backflips = 1;
    EXPECT_EQ(c.GetNameString(), "Backflip");
    c.backflips = 2;
    c.perfectEntries = 20;
    c.spaceJumps = 21;
    // Multiplier words reach as far as 20; 21 falls back to the number with a small x. A count of
    // one has no prefix.
    EXPECT_EQ(c.GetNameString(),
              "Vigintuple Perfect Entry + Double Backflip + 21 <size=25>x</size> Space Jump");
    // 40 for the perfect entries, 2 for the backflips and 84 for the space jumps make 126.
    EXPECT_EQ(c.points(), 20 * 2 + 2 + 21 * 4);
    EXPECT_EQ(c.GetPointsString(4), "126 <size=30>x</size> 4<size=25>xp</size>");
    EXPECT_EQ(Vavo::Combo::MultiplierWord(14), "Quattuordecuple ");
    EXPECT_EQ(Vavo::Combo::MultiplierWord(1), "");
    Vavo::Combo all{1, 1, 1, 1, 1, 1, 1, 1, 1};
    // One of each trick makes 16. The terms follow the order of the names below, so a perfect
    // entry is worth 2 and a space jump 4.
    EXPECT_EQ(all.points(), 1 + 2 + 1 + 1 + 1 + 1 + 2 + 3 + 4);
    EXPECT_EQ(all.GetNameString(),
              "Good Entry + Perfect Entry + Backflip + Frontflip + Buoy Boost + Big Jump + Huge Jump + "
              "Insane Jump + Space Jump");
}

// From a speed of 20, a perfect entry adds 4, a good one 2 and a clean one 1, a bad one halves it,
// and a terrible one throws the duck backwards. Headings 350 and 190 lie only 10 degrees from
// flat, so neither speed nor combo changes, however well the angle fits.
TEST_F(SwimmingTest, EntriesChangeTheSpeedAndScoreOnlyOnHeadingsAwayFromFlat) {
    Build(2);
    struct Case {
        float heading, d, speedAfter;
        int perfect, good;
    } cases[] = {
        {300, 2, 24, 1, 0},    {300, 10, 22, 0, 1},     {300, 20, 21, 0, 0}, {300, 35, 10, 0, 0},
        {300, 60, 5.1f, 0, 0}, {300, 120, -2.9f, 0, 0}, {350, 2, 20, 0, 0},  {190, 10, 20, 0, 0},
    };
    for (const Case& c : cases) {
        // Emptied for each case, because the counts would otherwise add up from one entry to the
        // next.
        duck->player.combo = {};
        EnterAt(c.heading, c.d, 20);
        EXPECT_NEAR(duck->speed, c.speedAfter, 1e-3) << c.heading << " " << c.d;
        EXPECT_EQ(duck->player.combo.perfectEntries, c.perfect) << c.heading << " " << c.d;
        EXPECT_EQ(duck->player.combo.goodEntries, c.good) << c.heading << " " << c.d;
    }
}

TEST_F(SwimmingTest, ABellyFlopPaysTheComboAtTheMultiplierTheDuckHadBeforeIt) {
    Build(2);
    duck->player.combo.perfectEntries = 2;
    duck->player.combo.backflips = 1;
    // The counts were written straight into the combo, so the labels have to be refreshed by hand.
    duck->player.UpdateComboText();
    EnterAt(300, 35, 25);  // multiplier 3 going in, 2 after the halving
    // Two perfect entries and a backflip are 5 points; at speed 25 the multiplier is 3, which
    // gives 15 on the label and 7.5 XP. Using the halved speed of 12.5 would pay only 5 XP.
    EXPECT_FLOAT_EQ(run->xpAdded, 5 * 3 * 0.5f);
    EXPECT_EQ(duck->player.trickPoints->text, "15xp");
    EXPECT_EQ(duck->player.trickName->text, "Double Perfect Entry + Backflip") << "the names stay up";
    EXPECT_TRUE(duck->player.combo.Empty());
    // A combo with nothing in it clears both labels and pays nothing.
    EnterAt(300, 60, 8);
    // xpAdded is a running total, so an unchanged 7.5 means that the second flop paid nothing.
    EXPECT_FLOAT_EQ(run->xpAdded, 7.5f);
    EXPECT_EQ(duck->player.trickName->text, "");
    EXPECT_EQ(duck->player.trickPoints->text, "");
}

// A jump is scored once, on the step where the duck is first found falling, by its height at that
// moment. Only the highest band reached counts: 31 is an insane jump and adds no big or huge one.
// A height of exactly 10 scores nothing.
TEST_F(SwimmingTest, LeapsScoreOneJumpTrickByTheirHeightAndFlipsByTheirTurn) {
    Build(0);
    struct Case {
        float y;
        int big, huge, insane, space;
    } cases[] = {
        {10, 0, 0, 0, 0}, {10.5f, 1, 0, 0, 0}, {20.5f, 0, 1, 0, 0}, {31, 0, 0, 1, 0}, {55, 0, 0, 0, 1}};
    for (const Case& c : cases) {
        duck->player.combo = {};
        // A slight downward velocity puts the duck just past the top of its leap.
        Hold({0, c.y}, 90, {0, -0.1f}, 8, false);
        // headingDown remembers that this fall has been scored. It is cleared so the next case
        // counts as a new leap, and the step sets it again.
        duck->headingDown = false;
        duck->FixedUpdate();
        const Vavo::Combo& k = duck->player.combo;
        EXPECT_EQ(k.bigJumps, c.big) << c.y;
        EXPECT_EQ(k.hugeJumps, c.huge) << c.y;
        EXPECT_EQ(k.insaneJumps, c.insane) << c.y;
        EXPECT_EQ(k.spaceJumps, c.space) << c.y;
        EXPECT_TRUE(duck->headingDown);
    }
    // Going up, nothing is scored yet.
    duck->player.combo = {};
    // A height of 40 would score if the duck were falling, so the empty combo comes from the
    // upward velocity alone.
    Hold({0, 40}, 90, {0, 3}, 8, false);
    duck->headingDown = false;
    duck->FixedUpdate();
    EXPECT_TRUE(duck->player.combo.Empty());

    // One degree short of a full turn, so a single step of spin carries it over. The total then
    // returns to exactly 0 and drops the excess. Positive turns are backflips, negative ones
    // frontflips.
    duck->aerialRotation = 359;
    Hold({0, 4}, 90, {0, 3}, 8, false);
    // Has to come after Hold, which sets the spin to zero.
    duck->Body()->SetAngularVelocity(100);
    duck->FixedUpdate();
    EXPECT_EQ(duck->player.combo.backflips, 1);
    EXPECT_FLOAT_EQ(duck->aerialRotation, 0);
    duck->aerialRotation = -359;
    Hold({0, 4}, 90, {0, 3}, 8, false);
    duck->Body()->SetAngularVelocity(-100);
    duck->FixedUpdate();
    EXPECT_EQ(duck->player.combo.frontflips, 1);
}

// Gravity acts on the duck only out of the water: the scale is 1 in the air and 0 once it swims
// again. Rotation 0 is heading 90 while the fall points to 270, so the entry is 180 degrees off
// and turns the speed negative.
TEST_F(SwimmingTest, SwimmingUpThroughTheSurfaceLeapsAndTheLandingIsRated) {
    Build(0);
    world.SetTimeScale(1);
    duck->GetObject().SetPosition({0, -3, 0});
    duck->GetObject().SetRotation(0);  // heading straight up
    duck->speed = 12;
    ASSERT_TRUE(world.StepUntil([&] { return duck->GetObject().Position().y > 0.5f; }, 120));
    EXPECT_FLOAT_EQ(duck->Body()->GravityScale(), 1);
    ASSERT_TRUE(world.StepUntil([&] { return duck->inWater(); }, 300)) << "gravity brings it back";
    // Gives the duck time to notice the entry after inWater first turns true.
    world.Step(2);
    // Still pointing up while it falls: as bad an entry as there is.
    EXPECT_LT(duck->speed, 0);
    EXPECT_FLOAT_EQ(duck->Body()->GravityScale(), 0);
}

TEST_F(SwimmingTest, TheTimerEndsTheRunOnlyOnceTheDuckIsBackInTheWater) {
    Build(0);
    world.SetTimeScale(1);
    // About three frames of time, so the ten steps below use it up while the duck is still rising.
    duck->player.timer = duck->player.displayTimer = 0.05f;
    duck->GetObject().SetPosition({0, 3, 0});
    duck->GetObject().SetRotation(0);
    duck->inWaterLastFrame = false;
    duck->Body()->SetVelocity({0, 4});
    world.Step(10);
    EXPECT_LE(duck->player.timer, 0);
    EXPECT_FALSE(duck->player.dead) << "still in the air";
    // The label stops at 0 even where the timer itself has gone below it.
    EXPECT_EQ(duck->player.timerText->text, "0");
    EXPECT_FLOAT_EQ(duck->player.spinner->fillAmount, 0);
    ASSERT_TRUE(world.StepUntil([&] { return duck->player.dead; }, 300));
    EXPECT_TRUE(duck->inWater());
    EXPECT_GE(run->endCalls, 1);
    EXPECT_TRUE(run->dead);
    // A delay of -1 marks the immediate end; the crash test sees a delay of 1 instead.
    EXPECT_FLOAT_EQ(run->lastEndDelay, -1) << "ended at once";
}

// Stage 0 swims at 6, so the limit is 12. Exactly 12 only knocks the duck back and keeps the
// combo; 12.5 pays the combo and ends the run.
TEST_F(SwimmingTest, ACrashAtTwiceTheSwimSpeedKnocksBackAndAboveItEndsTheRun) {
    Build(0);
    auto crash = [&](float speed) {
        world.SetTimeScale(1);
        duck->GetObject().SetPosition({-40, swimming::kSeabedY + 1.5f, 0});  // over open sand
        duck->GetObject().SetRotation(180);                                  // heading down
        duck->Body()->SetVelocity({0, -speed});
        duck->speed = speed;
        // Marks the duck as already under water, so the step does not rate this as an entry and
        // change its speed.
        duck->inWaterLastFrame = true;
        // Stops on either outcome, a knock-back or a death; the caller then checks which it was.
        return world.StepUntil([&] { return duck->speed < 0 || duck->player.dead; }, 120);
    };
    duck->player.combo.goodEntries = 1;
    ASSERT_TRUE(crash(12));
    EXPECT_FLOAT_EQ(duck->speed, -3);
    EXPECT_FALSE(duck->player.dead);
    EXPECT_EQ(duck->player.combo.goodEntries, 1) << "the combo goes on";
    world.Step(30);
    ASSERT_TRUE(crash(12.5f));
    EXPECT_TRUE(duck->player.dead);
    EXPECT_FLOAT_EQ(run->lastEndDelay, 1);
    // One good entry is 1 point, times a multiplier of 2, times half an XP.
    EXPECT_FLOAT_EQ(run->xpAdded, 1) << "the combo was paid at the crash, at x2";
    EXPECT_FALSE(audio->Recording()->Events().empty());
    duck->speed = 50;
    world.Step(20);
    EXPECT_FLOAT_EQ(duck->speed, 50) << "a finished run's duck is steered no more";
}

TEST_F(SwimmingTest, BuoysBoostUpToTwiceTheSwimSpeedAndSlowAFasterDuck) {
    Build(1);
    eng::Object* buoy = nullptr;
    // Any buoy will do; the loop simply keeps the last one found.
    for (eng::Object* o : world->FindAllWithTag("Boost")) buoy = o;
    ASSERT_NE(buoy, nullptr);
    // The contact is filled in by hand and passed straight to the handler, so no physics step
    // affects the speeds compared here.
    eng::Collision2D touch;
    touch.otherObject = buoy;
    touch.trigger = true;
    duck->speed = 6;
    duck->OnTriggerBegin(touch);
    EXPECT_FLOAT_EQ(duck->speed, 9);
    duck->speed = 30;
    duck->OnTriggerBegin(touch);
    // The limit is twice the swim speed of 6. It applies to a faster duck as well, so touching a
    // buoy at 30 costs speed, yet it still counts as a boost in the combo.
    EXPECT_FLOAT_EQ(duck->speed, 12);
    EXPECT_EQ(duck->player.combo.buoyBoost, 2);
    eng::Collision2D coin;
    eng::Object* other = world.Create("Coin");
    coin.otherObject = other;
    duck->OnTriggerBegin(coin);
    EXPECT_FLOAT_EQ(duck->speed, 12) << "only triggers tagged Boost";
}

TEST_F(SwimmingTest, SteeringByKeysAndScreenHalvesTheRightHalfWinning) {
    Build(0);
    world.SetTimeScale(1);
    duck->speed = 6;
    const float rate = duck->turnRate();
    // A base of 50 plus 15 for each unit of speed: 140 at speed 6.
    EXPECT_FLOAT_EQ(rate, 50 + 30 * 6 * 0.5f);
    input->Push(eng::InputEvent::KeyDown(eng::Key::RightArrow));
    world.Step(2);
    // Right is a negative, clockwise turn. The rate is read again because the speed may have
    // changed during the steps.
    EXPECT_NEAR(duck->Body()->AngularVelocity(), -duck->turnRate(), 1e-3);
    input->Push(eng::InputEvent::KeyUp(eng::Key::RightArrow));
    // On a screen 1920 wide, x 300 lies in the left half, so the press turns the duck the positive
    // way.
    input->Push(eng::InputEvent::MouseMove({300, 540}));
    input->Push(eng::InputEvent::MouseDown(0));
    world.Step(2);
    EXPECT_NEAR(duck->Body()->AngularVelocity(), duck->turnRate(), 1e-3);
    input->Push(eng::InputEvent::MouseUp(0));
    world.Step(1);
    // A slow duck turns faster.
    duck->speed = 0;
    // At a standstill the slow-speed boost adds 50 to the base of 50. It is down to 25 at speed
    // 1.5 and adds nothing at 6, where the rate above came out at 140 without it.
    EXPECT_FLOAT_EQ(duck->turnRate(), 100);
    duck->speed = 1.5f;
    EXPECT_FLOAT_EQ(duck->slowSpeedTurnBoost(), 25);
}

TEST_F(SwimmingTest, TheDialAndTheZoomFollowTheSpeed) {
    Build(0);
    world.SetTimeScale(1);
    duck->speed = 20;
    world.Step(60);
    eng::Camera* cam = CameraFinder::main();
    EXPECT_NEAR(cam->orthographicSize, 7, 0.05f);
    // The needle's rotation is 0 at the middle of the dial.
    EXPECT_NEAR(duck->player.speedoNeedle.Get()->LocalRotation(), 0, 0.5f) << "half the 40 scale";
    EXPECT_EQ(duck->speedMultiplier(), 2);
    EXPECT_NE(duck->player.speedText->text.find("x</size>2"), std::string::npos);
    // Past the end of the dial, where the cap has to hold the multiplier.
    duck->speed = 45;
    EXPECT_EQ(duck->speedMultiplier(), 4) << "capped at 4 below stage 2";
}

TEST_F(SwimmingTest, TheLastStageHasNoTimerUnlessInTheArcade) {
    Build(4);
    world.SetTimeScale(1);
    world.Step(120);
    EXPECT_FLOAT_EQ(duck->player.timer, 100);
    // The timer's label sits under a parent object, and that whole group is hidden.
    EXPECT_FALSE(duck->player.timerText->GetObject().Parent()->ActiveSelf());
    EXPECT_FLOAT_EQ(duck->swimSpeed(), 12);
    // Switched on in the middle of a run to show that the duck looks at the mode while swimming,
    // not just when it is built. The flag is static, so TearDown clears it again.
    TrainingGame::arcadeMode = true;
    world.Step(60);
    EXPECT_LT(duck->player.timer, 100);
}

TEST_F(SwimmingTest, PausingFreezesTheSwimAndTheClock) {
    Build(0);
    world.SetTimeScale(1);
    world.Step(30);
    float timer = duck->player.timer;
    eng::Vec3 at = duck->GetObject().Position();
    world.SetTimeScale(0);
    world.Step(120);
    EXPECT_FLOAT_EQ(duck->player.timer, timer);
    EXPECT_FLOAT_EQ(duck->GetObject().Position().x, at.x);
    EXPECT_FLOAT_EQ(duck->GetObject().Position().y, at.y);
    world.SetTimeScale(1);
    // Running on afterwards shows that the clock was held, not stopped for good.
    world.Step(10);
    EXPECT_LT(duck->player.timer, timer);
}

TEST_F(SwimmingTest, TheTimerTicksEverySecondAndTurnsRedAtTheEnd) {
    Build(0);
    world.SetTimeScale(1);
    world.StepSeconds(3.1f);
    auto ticks = audio->Recording()->Of(eng::AudioEvent::Kind::Play, "Pinwheel 2");
    // The ticks come at 100, 99, 98 and 97.
    EXPECT_EQ(ticks.size(), 4u);  // at 100 and each whole second after
    // The label rounds up: about 96.9 seconds left reads 97, and 4.5 reads 5 below.
    EXPECT_EQ(duck->player.timerText->text, "97");
    duck->player.timer = duck->player.displayTimer = 4.5f;
    world.Step(1);
    EXPECT_EQ(duck->player.timerText->text, "5");
    EXPECT_LT(duck->player.timerText->color.g, 0.5f);
}

TEST_F(SwimmingTest, NPCDucksLoopRoundTheViewInNewLooksAndNeverScore) {
    Build(0);
    world.SetTimeScale(1);
    Vavo* npc = parts.npcs[0];
    auto* look = npc->vavoGraphics.Get();
    // A copy, so it keeps the old look when the duck changes its own.
    VavoAppearance before = look->appearance;
    float camX = CameraFinder::main()->GetObject().Position().x;
    npc->GetObject().SetPosition({camX + 25, -5, 0});
    npc->speed = 40;
    world.Step(1);
    // A duck too far right of the camera moves back by 40, from 25 ahead to 15 behind. The
    // tolerance covers its own swimming in that step.
    EXPECT_NEAR(npc->GetObject().Position().x, camX - 15, 1);
    EXPECT_LE(npc->speed, 30);
    EXPECT_FALSE(look->appearance == before);
    EXPECT_TRUE(npc->player.combo.Empty());
}

// A seeded ten seconds of swimming, steered by a fixed pattern, ends in exactly the same state: the
// hash pins the ducks' places and speeds, the combo and the water's surface (update it only on purpose).
TEST_F(SwimmingTest, ASeededSwimEndsInTheSameState) {
    Build(2);
    world.SetTimeScale(1);
    for (int f = 0; f < 600; ++f) {
        // The left key is down for the first 35 frames of every 100 and up for the other 65.
        if (f % 100 == 0) input->Push(eng::InputEvent::KeyDown(eng::Key::LeftArrow));
        if (f % 100 == 35) input->Push(eng::InputEvent::KeyUp(eng::Key::LeftArrow));
        world.Step(1);
    }
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float v) {
        // Works on the exact bits, so the smallest difference in a float changes the hash; even 0
        // and -0 count as different.
        uint32_t bits = std::bit_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    // A copy with the player's duck added last. The order is part of the result, because mixing
    // the same values in another order gives another hash.
    std::vector<Vavo*> ducks = parts.npcs;
    ducks.push_back(duck);
    for (Vavo* d : ducks) {
        mix(d->GetObject().Position().x);
        mix(d->GetObject().Position().y);
        mix(d->GetObject().Rotation());
        mix(d->speed);
    }
    mix(static_cast<float>(duck->player.combo.points()));
    for (PhysicalWater* w : PhysicalWater::All())
        for (const auto& p : w->surfacePoints) mix(p.position.y);
    // On a mismatch the message prints the new hash in hex, ready to replace the constant after an
    // intended change in behaviour.
    EXPECT_EQ(h, 0x146c1dfa6f790177ull) << std::hex << "state hash 0x" << h;
}

}  // namespace
}  // namespace swimming_test
