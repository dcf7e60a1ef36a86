// "Strength Beginner" with the framework's stand-in: the stage table, stacking, the two ways of losing
// a life, spike balls, the drop rhythm, and a seeded run's final state.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "core/tween/MultiAnimate.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingDouble.h"
#include "trainings/strength/StrengthBot.h"

namespace {

// Builds the training without its frame: TrainingDouble records XP and end calls where the real
// frame would act on them. The world sits behind a pointer so that one test can go through
// several.
class StrengthBeginnerTest : public ::testing::Test {
  protected:
    void SetUp() override { Fresh(); }
    // A new world (each stage of a table gets its own).
    void Fresh() {
        // The old world is destroyed before the new one is made; assigning over it directly would
        // have both alive for a moment.
        w.reset();
        w = std::make_unique<eng::TestWorld>();
        eng::AddRenderSystem(w->GetEngine());
        input = eng::Input::AddTo(w->GetEngine());
        eng::InstallPhysics(w->GetEngine());
        eng::AnimationSystem::Install(w->GetEngine());
        eng::CameraShake::Install(w->GetEngine());
        // Run after the old world is gone, so nothing from it can write to the statics again. The
        // seed follows, and each world therefore starts from the same random state.
        eng::StateResets::ResetAll();
        eng::GlobalRandom().Seed(7);
    }

    // After Fresh, run and parts still point into the destroyed world until this is called. The
    // single step plays the first frame, which clears the pile's statics and makes the first drop.
    void Build(int stage) {
        run = TrainingDouble::Create(Skills::Skill::strength, TrainingInfo::Type::beginner, stage);
        eng::ScreenSetup screen = eng::CreateScreen(w->GetEngine(), {0, 0, 0, 1});
        parts = BuildStrengthBeginnerWorld(w->GetEngine(), screen, screen.canvas);
        w->Step(1);
    }
    // A piece of the given kind dropped at x, a little above the top of the pile.
    eng::Object* Drop(const char* kind, float x, float above = 1.5f) {
        float top = parts.player->GetObject().Position().y + 1.2f;
        // With a pile, the height comes from the last support instead of the duck. For
        // lastPiecePos.y of 2, top is 3 and the default 1.5 puts the new piece at 4.5.
        if (TrayPosition::stackCount > 0) top = StackItemSpawn::lastPiecePos.y + 1;
        return eng::Templates::Instantiate(kind, {x, top + above, -1});
    }
    // Clears the spawner's own drops so a test places every piece itself.
    void QuietSky() {
        // The spawner is stopped first, so it cannot drop another piece while the sky is being
        // cleared.
        parts.spawner->SetEnabled(false);
        // TrayPosition sits on a child of the piece, so the parent is what gets destroyed. Pieces
        // with haveJoint are already caught and stay. The step afterwards lets the removal take
        // effect.
        for (auto* t : (*w)->FindAll<TrayPosition>())
            if (!t->haveJoint) w->GetEngine().Destroy(t->GetObject().Parent());
        w->Step(1);
    }
    float DuckX() const { return parts.player->GetObject().Position().x; }

