// The two older beginner swims, driven by the action key: V2's states (bob, sink, rise, fall, slam),
// blocking and catching; V3's dive that shoots it up to 7; the emitter's pieces by stage.
#include "SwimmingFixture.h"

#include <map>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "trainings/swimming/SwimmingBeginnerOld.h"

namespace {
using V2 = SwimmingBeginnerVavoV2;
using State = SwimmingBeginnerVavoV2::State;

// Borrows the fixture's systems but not its Build: the tests create the run and the older world
// themselves, so duck and parts stay unset here.
class SwimmingOlder : public swimming_test::SwimmingTest {
  protected:
    // The open bay alone, with no course laid ahead of the duck.
    void ClearCourse() {
        // Pieces are collected first and destroyed afterwards, so the set of objects does not
        // change while it is being walked.
        std::vector<eng::Object*> gone;
        world.GetEngine().ForEachObject([&](eng::Object& o) {
            if (o.name == "Course" || o.name == "Trash Spawn") gone.push_back(&o);
        });
        for (eng::Object* o : gone) {
            o->SetActive(false);
            world.GetEngine().Destroy(o);
        }
    }
    // Press and Release only queue an event, and the swimmer sees it on the next step. Keeping
    // them apart lets a test hold the key for as many frames as it likes.
    void Press() { input->Push(eng::InputEvent::KeyDown(eng::Key::Space)); }
    void Release() { input->Push(eng::InputEvent::KeyUp(eng::Key::Space)); }
};

// Follows one full cycle of the states: bobbing, sinking while the key is held, flying on release,
// falling after the top, then swimming. The course is cleared so that no piece can block or catch
// the swimmer on the way.
TEST_F(SwimmingOlder, V2BobsSinksRisesLeapsAndSwimsOnFasterAndFaster) {
    run = TrainingDouble::Create(Skills::Skill::swimming, TrainingInfo::Type::beginner, 0);
    V2* swimmer = BuildSwimmingBeginnerV2World(world.GetEngine(), eng::CreateScreen(world.GetEngine(), {}));
    ClearCourse();
    // The first moments stand still, then it drops into the water and bobs there.
    ASSERT_TRUE(world.StepUntil([&] { return swimmer->state == State::waterBob; }, 120));
    const float x0 = swimmer->GetObject().Position().x;

    // A tap held on dives at once; the held height eases down towards the bottom.
    Press();
    world.Step(2);
    EXPECT_EQ(swimmer->state, State::sinking);
    world.Step(60);
    EXPECT_LT(swimmer->GetObject().Position().y, -2.5f);
    EXPECT_GT(swimmer->GetObject().Position().x, x0) << "it keeps swimming right while it sinks";

    // Let go: it rises, leaps out and falls back in, swimming again.
    Release();
    world.Step(1);
    EXPECT_EQ(swimmer->state, State::flying);
    ASSERT_TRUE(world.StepUntil([&] { return swimmer->state == State::falling; }, 240));
    EXPECT_GT(swimmer->GetObject().Position().y, 0);
    ASSERT_TRUE(world.StepUntil([&] { return swimmer->state == State::swimming; }, 240));
    // Back in the water the body has its drag of 3 again.
    EXPECT_NEAR(swimmer->Body()->Drag(), 3, 1e-4);
    EXPECT_GT(V2::speed, 7) << "the forward speed grows through the run";
}

TEST_F(SwimmingOlder, V2SlamsFromTheAirAndIsCaughtByASharkButOnlyBlockedByRock) {
    run = TrainingDouble::Create(Skills::Skill::swimming, TrainingInfo::Type::beginner, 2);
    V2* swimmer = BuildSwimmingBeginnerV2World(world.GetEngine(), eng::CreateScreen(world.GetEngine(), {}));
    world.Step(30);
    // High in the air, a tap slams it down to the water, where it sinks on.
    swimmer->state = State::falling;
    // Placed in the air by hand, so the slam does not depend on a leap reaching this height.
    swimmer->GetObject().SetPosition({swimmer->GetObject().Position().x, 3, 0});
    world.Step(1);
    Press();
    world.Step(1);
    Release();
    EXPECT_EQ(swimmer->state, State::slamming);
    ASSERT_TRUE(world.StepUntil([&] { return swimmer->state == State::sinking; }, 120));

    // A rock blocks it (the camera drifts on while it is stuck); a shark's bite ends the run.
    eng::Collision2D rock;
    eng::Object* boulder = world.GetEngine().CreateObject("Rock");
    rock.otherObject = boulder;
    swimmer->OnCollisionBegin(rock);
    // Being blocked and being dead are separate: mightBeDead is set by the rock, while the static
    // dead flag stays false until the shark bites.
    EXPECT_TRUE(swimmer->mightBeDead);
    EXPECT_FALSE(V2::dead);
    world.Step(10);
    EXPECT_GT(swimmingCamera::hurt, 1);
    swimmer->OnCollisionEnd(rock);
    // The rock and the plank are both bare objects that differ in name, and the name decides
    // whether the swimmer is blocked.
    eng::Object* plank = world.GetEngine().CreateObject("Plank Half");
    // Cleared by hand, so the check below speaks for the plank alone.
    swimmer->mightBeDead = false;
    rock.otherObject = plank;
    swimmer->OnCollisionBegin(rock);
    EXPECT_FALSE(swimmer->mightBeDead) << "planks, trash and the bay's own bed never block";

    eng::Object* shark = eng::Templates::Instantiate("Swim Shark", swimmer->GetObject().Position());
    ASSERT_NE(shark, nullptr);
    eng::Collision2D bite;
    // The bite arrives through a child of the shark, while the body belongs to the shark itself.
    bite.otherObject = shark->Children().front();
    bite.otherBody = shark->Get<eng::Rigidbody2D>();
    swimmer->OnTriggerBegin(bite);
    EXPECT_TRUE(V2::dead);
    EXPECT_NE(swimmer->GetObject().Get<eng::HingeJoint2D>(), nullptr) << "carried off by the shark";
    // The end of the run is checked a while after the bite, not on the same step.
    world.Step(90);
    EXPECT_GT(run->endCalls, 0);
}

TEST_F(SwimmingOlder, V3DivesToTheBottomAndShootsUpToSevenOnRelease) {
    run = TrainingDouble::Create(Skills::Skill::swimming, TrainingInfo::Type::beginner, 0);
    auto* swimmer = BuildSwimmingBeginnerV3World(world.GetEngine(), eng::CreateScreen(world.GetEngine(), {}));
    world.Step(5);
    const float x = swimmer->GetObject().Position().x;
    Press();
    // The key has to be held until the duck is ready to jump; only then does the release below
    // send it up.
    ASSERT_TRUE(world.StepUntil([&] { return swimmer->readyToJump; }, 240));
    Release();
    // Starts far below the water, so the first height read replaces it.
    float highest = -100;
    // Stops once the duck starts to fall, so the highest point belongs to this one leap.
    for (int f = 0; f < 240 && !swimmer->falling; ++f) {
        world.Step(1);
        highest = std::max(highest, swimmer->GetObject().Position().y);
    }
    EXPECT_TRUE(swimmer->falling);
    EXPECT_GE(highest, 7);
    ASSERT_TRUE(world.StepUntil([&] { return !swimmer->falling; }, 240));
    EXPECT_LT(swimmer->GetObject().Position().y, 0) << "it drops back into the water";
    EXPECT_NEAR(swimmer->GetObject().Position().x, x, 0.5f) << "the duck stays put; the world scrolls";
}

TEST_F(SwimmingOlder, TheEmitterPicksItsListsByStageAndSpacesThePieces) {
    // Used without a world. Each list holds a single piece with its own name, so the name of the
    // front piece tells which list was chosen.
    BeginnerSwimObjectEmitter emitter;
    emitter.easy = {{"easy"}};
    emitter.medium = {{"medium"}};
    emitter.cave = {{"cave", true}};
    emitter.caveSmash = {{"smash", true}};
    auto counts = [&](int stage) {
        // Seeded afresh for each stage, so the counts repeat and do not depend on the order of the
        // calls.
        eng::Random random(8);
        std::map<std::string, int> n;
        for (int i = 0; i < 4000; ++i) n[emitter.ChooseList(stage, random).front().piece]++;
        return n;
    };
    EXPECT_EQ(counts(0)["easy"], 4000);
    EXPECT_NEAR(counts(1)["easy"], 2000, 150);
    auto s2 = counts(2);
    EXPECT_NEAR(s2["easy"], 1200, 120);
    // Easy takes 30 percent of the draws at this stage, and medium 35 percent of the remaining 70:
    // 980 of 4000.
    EXPECT_NEAR(s2["medium"], 0.7 * 0.35 * 4000, 120);
    EXPECT_EQ(counts(3)["cave"], 4000);
    auto s4 = counts(4);
    // Shares of 40 percent for smash and 20 percent for easy; the tolerances allow for the spread
    // of random draws.
    EXPECT_NEAR(s4["smash"], 1600, 130);
    EXPECT_NEAR(s4["easy"], 800, 100);
}

TEST_F(SwimmingOlder, PiecesComeThirtyApartOrNinetyAfterACaveAndPayXP) {
    run = TrainingDouble::Create(Skills::Skill::swimming, TrainingInfo::Type::beginner, 3);
    BuildSwimmingBeginnerV3World(world.GetEngine(), eng::CreateScreen(world.GetEngine(), {}));
    world.Step(2);
    auto emitters = world.GetEngine().FindAll<BeginnerSwimObjectEmitter>();
    ASSERT_EQ(emitters.size(), 1u);
    BeginnerSwimObjectEmitter* emitter = emitters.front();
    // Zeroed so the next piece is already due and the positions below can be worked out exactly.
    emitter->distance = 0;
    emitter->X = 0;
    emitter->Advance(0.5f);
    ASSERT_TRUE(emitter->currentLevel.cavePiece) << "stage 3 is all caves";
    // The next position counts from the distance swum, 0.5, plus 90 for a cave. The extra 10 is
    // held back in extraX for the piece after it.
    EXPECT_FLOAT_EQ(emitter->X, 0.5f + 90);
    EXPECT_FLOAT_EQ(emitter->extraX, 10);
    // Both lists now hold a plain piece, because stage 3 draws from the cave list and would
    // otherwise lay another cave.
    emitter->easy = emitter->cave = {{"Swim Piece Easy Rock", false, false}};
    emitter->Advance(90.1f);
    // The distance is now 90.6, just past the 90.5 at which a piece was due. Adding 30 for a plain
    // piece and the 10 held back gives 130.6.
    EXPECT_FLOAT_EQ(emitter->X, 90.6f + 30 + 10) << "the cave's extra room comes once";
    EXPECT_FLOAT_EQ(emitter->extraX, 0);
    // Two pieces were laid, each paying 2 plus 1.5 times the stage number 3, which is 6.5, so 13
    // in all.
    EXPECT_NEAR(run->xpAdded, 2 * (2 + 1.5f * 3), 1e-3);
}

}  // namespace
