// The stealth guard: what it sees (the half-plane it faces out to 5 units, 2 units all round, never
// through a wall), which way it turns to a duck, and in the orchard the whole catch: the bars, the
// wipe back to the gate and the patrol walking on; a reload mid-catch leaves the duck free.
#include "story/Guard.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../overworld/OverworldFixture.h"
#include "../overworld/SceneWalkFixture.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "profile/SaveData.h"
#include "story/CinematicSlidersState.h"
#include "story/OverworldAnimation.h"

namespace {

using Dir = VavoGraphics::Direction;

// Tests the guard at two levels. GuardSightTest builds one by hand at (10, 10), keeps it disabled
// and asks its sight and turning methods directly, with the duck placed at offsets from it.
// OrchardGuardTest loads the real scene and lets the patrolling guard run a catch from start to
// finish. Both watch Guard::caught and CinematicSliders::on, static flags that belong to no single
// guard, along with the duck's stopped flag.
class GuardSightTest : public overworld_test::OverworldTest {
  protected:
    GuardSightTest() {
        Duck({0, 0});
        eng::Object* o = world.Create("Guard");
        // The object stays inactive until its graphics child and the disabled guard are in place,
        // so nothing starts on a half-built guard.
        o->SetActive(false);
        o->SetPosition({10, 10, 0});
        graphics = world.Create("Graphics", o)->AddBehaviour<VavoGraphics>();
        guard = o->AddBehaviour<Guard>();
        guard->SetEnabled(false);  // the sight test is asked directly here
        o->SetActive(true);
        world.Step(1);
    }
    void DuckAt(eng::Vec2 offset) {
        duck->GetObject().SetPosition({10 + offset.x, 10 + offset.y, 0});
        // No frame passes between the move and the question, so the new position is handed to
        // physics here; otherwise the sight line would be tested against colliders at their old
        // places.
        physics->SyncTransforms();
    }
    bool Sees(eng::Vec2 offset) {
        DuckAt(offset);
        // Being seen takes both halves: the duck in range for the way the guard faces, and no wall
        // between them.
        return guard->InSightRange() && !guard->SightBlocked();
    }
    VavoGraphics* graphics = nullptr;
    Guard* guard = nullptr;
};

TEST_F(GuardSightTest, ItSeesFiveUnitsIntoTheHalfItFacesAndTwoAllRound) {
    graphics->direction = Dir::east;
    // Facing east, the limits are exclusive: 4.9 ahead is seen and 5 is not. (3, 3.9) is about
    // 4.92 away and counts, while (0, 2.5) lies exactly on the edge of the half-plane and does
    // not. Behind the guard the 2 unit circle decides, so (-1.9, 0) is seen and (-2.5, 0) is not.
    struct Case {
        eng::Vec2 offset;
        bool seen;
    } cases[] = {{{4.9f, 0}, true},   {{0.5f, 4.5f}, true}, {{5, 0}, false},    {{-2.5f, 0}, false},
                 {{-1.9f, 0}, true},  {{0, -1.9f}, true},   {{0, 2.5f}, false}, {{3, 3.9f}, true},
                 {{-0.1f, 4}, false}, {{6, 0}, false}};
    for (const Case& c : cases) EXPECT_EQ(Sees(c.offset), c.seen) << c.offset.x << ", " << c.offset.y;
    graphics->direction = Dir::north;
    EXPECT_TRUE(Sees({0, 4.5f}));
    EXPECT_FALSE(Sees({4.5f, 0})) << "facing north, a duck to the east is outside the half-plane";
}

TEST_F(GuardSightTest, AWallBetweenHidesTheDuckAtAnyDistanceButTheTwoDucksHideNothing) {
    graphics->direction = Dir::east;
    // The guard's own body and the duck's never block its view.
    guard->GetObject().AddBehaviour<eng::BoxCollider2D>()->SetSize({0.6f, 0.6f});
    duck->GetObject().AddBehaviour<eng::BoxCollider2D>()->SetSize({0.6f, 0.6f});
    // Asked before the wall goes up, so the misses that follow can be put down to the wall and not
    // to the two bodies.
    EXPECT_TRUE(Sees({3, 0}));
    // The wall stands 0.8 east of the guard, nearer than the closest duck at 1.5. That duck is
    // inside the 2 unit circle, which shows that the circle does not see through walls either.
    Wall({10.8f, 10}, {0.2f, 2});
    for (float d : {1.5f, 3.0f, 4.5f}) EXPECT_FALSE(Sees({d, 0})) << d;
    EXPECT_TRUE(Sees({0, 1.5f})) << "a wall off to the side does not hide the duck";
}

TEST_F(GuardSightTest, ItTurnsToTheSideWhereTheDuckIsFarthestEastFirstOnATie) {
    // The longer part of the offset wins: (-1, -2) reaches farther south than west, so the guard
    // turns south. On equal parts east beats north at (2, 2), and west beats north at (-2, 2).
    struct Case {
        eng::Vec2 offset;
        Dir turn;
    } cases[] = {{{3, -1}, Dir::east}, {{2, 2}, Dir::east},  {{-1, -2}, Dir::south},
                 {{-3, 1}, Dir::west}, {{1, 3}, Dir::north}, {{-2, 2}, Dir::west}};
    for (const Case& c : cases) {
        DuckAt(c.offset);
        EXPECT_EQ(guard->DirectionToPlayer(), c.turn) << c.offset.x << ", " << c.offset.y;
    }
}

TEST_F(GuardSightTest, OnlyOneCatchRunsWhicheverGuardSees) {
    graphics->direction = Dir::east;
    guard->SetEnabled(true);
    // The duck is placed one unit ahead in plain view, so this flag alone holds the guard back for
    // two frames. Once it is cleared, the very next frame starts the catch, with the bars on and
    // the duck stopped.
    Guard::caught = true;  // another guard's catch is running
    DuckAt({1, 0});
    world.Step(2);
    EXPECT_FALSE(guard->Catching());
    Guard::caught = false;
    world.Step(1);
    EXPECT_TRUE(guard->Catching());
    EXPECT_TRUE(CinematicSliders::on);
    EXPECT_TRUE(duck->stopped);
}

// Runs the guard in the loaded overworld. SetUp fills the profile before loading, then looks up
// the guard, since the scene creates him.
class OrchardGuardTest : public overworld_test::SceneWalkTest {
  protected:
    void SetUp() override {
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = p.openedMenu = true;
        p.currentObjectiveID = 4;
        LoadOverworld({18, 41});  // just inside the orchard gate
        FindGuard();
    }
    // Must be called again after a reload, because the old pointer belongs to a guard of the scene
    // that was left. Exactly one guard is expected, so front() can be no other.
    void FindGuard() {
        auto guards = world->FindAll<Guard>();
        ASSERT_EQ(guards.size(), 1u) << "Guard Gruff stands near the duck";
        guard = guards.front();
    }
    // Puts the duck on the grid a step and a half in front of the guard.
    void StandInFront() {
        const Dir facing = guard->GetObject().GetInChildren<VavoGraphics>(true)->direction;
        const eng::Vec2 ahead = facing == Dir::east    ? eng::Vec2(1.5f, 0)
                                : facing == Dir::west  ? eng::Vec2(-1.5f, 0)
                                : facing == Dir::north ? eng::Vec2(0, 1.5f)
                                                       : eng::Vec2(0, -1.5f);
        const eng::Vec2 at = guard->GetObject().Position().xy() + ahead;
        // x is rounded to whole units and y to halves. With the guard at (18.3, 50.2) facing
        // north, the target (18.3, 51.7) becomes (18, 51.5), still well within his sight.
        duck->TeleportToPosition({std::round(at.x), std::round(at.y * 2) / 2}, false);
    }
    Guard* guard = nullptr;
};

TEST_F(OrchardGuardTest, ASeenDuckIsFramedUnderTheBarsAndWipedBackToTheGate) {
    world.StepSeconds(1);
    const eng::Vec2 patrolStart = guard->GetObject().Position().xy();
    EXPECT_NE(patrolStart, eng::Vec2(18, 50)) << "he walks his patrol";
    StandInFront();
    ASSERT_TRUE(world.StepUntil([&] { return guard->Catching(); }, 30)) << "whistled at";
    // Noted as the catch begins and used twice: he must still be here a second later, and must
    // have left it two seconds after the catch ends.
    const eng::Vec2 stoppedAt = guard->GetObject().Position().xy();
    auto* cam = SmoothFollowHardBoundaries::instance.Get();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->cinematic.enabled) << "the camera frames the two ducks";
    EXPECT_TRUE(CinematicSliders::on);
    EXPECT_TRUE(duck->stopped);
    world.StepSeconds(1);
    EXPECT_EQ(guard->GetObject().Position().xy(), stoppedAt) << "the patrol halts during the catch";
    // Ten seconds cover the whole catch, wipe included; the duck's place is compared after that,
    // when it has been sent back.
    ASSERT_TRUE(world.StepUntil([&] { return !guard->Catching(); }, 600));
    EXPECT_EQ(duck->GetObject().Position().xy(), Guard::kSendBackTo);
    EXPECT_FALSE(duck->stopped) << "free to walk again";
    EXPECT_FALSE(CinematicSliders::on);
    EXPECT_FALSE(cam->cinematic.enabled);
    EXPECT_FALSE(Guard::caught);
    world.StepSeconds(2);
    EXPECT_NE(guard->GetObject().Position().xy(), stoppedAt) << "and walks on from where he stopped";
}