    std::unique_ptr<eng::TestWorld> w;
    eng::Input* input = nullptr;
    TrainingDouble* run = nullptr;
    StrengthBeginnerParts parts;
};

TEST(StrengthBeginnerRules, StageTableXPDragFloorsAndCoinInterval) {
    struct Row {
        int stage;
        bool shoes, car, shadow, spikes;
        float runSpeed, acceleration, mass, drag;
        // The XP for a catch at 1, 30 and 60 pieces.
        int xp1, xp30, xp60;
    } rows[] = {
        {0, false, false, true, false, 10, 0.5f, 1, 0, 2, 3, 4},
        {1, false, false, true, true, 10, 0.5f, 1, 0, 2, 3, 4},
        {2, true, false, true, false, 10, 0.2f, 5, 1, 3, 4, 5},
        {3, false, true, false, false, 20, 1, 10, 15, 3, 4, 5},
        {4, false, true, false, true, 20, 1, 10, 15, 4, 5, 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stage);
        const StrengthStage& s = StrengthStageFor(r.stage);
        EXPECT_EQ(s.shoes, r.shoes);
        EXPECT_EQ(s.car, r.car);
        EXPECT_EQ(s.shadow, r.shadow);
        EXPECT_EQ(s.spikes, r.spikes);
        // Stages 0 and 1 keep the values set in the scene, so the four movement numbers in their
        // rows are not compared.
        EXPECT_EQ(s.sceneTuning, r.stage < 2);
        if (!s.sceneTuning) {
            EXPECT_FLOAT_EQ(s.runSpeed, r.runSpeed);
            EXPECT_FLOAT_EQ(s.acceleration, r.acceleration);
            EXPECT_FLOAT_EQ(s.mass, r.mass);
            EXPECT_FLOAT_EQ(s.drag, r.drag);
        }
        EXPECT_EQ(StrengthStackXP(1, r.stage), r.xp1);
        EXPECT_EQ(StrengthStackXP(29, r.stage), r.xp1) << "the 29th piece still pays the base";
        // The pay rises by one at the 30th piece and by one more at the 60th: 2, 3 and 4 at stage
        // 0.
        EXPECT_EQ(StrengthStackXP(30, r.stage), r.xp30);
        EXPECT_EQ(StrengthStackXP(60, r.stage), r.xp60);
    }
    // Drags fall by one every 4 (pieces) or 8 (spikes, coins) spawns and stop at 6 and 3.
    EXPECT_FLOAT_EQ(StrengthSpawnDrag(10, 3, 4, 6), 10);
    EXPECT_FLOAT_EQ(StrengthSpawnDrag(10, 4, 4, 6), 9);
    // The arguments are the starting drag, the spawn count, the spawns per step and the floor.
    // Here 10 - 400 / 4 would be -90, so the floor of 6 holds.
    EXPECT_FLOAT_EQ(StrengthSpawnDrag(10, 400, 4, 6), 6) << "a long run never reaches zero drag";
    // 6 - 16 / 8 = 4, still above the floor of 3.
    EXPECT_FLOAT_EQ(StrengthSpawnDrag(6, 16, 8, 3), 4);
    EXPECT_FLOAT_EQ(StrengthSpawnDrag(6, 4000, 8, 3), 3);
    EXPECT_FLOAT_EQ(StrengthSpawnDrag(2, 0, 8, 3), 3) << "a scene drag under the floor is raised to it";
    EXPECT_FLOAT_EQ(StrengthCoinIntervalMax(0), 7);
    // The interval shrinks by one second for every 30 counted: 7 - 90 / 30 = 4. At 600 that would
    // give -13, and the lower limit of 1 holds.
    EXPECT_FLOAT_EQ(StrengthCoinIntervalMax(90), 4);
    EXPECT_FLOAT_EQ(StrengthCoinIntervalMax(180), 1);
    EXPECT_FLOAT_EQ(StrengthCoinIntervalMax(600), 1) << "never a coin every frame";
}

TEST_F(StrengthBeginnerTest, EachStageDressesTheDuck) {
    for (int stage = 0; stage < 5; ++stage) {
        SCOPED_TRACE(stage);
        // The duck is dressed while its scene is built and first stepped, so every stage starts
        // from a new world.
        Fresh();
        Build(stage);
        StrengthVavoMovement* p = parts.player;
        EXPECT_EQ(p->levelCode, stage);
        EXPECT_EQ(p->shoes.Get()->ActiveSelf(), stage == 2);
        EXPECT_EQ(p->car.Get()->ActiveSelf(), stage >= 3);
        // The car brings its own tray, and the duck's tray and shadow go when it comes: from stage
        // 3 on, one set replaces the other.
        EXPECT_EQ(p->carTray.Get()->ActiveSelf(), stage >= 3);
        EXPECT_EQ(p->vavoTray.Get()->ActiveSelf(), stage < 3);
        EXPECT_EQ(p->shadow.Get()->ActiveSelf(), stage < 3);
        // Below stage 2 the run speed comes from the scene and not from the stage table, so it is
        // left unchecked.
        if (stage >= 2) EXPECT_NEAR(p->runSpeed, stage == 2 ? 10.0f : 20.0f, 0.01f);
    }
}

TEST_F(StrengthBeginnerTest, TheFirstFrameClearsWhatAQuitRunLeftBehind) {
    // A run left from the pause menu in its death delay keeps these past the reload.
    TrayPosition::gameOver = true;
    // Set after the fixture's own reset and before Build, so that nothing but the training's first
    // frame can clear them.
    TrayPosition::stackCount = 45;
    TrayPosition::lives = 1;
    StackItemSpawn::lastPiecePos = {1, 9, 0};
    StrengthVavoMovement::movementSpeed = 7;
    Build(0);
    EXPECT_FALSE(TrayPosition::gameOver);
    EXPECT_EQ(TrayPosition::stackCount, 0);
    EXPECT_EQ(TrayPosition::lives, 3);
    EXPECT_EQ(StackItemSpawn::lastPiecePos, eng::Vec3{});
    EXPECT_EQ(StrengthVavoMovement::movementSpeed, 0);
    // Longer than the two-second death delay, so a delay still running from before would have
    // ended the run.
    w->StepSeconds(3);
    EXPECT_EQ(run->endCalls, 0) << "no carried-over death";
}

TEST_F(StrengthBeginnerTest, APieceOnTheTrayStacksPaysAndRaisesTheBest) {
    Build(0);
    QuietSky();
    // Cleared because the profile is shared state and the checks below compare against zero.
    SaveData::currentSaveProfile.bestScores.strength.beginner = 0;
    eng::Object* piece = Drop("Strength Stack Plate", DuckX());
    ASSERT_TRUE(w->StepUntil([] { return TrayPosition::stackCount == 1; }, 180));
    // One more frame lets the changes made by the catch finish before the piece is inspected.
    w->Step(1);
    EXPECT_EQ(piece->Parent(), &parts.player->GetObject()) << "the piece rides on the duck";
    // A caught piece loses its own body and moves as a child of the duck, so physics no longer
    // drives it.
    EXPECT_EQ(piece->Get<eng::Rigidbody2D>(), nullptr);
    EXPECT_EQ(piece->Get<eng::TrailRenderer>(), nullptr);
    EXPECT_FLOAT_EQ(run->xpAdded, 2);
    EXPECT_TRUE(TrayPosition::successStack);
    EXPECT_EQ(SaveData::currentSaveProfile.bestScores.strength.beginner, 0) << "heights count from y 0 up";

    // The pile moves with the duck, and the next piece lands on the top one.
    input->Push(eng::InputEvent::KeyDown(eng::Key::RightArrow));
    w->Step(20);
    input->Push(eng::InputEvent::KeyUp(eng::Key::RightArrow));
    // The duck gets half a second to come to rest, so the offset measured next is the piece's
    // place on the tray and not a lag from moving.
    w->Step(30);
    EXPECT_NEAR(piece->Position().x - DuckX(), 0, 0.3f);
    // Aimed at the plate itself, which may lie up to 0.3 away from the duck's centre.
    Drop("Strength Stack Crate", piece->Position().x);
    ASSERT_TRUE(w->StepUntil([] { return TrayPosition::stackCount == 2; }, 180));
    // After a catch, lastPiecePos is at the height of the support and not of the piece just
    // caught: with the crate on top, it still gives the plate's height.
    EXPECT_NEAR(StackItemSpawn::lastPiecePos.y, piece->Position().y, 0.01f) << "landed on the plate";
    // Two catches at the stage 0 base of 2 XP.
    EXPECT_FLOAT_EQ(run->xpAdded, 4);
    EXPECT_EQ(TrayPosition::lives, 3);
    // Higher up the pile, each catch raises the best to the height it was made at.
    for (int n = 3; n <= 8; ++n) {
        // Each brick is aimed at the last support, and the wait for count n makes sure it has
        // landed before the next one falls.
        Drop("Strength Stack Brick", StackItemSpawn::lastPiecePos.x);
        ASSERT_TRUE(w->StepUntil([n] { return TrayPosition::stackCount == n; }, 240)) << n;
    }
    EXPECT_GT(SaveData::currentSaveProfile.bestScores.strength.beginner, 0.5f);
    // The best is the height of the catch, which lies near the last support: the check accepts
    // from 0.1 below it to 0.7 above it.
    EXPECT_NEAR(SaveData::currentSaveProfile.bestScores.strength.beginner,
                StackItemSpawn::lastPiecePos.y + 0.3f, 0.4f);
}

TEST_F(StrengthBeginnerTest, MissesCostOneLifeEachAndThreeEndTheRun) {
    Build(0);
    QuietSky();
    // Before anything is stacked a miss costs its life only on the floor.
    eng::Object* first = Drop("Strength Stack Brick", DuckX() + 5, 4);
    ASSERT_TRUE(w->StepUntil([] { return TrayPosition::lives == 2; }, 240));
    EXPECT_LT(first->Position().y, -4.4f + 0.5f) << "charged on the floor";
    // A charged piece is renamed, which marks it as spent.
    EXPECT_EQ(first->name, "DeadObject");
    // The piece goes on lying on the floor for a second, where a repeated contact must not cost
    // another life.
    w->Step(60);
    EXPECT_EQ(TrayPosition::lives, 2) << "charged once";
    // A broken heart shrinks to almost nothing, while the next one keeps its full scale until its
    // own life is lost.
    EXPECT_LT(parts.hearts->heart1->GetObject().LocalScale().x, 0.05f) << "the first heart broke";
    EXPECT_FLOAT_EQ(parts.hearts->heart2->GetObject().LocalScale().x, 1);

    Drop("Strength Stack Plate", DuckX());
    // The other way of losing a life applies once something is stacked, so a plate has to land
    // before the next miss.
    ASSERT_TRUE(w->StepUntil([] { return TrayPosition::stackCount == 1; }, 180));
    // After a stack, a piece that falls past the pile costs its life there, and the floor does not
    // charge it again.
    eng::Object* second = Drop("Strength Stack Mat", DuckX() - 5);
    // Fetched while the piece is new, because its flags are read after the charge has switched the
    // component off.
    TrayPosition* trigger = second->GetInChildren<TrayPosition>(true);
    ASSERT_TRUE(w->StepUntil([] { return TrayPosition::lives == 1; }, 240));
    // The limit is -4.1, so the life went before the piece came down to the floor.
    EXPECT_GT(second->Position().y, -4.4f + 0.3f) << "charged in the air, below the last support";
    EXPECT_TRUE(trigger->takenLife);
    EXPECT_FALSE(trigger->Enabled());
    // Long enough for the piece to finish its fall, so that a second charge on the floor would
    // show.
    w->Step(120);
    EXPECT_EQ(TrayPosition::lives, 1);

    Drop("Strength Stack Crate", DuckX() + 5);
    ASSERT_TRUE(w->StepUntil([] { return TrayPosition::gameOver; }, 240));
    // Losing the last life sets gameOver at once, but the frame is told after the delay.
    EXPECT_EQ(run->endCalls, 0) << "two seconds of death first";
    w->StepSeconds(1.0f);
    eng::Object* plate = nullptr;
    // One piece was caught in this test, so the one with haveJoint is the plate.
    for (auto* t : (*w)->FindAll<TrayPosition>())
        if (t->haveJoint) plate = t->GetObject().Parent();
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->Parent(), nullptr) << "the pile comes off the duck";
    // The body that was removed on the catch is back, so the loose pile can fall.
    EXPECT_NE(plate->Get<eng::Rigidbody2D>(), nullptr);
    // With the second already played this makes 2.1 s, just past the two-second delay. The end
    // call and the reset of the statics come together.
    w->StepSeconds(1.1f);
    EXPECT_EQ(run->endCalls, 1);
    EXPECT_FALSE(TrayPosition::gameOver);
    EXPECT_EQ(TrayPosition::lives, 3);
    EXPECT_EQ(TrayPosition::stackCount, 0);
}

