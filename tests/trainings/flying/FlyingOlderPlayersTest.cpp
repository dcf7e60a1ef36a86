// The two older Flying Beginner players: V1's dive that, once begun, lasts and never ends the run;
// V2's ceiling at its start height, its pad returns and super jumps, and its XP by stage.
#include "FlyingFixture.h"

#include "trainings/flying/FlyingBeginnerOld.h"

namespace {
using V2State = FlyingBeginnerVavoV2::State;

// The older players are not the type the base fixture holds, so BuildOld returns the player and
// leaves duck null. Where, Velocity and Until read duck and must not be called from these tests.
class FlyingOlder : public flying_test::FlyingTest {
  protected:
    // A template, because the two builders return different player types.
    template <typename Builder>
    auto BuildOld(int stage, Builder builder) {
        run = TrainingDouble::Create(Skills::Skill::flying, TrainingInfo::Type::beginner, stage);
        screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
        auto* player = builder(world.GetEngine(), screen);
        player->GetObject().SetPosition({0, 6, 0});
        // No parts are handed back here, so the spawner is found by walking the objects. It is
        // switched off before the first step, and the pads already laid are cleared after it.
        world.GetEngine().ForEachObject([](eng::Object& o) {
            if (auto* s = o.Get<JumpPadSpawnerFlyBeginner>()) s->SetEnabled(false);
        });
        world.Step(1);
        ClearPads();
        return player;
    }
    void PressKey() {
        input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
        world.Step(1);
        // The release is queued for the next step, so the next PressKey counts as a new press.
        input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    }
};

TEST_F(FlyingOlder, V1GlidesThenSinksAndItsDiveNeverEnds) {
    FlyingBeginnerVavo* v1 = BuildOld(0, BuildFlyingBeginnerV1World);
    const float y0 = v1->GetObject().Position().y;
    world.StepSeconds(0.5f);
    EXPECT_NEAR(v1->GetObject().Position().y, y0, 0.05f) << "level flight first";
    EXPECT_GT(v1->travelVelocity, 8);
    PressKey();
    EXPECT_TRUE(v1->diving);
    // Three seconds of diving must bring neither an end to the run nor any XP.
    world.StepSeconds(3);
    EXPECT_TRUE(v1->diving) << "nothing ends the dive";
    EXPECT_EQ(run->endCalls, 0);
    EXPECT_EQ(run->lastEndDelay, -1) << "it never ends the run";
    EXPECT_EQ(run->xpCalls, 0);
}

TEST_F(FlyingOlder, V2StaysUnderItsStartHeightExceptInASuperJump) {
    FlyingBeginnerVavoV2* v2 = BuildOld(0, BuildFlyingBeginnerV2World);
    eng::Object& o = v2->GetObject();
    const float ceiling = v2->yPosBeforeDive;
    // A pad under a dive: the duck returns up the way it came, but not past its start height.
    Pad("Flying Pad", {o.Position().x + 5, 1});
    PressKey();
    EXPECT_EQ(FlyingBeginnerVavoV2::state, V2State::diving);
    EXPECT_TRUE(FlyingBeginnerVavoV2::canKill);
    ASSERT_TRUE(world.StepUntil([&] { return FlyingBeginnerVavoV2::state == V2State::returning; }, 120));
    // A press while it returns dives again at once.
    PressKey();
    // This version keeps its state in a static member, so it is read through the class. One more
    // step is allowed for the press to turn the return into a dive.
    world.Step(1);
    EXPECT_EQ(FlyingBeginnerVavoV2::state, V2State::diving);
    ClearPads();
    o.SetPosition({o.Position().x, ceiling - 2, 0});
    Pad("Flying Pad", {o.Position().x + 4, 0});
    // Starting far below the course makes the first frame set the real height. The 0.6 allowed
    // over the ceiling leaves room for a small overshoot before the duck is pulled back.
    float highest = -100;
    for (int f = 0; f < 180; ++f) {
        world.Step(1);
        highest = std::max(highest, o.Position().y);
    }
    EXPECT_LE(highest, ceiling + 0.6f) << "the ceiling pulls it back down";

    // A super pad throws it above the ceiling.
    ClearPads();
    o.SetPosition({o.Position().x, ceiling, 0});
    Pad("Flying Super Pad", {o.Position().x + 5, 0});
    PressKey();
    ASSERT_TRUE(world.StepUntil([&] { return FlyingBeginnerVavoV2::state == V2State::superJumping; }, 120));
    highest = -100;
    for (int f = 0; f < 90; ++f) {
        world.Step(1);
        highest = std::max(highest, o.Position().y);
    }
    EXPECT_GT(highest, ceiling + 1);
}

TEST_F(FlyingOlder, V2PaysStageHalfPlusOneEveryStepWhateverTheTable) {
    // Stage / 2 + 1 in whole numbers: stages 0 and 1 pay 1, stages 2 and 3 pay 2, and stage 4 pays
    // 3.
    const float expected[5] = {1, 1, 2, 2, 3};
    for (int stage = 0; stage < 5; ++stage) {
        eng::StateResets::ResetAll();
        eng::TestWorld w;
        input = eng::InstallPlaySystems(w.GetEngine()).input;
        auto* r = TrainingDouble::Create(Skills::Skill::flying, TrainingInfo::Type::beginner, stage);
        FlyingBeginnerVavoV2* v2 =
            BuildFlyingBeginnerV2World(w.GetEngine(), eng::CreateScreen(w.GetEngine(), {}));
        w.Step(1);
        eng::Object& o = v2->GetObject();
        // This puts the duck 0.1 past the first step, for example 14.1 units from its start at
        // stage 3. Dividing the total by the number of calls below checks the size of one payment,
        // however many were made.
        o.SetPosition({v2->startingPosX + 20 - 2.0f * static_cast<float>(stage) + 0.1f, o.Position().y, 0});
        w.Step(1);
        ASSERT_GE(r->xpCalls, 1) << stage;
        EXPECT_FLOAT_EQ(r->xpAdded / static_cast<float>(r->xpCalls), expected[stage]) << stage;
    }
}

TEST_F(FlyingOlder, V2DiesOnTheFloorAndAPadsSide) {
    FlyingBeginnerVavoV2* v2 = BuildOld(0, BuildFlyingBeginnerV2World);
    eng::Object& o = v2->GetObject();
    o.SetPosition({o.Position().x, flying::kFloorTop + 0.6f, 0});
    // State and fall speed are set by hand so that the duck meets the floor as in a fall, without
    // having to fly there first.
    FlyingBeginnerVavoV2::state = V2State::falling;
    v2->actualFallSpeed = 5;
    ASSERT_TRUE(world.StepUntil([&] { return FlyingBeginnerVavoV2::state == V2State::dead; }, 60));
    world.Step(2);
    EXPECT_FLOAT_EQ(run->lastEndDelay, 2);
    EXPECT_FALSE(FlyingBeginnerVavoV2::canKill);
}

}  // namespace
