// Archery: the bow, the reload, the stage changes under one countdown, the win and the time-out,
// played with the keyboard alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ArcheryBot.h"
#include "SideGameFixture.h"
#include "core/behaviours/Lifetime.h"
#include "core/input/Input2.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "training/Archery.h"

namespace side_game_test {
namespace {

// Runs the real archery scene and checks the bow, the reload, the targets, the stage changes and
// the ways a game ends. Some tests call the game's methods directly, others push mouse, finger or
// key events, and full games are left to ArcheryBot. Pushed input takes effect when the world
// steps, so presses, moves and releases are separated by steps. Time is simulated too: the waits
// are chosen around the half-second reload and the 40-second countdown.
class ArcheryTest : public SideGameTest {
  protected:
    // Loads the scene and gets past its start. The check is an EXPECT because Google Test's ASSERT
    // macros can be used only in functions that return void.
    Archery* Start() {
        StartWithKeys("Archery");
        Archery* game = world->FindFirst<Archery>();
        EXPECT_TRUE(game && game->started);
        return game;
    }
    std::vector<ArcheryTarget*> Targets() { return world->FindAll<ArcheryTarget>(); }

    // The bot keeps references to this fixture's world and input, so it is made for the one call
    // and dropped after it.
    void PlayToTheEnd(Archery* game) { ArcheryBot(world, *input).PlayToTheEnd(*game); }
};

TEST_F(ArcheryTest, TheBowBendsWithTheDragAndTurnsWithinItsLimits) {
    Archery* game = Start();
    game->PullBack({-1, 0});
    // The wing moves from 0.382 at rest to 0.088 at full draw. A drag of 1 of the 2 units lands
    // midway, at 0.235, and the longer drag below stays at the full-draw value.
    EXPECT_NEAR(game->frontWing.Get()->LocalPosition().x, (0.382f + 0.088f) / 2, 1e-4f) << "half drawn";
    game->PullBack({-4, 0});
    EXPECT_NEAR(game->frontWing.Get()->LocalPosition().x, 0.088f, 1e-4f) << "fully drawn at 2 units";
    // The bow aims opposite to the drag, so a pull to the left aims at 360 degrees. From 350 one
    // call covers a quarter of the remaining 10 degrees and gives 352.5.
    game->rotation = 350;
    game->PullBack({-1, 0});  // aims straight ahead: a quarter of the way there
    EXPECT_FLOAT_EQ(game->rotation, 352.5f);
    game->PullBack({-0.05f, 0});  // too short to turn the bow
    EXPECT_FLOAT_EQ(game->rotation, 352.5f);
    // One call turns the bow part of the way, so many are needed to press it against its limit.
    for (int k = 0; k < 60; ++k) game->PullBack({1, 1});  // the drag up-right aims down-left
    EXPECT_FLOAT_EQ(game->rotation, 340) << "never more than 20 degrees below the horizontal";
    // The opposite of this drag points about 87 degrees up, just beyond the limit of 85, so the
    // clamp is what stops the bow. Angles run on past 360 here: 340 is 20 below the horizontal and
    // 445 is 85 above it, which keeps the range in one piece.
    for (int k = 0; k < 60; ++k) game->PullBack({-0.05f, -1});  // aims straight up
    EXPECT_FLOAT_EQ(game->rotation, 445) << "never more than 85 degrees above it";
    EXPECT_FLOAT_EQ(game->pivot.Get()->LocalRotation(), 445);
}

TEST_F(ArcheryTest, AShortDragTurnsTheBowButShootsNothing) {
    Archery* game = Start();
    const eng::Vec2 centre{960, 540};
    // The pointer is moved and given a step before the press, so that the drag starts from a known
    // point.
    input->Push(eng::InputEvent::MouseMove(centre));
    world.Step(1);
    input->Push(eng::InputEvent::MouseDown(0));
    world.Step(1);
    ASSERT_TRUE(game->dragging);
    input->Push(eng::InputEvent::MouseMove(centre + eng::Vec2{-90, -40}));  // under one world unit
    world.Step(3);
    input->Push(eng::InputEvent::MouseUp(0));
    world.Step(2);
    EXPECT_FALSE(game->dragging);
    EXPECT_TRUE(world->FindAll<Arrow>().empty()) << "a drag of 1 unit or less does not shoot";
    EXPECT_TRUE(game->readyToShoot);
    EXPECT_GE(game->rotation, 340.0f) << "the bow still turned while it was held";

    input->Push(eng::InputEvent::MouseDown(0));
    world.Step(1);
    // The second press starts where the pointer was left, at (-90, -40) from the centre. This drag
    // is therefore (-210, -60), about 218 pixels against the 98 of the first, and is long enough
    // to shoot.
    input->Push(eng::InputEvent::MouseMove(centre + eng::Vec2{-300, -100}));
    world.Step(3);
    input->Push(eng::InputEvent::MouseUp(0));
    world.Step(2);
    ASSERT_EQ(world->FindAll<Arrow>().size(), 1u);
    EXPECT_FALSE(game->readyToShoot);
    EXPECT_FALSE(game->arrowShootPoint.Get()->ActiveSelf()) << "the resting arrow left the bow";
    EXPECT_TRUE(game->taughtString.Get()->ActiveSelf());
    // Just over the half-second reload, so readiness is checked soon after it is due.
    world.StepSeconds(0.55f);
    EXPECT_TRUE(game->readyToShoot) << "reloaded half a second later";
    EXPECT_TRUE(game->pulledString.Get()->ActiveSelf());
}

TEST_F(ArcheryTest, AFingerDragShootsAsThePointerDoes) {
    Archery* game = Start();
    const eng::Vec2 at{900, 500};
    input->Push(eng::InputEvent::FingerDown(1, at));
    world.Step(1);
    // Pulls down and to the left, so the arrow must leave up and to the right, as with the mouse.
    // The same finger id is used from press to release.
    input->Push(eng::InputEvent::FingerMove(1, at + eng::Vec2{-320, -120}));
    world.Step(3);
    input->Push(eng::InputEvent::FingerUp(1, at + eng::Vec2{-320, -120}));
    world.Step(2);
    ASSERT_EQ(world->FindAll<Arrow>().size(), 1u);
    const eng::Vec2 v = world->FindFirst<Arrow>()->GetObject().Get<eng::Rigidbody2D>()->Velocity();
    EXPECT_GT(v.x, 0);
    EXPECT_GT(v.y, 0) << "away from the drag: up and to the right";
    EXPECT_FALSE(game->readyToShoot);
}

TEST_F(ArcheryTest, AStageClearedDuringTheReloadChangesAfterIt) {
    Archery* game = Start();
    Tap(eng::Key::UpArrow);
    Tap(eng::Key::Space);  // an arrow in flight: the stage-clear check is off
    ASSERT_FALSE(game->readyToShoot);
    // Breaks the targets directly, without waiting for the arrow, so that the stage is clear while
    // the bow is still reloading.
    for (ArcheryTarget* t : Targets()) t->Hit();
    world.Step(3);
    EXPECT_EQ(game->currentLevel, 0);
    EXPECT_FALSE(game->loading) << "no stage change while reloading";
    world.StepSeconds(0.5f);
    // The reload ends somewhere inside this wait, so the stage change may be under way or already
    // finished. The further 0.4 seconds let it complete.
    EXPECT_TRUE(game->loading || game->currentLevel == 1);
    world.StepSeconds(0.4f);
    EXPECT_EQ(game->currentLevel, 1);
    EXPECT_FALSE(game->loading);
    EXPECT_TRUE(world->FindAll<Arrow>().empty()) << "a new stage clears the arrows";
    EXPECT_TRUE(game->levels[1].Get()->ActiveSelf());
    EXPECT_FALSE(game->levels[0].Get()->ActiveSelf());
    // The first child of a stage object marks where the duck stands, so the order of those
    // children matters.
    const eng::Vec3 marker = game->levels[1].Get()->Children().front()->Position();
    EXPECT_NEAR(game->vavo.Get()->Position().x, marker.x, 1e-4f) << "the duck stands at the stage's marker";
}

TEST_F(ArcheryTest, OnlyALiveArrowBreaksATargetAndItsFeathersGoASecondLater) {
    Archery* game = Start();
    ArcheryTarget* target = Targets().front();
    const eng::Vec3 at = target->GetObject().Position();
    eng::Object* spent = eng::Templates::Instantiate(game->arrowTemplate, at + eng::Vec3{0, 0.2f, 0});
    spent->Get<Arrow>()->hit = true;
    world.Step(3);
    EXPECT_EQ(Targets().size(), 1u) << "a spent arrow falling onto a target leaves it whole";
    // Removed before the live arrow is made; left in place it would still be found when the test
    // checks that no arrow remains.
    world->DestroyImmediate(spent);

    eng::Object* live = eng::Templates::Instantiate(game->arrowTemplate, at + eng::Vec3{-1.5f, 0, 0});
    // At 15 units a second, eight frames of a sixtieth carry the arrow 2 units, enough to cross
    // the 1.5 to the target.
    live->Get<eng::Rigidbody2D>()->SetVelocity({15, 0});
    world.Step(8);
    EXPECT_TRUE(Targets().empty()) << "broken at the first touch";
    EXPECT_TRUE(world->FindAll<Arrow>().empty()) << "the arrow vanishes there";
    auto leftBehind = [&] {
        int n = 0;
        // Feathers count only once they have no parent, which leaves out those still attached to
        // an arrow.
        for (DestroyAfterDelay* d : world->FindAll<DestroyAfterDelay>())
            if (d->GetObject().name == "Fletching" && !d->GetObject().Parent()) ++n;
        return n;
    };
    EXPECT_EQ(leftBehind(), 1) << "its feathers are left behind";
    world.StepSeconds(1.1f);
    EXPECT_EQ(leftBehind(), 0) << "and removed a second later";
}

TEST_F(ArcheryTest, APressDuringTheReloadKeepsItsDragForTheNextRelease) {
    Archery* game = Start();
    const eng::Vec2 centre{960, 540};
    // One complete drag from the centre takes five frames, under a tenth of a second, so a second
    // one started straight after a shot falls well inside the reload.
    auto drag = [&](eng::Vec2 by) {
        input->Push(eng::InputEvent::MouseMove(centre));
        world.Step(1);
        input->Push(eng::InputEvent::MouseDown(0));
        world.Step(1);
        input->Push(eng::InputEvent::MouseMove(centre + by));
        world.Step(2);
        input->Push(eng::InputEvent::MouseUp(0));
        world.Step(1);
    };
    drag({-300, -100});
    ASSERT_FALSE(game->readyToShoot);
    // Read after the first shot, this is still the point where the first press began, and the
    // later checks compare against it.
    const eng::Vec2 start = game->dragStartPoint;
    drag({-200, 0});  // pressed and let go while reloading
    EXPECT_TRUE(game->dragging) << "the release during the reload is not seen";
    EXPECT_EQ(game->dragStartPoint.x, start.x);
    world.StepSeconds(0.6f);
    // Pressed and let go on the spot: the open drag still measures from its old start.
    input->Push(eng::InputEvent::MouseDown(0));
    world.Step(1);
    EXPECT_EQ(game->dragStartPoint.x, start.x);
    // The pointer has not moved since the last drag, but the open drag runs from the centre to 200
    // pixels left of it, so this release counts as a long pull and shoots.
    input->Push(eng::InputEvent::MouseUp(0));
    world.Step(2);
    EXPECT_FALSE(game->dragging);
    EXPECT_EQ(world->FindAll<Arrow>().size(), 2u) << "the next release shoots from the old start";
}

TEST_F(ArcheryTest, SixStagesClearedInTimeWinAndTheFlagOutlivesTheScene) {
    Archery* game = Start();
    PlayToTheEnd(game);
    EXPECT_TRUE(Archery::won);
    // Checked before the arrival, while the transition is still on its way. The flag is read again
    // after it, through ArcheryState, when the archery scene has been left.
    EXPECT_EQ(Transition::targetScene, "Overworld");
    ASSERT_TRUE(Arrives("Overworld"));
    EXPECT_TRUE(ArcheryState::won) << "the quest giver reads it on the overworld";
}

TEST_F(ArcheryTest, TimeRunningOutShowsThePanelAndRetryStartsAgain) {
    Archery* game = Start();
    EXPECT_NEAR(game->countdown.flooredTime, 39, 0.01f) << "the first frame only set the floor";
    // A little over the 40 seconds, so that the loss has been handled and the slowed time can be
    // seen.
    world.StepSeconds(40.2f);
    EXPECT_FALSE(Archery::won);
    EXPECT_TRUE(game->loading);
    EXPECT_LT(world->GetTime().timeScale, 0.5f);
    EXPECT_TRUE(game->outOfTime.Get()->ActiveSelf());
    world.Step(30);
    Tap(eng::Key::Return);  // RETRY is the panel's first choice
    ASSERT_TRUE(Arrives("Archery"));
    // The retry loads the scene anew, so the game has to be looked up again; the old pointer
    // belongs to the scene that was left.
    Archery* again = world->FindFirst<Archery>();
    ASSERT_TRUE(again);
    EXPECT_FLOAT_EQ(again->countdown.timer, 40);
    EXPECT_EQ(again->currentLevel, 0);
}

TEST_F(ArcheryTest, QuitClearsTheFlag) {
    Archery* game = Start();
    // Set first, so that reading false afterwards shows that quitting cleared it.
    Archery::won = true;
    game->QuitButton();
    EXPECT_FALSE(Archery::won);
    EXPECT_EQ(Transition::targetScene, "Overworld");
}

}  // namespace
}  // namespace side_game_test