TEST_F(StrengthBeginnerTest, SpikeBallsEndTheRunOnTheDuckAndPayOnTheFloor) {
    Build(1);
    QuietSky();
    // Held by reference because the ball is destroyed on the floor; a plain pointer could not be
    // asked about it afterwards.
    eng::ObjectRef floorBall(Drop("Strength Spike Ball", DuckX() + 5));
    ASSERT_TRUE(w->StepUntil([&] { return !floorBall.Get() || floorBall.Get()->IsDestroyed(); }, 240));
    // A ball that reaches the floor pays 3 XP, and QuietSky has removed the other pieces, so
    // nothing else adds to the sum.
    EXPECT_FLOAT_EQ(run->xpAdded, 3);
    EXPECT_FALSE(TrayPosition::gameOver);

    Drop("Strength Spike Ball", DuckX());
    ASSERT_TRUE(w->StepUntil([] { return TrayPosition::gameOver; }, 240));
    // The spike sets gameOver directly and leaves the count of lives alone, so code that asks
    // whether the run is over must not look at lives.
    EXPECT_EQ(TrayPosition::lives, 3) << "a spike ends the run with lives left";
    // The hearts need these frames to shrink.
    w->Step(40);
    for (auto* heart : {&parts.hearts->heart1, &parts.hearts->heart2, &parts.hearts->heart3})
        EXPECT_LT((*heart)->GetObject().LocalScale().x, 0.05f) << "every heart breaks at once";
    // The 40 frames before this count towards the delay too, so the end is well past, and it must
    // still have been reported once.
    w->StepSeconds(2.1f);
    EXPECT_EQ(run->endCalls, 1);
}