TEST_F(OrchardGuardTest, AReloadMidCatchLeavesTheDuckFreeAndTheGuardsWatching) {
    world.StepSeconds(1);
    StandInFront();
    ASSERT_TRUE(world.StepUntil([&] { return guard->Catching(); }, 30));
    // Half a second in, the catch is still running, so the flag, the bars and the stopped duck are
    // all in force when the scene is replaced.
    world.StepSeconds(0.5f);
    // The loaded scene places the duck at the saved position, so this brings it back to where
    // SetUp started it.
    SaveData::currentSaveProfile.overworldPosition = {18, 41, 0};
    world.LoadScene("Overworld");
    world.Step(2);
    // The old duck went with its scene; the pointer has to be renewed before At() and Walk use it.
    duck = OverworldVavo::instance.Get();
    ASSERT_NE(duck, nullptr);
    EXPECT_FALSE(Guard::caught);
    EXPECT_FALSE(CinematicSliders::on);
    EXPECT_FALSE(duck->stopped);
    // The duck walks, and the new guard still catches.
    const eng::Vec2 from = At();
    EXPECT_TRUE(Walk(
        eng::Key::RightArrow, [&](eng::Vec2 p) { return p.x > from.x; }, 120));
    // A Guard::caught left set by the broken-off catch would keep this new guard from ever
    // starting one, so a second full catch is the real proof of the reset.
    FindGuard();
    world.StepSeconds(1);
    StandInFront();
    EXPECT_TRUE(world.StepUntil([&] { return guard->Catching(); }, 30));
}

}  // namespace