TEST_F(StrengthBeginnerTest, DropsComeOnTheirRhythmAndSpikesOnlyWhereTheStageHasThem) {
    Build(0);
    StackItemSpawn* s = parts.spawner;
    // The step inside Build has already played the first frame.
    EXPECT_EQ(s->itemsSpawned, 1) << "the first drop comes on the first frame";
    EXPECT_NE(s->stackedPieces.front().Get()->name.find("Stack"), std::string::npos);
    EXPECT_FLOAT_EQ(s->timeBetweenSpawn, 3.9375f);
    // 3.9 s stays just short of the gap of 3.9375 s; the further 0.1 s brings the total to 4.0 and
    // the second drop with it.
    w->StepSeconds(3.9f);
    EXPECT_EQ(s->itemsSpawned, 1);
    w->StepSeconds(0.1f);
    EXPECT_EQ(s->itemsSpawned, 2);
    // Spawn is called directly, which skips the waiting and brings the gap to its limit without
    // playing minutes of the game.
    for (int i = 0; i < 200; ++i) s->Spawn();
    EXPECT_LE(s->timeBetweenSpawn, 1.5f);
    EXPECT_GT(s->timeBetweenSpawn, 1.4f) << "stops shrinking at 1.5 s";
    // The list keeps references to pieces that may be gone by now, so empty ones are passed over.
    for (auto& ref : s->stackedPieces)
        if (ref.Get()) EXPECT_EQ(ref.Get()->Get<SpikeBall>(), nullptr) << "no spike balls at stage 0";

    Fresh();
    Build(4);
    int spikes = 0, pieces = 0;
    for (int i = 0; i < 400; ++i) {
        s = parts.spawner;
        s->Spawn();
        eng::Object* last = s->stackedPieces.back().Get();
        if (last->Get<SpikeBall>()) {
            ++spikes;
            // A spike lands at least half a unit to either side of the last stack position; the
            // small allowance covers float rounding.
            EXPECT_GE(std::abs(last->Position().x - s->lastStackPos.x), 0.5f - 1e-4f)
                << "never in the column of the last piece";
        } else {
            ++pieces;
        }
        // The world moves on eight times in the 400 spawns, at i = 0, 50 and so on up to 350, so
        // the drops are not all made within a single frame.
        if (i % 50 == 0) w->Step(1);
    }
    // A quarter of the drops are spikes: about 100 of 400, with 76 to 124 accepted.
    EXPECT_NEAR(spikes / 400.0, 0.25, 0.06);
    EXPECT_GE(parts.spawner->StackedSpeed, 3);
}

TEST_F(StrengthBeginnerTest, PausingFreezesTheDuckAndTheDeathDelay) {
    Build(0);
    QuietSky();
    input->Push(eng::InputEvent::KeyDown(eng::Key::RightArrow));
    // The duck is already moving, and the key stays down when time stops, so both its speed and
    // the held key must have no effect.
    w->Step(10);
    (*w)->GetTime().timeScale = 0;
    const float x = DuckX();
    w->Step(30);
    EXPECT_FLOAT_EQ(DuckX(), x);
    (*w)->GetTime().timeScale = 1;
    input->Push(eng::InputEvent::KeyUp(eng::Key::RightArrow));
    Drop("Strength Stack Crate", DuckX() + 5, 6);
    TrayPosition::lives = 0;
    w->Step(2);
    ASSERT_TRUE(TrayPosition::gameOver);
    // One second of the delay is used up here. The three paused seconds would overrun it if they
    // counted; 1.1 s more after the pause brings the played time just past two.
    w->StepSeconds(1);
    (*w)->GetTime().timeScale = 0;
    w->StepSeconds(3);
    EXPECT_EQ(run->endCalls, 0) << "the death delay stands still while paused";
    (*w)->GetTime().timeScale = 1;
    w->StepSeconds(1.1f);
    EXPECT_EQ(run->endCalls, 1);
}

// A seeded bot plays 40 s at stage 2; the pile and the books it leaves are pinned, so a change to
// the physics or the spawner shows here.
TEST_F(StrengthBeginnerTest, ASeededRunEndsInTheSameState) {
    Build(2);
    StrengthBot bot;
    bot.input = input;
    // At most 2400 frames, and fewer if the run is lost before that.
    for (int f = 0; f < 40 * 60 && !TrayPosition::gameOver; ++f) {
        bot.Play(w->GetEngine(), *parts.player);
        w->Step(1);
    }
    const eng::Vec3 duck = parts.player->GetObject().Position();
    char state[160];
    std::snprintf(state, sizeof state, "stacked %d lives %d spawned %d xp %.0f duck %.2f top %.2f",
                  TrayPosition::stackCount, TrayPosition::lives, parts.spawner->itemsSpawned, run->xpAdded,
                  duck.x, StackItemSpawn::lastPiecePos.y);
    EXPECT_GT(TrayPosition::stackCount, 8) << state;
    // The figures agree with each other: 11 catches at stage 2's base of 3 XP make 33, and the
    // twelfth piece has not been caught or charged yet. Positions are rounded to two decimals, so
    // smaller drifts do not show.
    EXPECT_STREQ(state, "stacked 11 lives 3 spawned 12 xp 33 duck 2.06 top 2.68")
        << "golden state of the seeded run";
    EXPECT_GT(SaveData::currentSaveProfile.bestScores.strength.beginner, 2);
}

}  // namespace
