// The shaft duck with the framework's stand-in: equipment and rules by stage, the ice-block combo,
// the camera's gears, steering limits, the ice getting narrower, deaths and the coin's warning.
#include <gtest/gtest.h>

#include <bit>

#include "core/input/Input2.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "trainings/jumping/JumpingPro.h"

namespace {

// Tests the duck and its camera in a small world without the real training frame. Build puts a
// TrainingDouble in the frame's place, which records XP calls and requested ends, and then creates
// the shaft; it has to run before duck, run or parts are used. Touch hands made-up collisions
// straight to the duck, and several tests call Update or FixedUpdate themselves to control exactly
// how many frames pass. Because dead, speedUp and iceBlockWidth are static, the state resets run
// both before and after each test.
class JumpingProTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        auto& engine = world.GetEngine();
        eng::AddRenderSystem(engine)->SetScreenSize(1920, 1080);
        input = eng::Input::AddTo(engine);
        eng::InstallPhysics(engine);
        eng::AnimationSystem::Install(engine);
        eng::CameraShake::Install(engine);
        // A fixed seed repeats the same random choices on every run; the state hash in the last
        // test relies on it.
        eng::GlobalRandom().Seed(114);
    }
    void TearDown() override {
        // A static flag, put back so that a test using a pad cannot change the next one.
        Input2::gamepadMode = false;
        eng::StateResets::ResetAll();
    }
    void Build(int stage) {
        run = TrainingDouble::Create(Skills::Skill::jumping, TrainingInfo::Type::pro, stage);
        parts = BuildJumpingProWorld(world.GetEngine(), eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1}));
        duck = parts.player;
        // Two frames pass so that the new objects have had their first updates before a test looks
        // at them.
        world.Step(2);
    }
    // An ice block as a floor holds one: the collider's object under the holder the duck breaks.
    eng::Object* IceBlock() {
        eng::Object* holder = world.GetEngine().CreateObject("Ice Holder");
        return world.GetEngine().CreateObject("IceBlock", holder);
    }
    // Fills in only the other object and the relative velocity and calls the handler directly, so
    // no physics step or real contact is needed. Without a second argument the touch has no speed.
    void Touch(eng::Object* other, eng::Vec2 relative = {}) {
        eng::Collision2D c;
        c.otherObject = other;
        c.relativeVelocity = relative;
        duck->OnCollisionBegin(c);
    }
    // Reads the object's own flag, whatever its parents are set to. The link must be filled, as
    // the result of Get is used unchecked.
    bool Active(eng::ObjectLink& link) { return link.Get()->ActiveSelf(); }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    TrainingDouble* run = nullptr;
    JumpingProParts parts;
    JumpingProVavo* duck = nullptr;
};

// What one stage is expected to set up: increment is compared with the duck's xVelIncrement and
// bottomLimit with the camera's camBottomLimit.
struct StageRow {
    int stage;
    bool shoes, ball, pogo;
    float increment, bottomLimit;
    bool spikeRows;
};
class JumpingProStage : public JumpingProTest, public ::testing::WithParamInterface<StageRow> {};

TEST_P(JumpingProStage, HasItsEquipmentAndRules) {
    const StageRow& r = GetParam();
    Build(r.stage);
    EXPECT_EQ(JumpingProVavo::levelCode, r.stage);
    EXPECT_EQ(Active(duck->springShoes), r.shoes);
    EXPECT_EQ(Active(duck->vavoBall), r.ball);
    EXPECT_EQ(Active(duck->pogo), r.pogo);
    EXPECT_EQ(duck->bubble, r.ball);
    // Only the ball may be turned by physics; with shoes or pogo the body's rotation is frozen.
    EXPECT_EQ(duck->rb->FreezesRotation(), !r.ball);
    EXPECT_FLOAT_EQ(duck->xVelIncrement, r.increment);
    EXPECT_FLOAT_EQ(parts.camera->camBottomLimit, r.bottomLimit);
    int rowsOn = 0, spikeBlocks = 0;
    world->ForEachObject([&](eng::Object& o) {
        // rfind with position 0 is a prefix test, so numbered or suffixed row names match too.
        // Rows count only if their parents are active as well, while a spike block below counts by
        // its own flag even under an inactive parent.
        if (o.name.rfind("Spike Row", 0) == 0 && o.ActiveInHierarchy()) ++rowsOn;
        if (o.name == "Spike Block" && o.ActiveSelf()) ++spikeBlocks;
    });
    EXPECT_EQ(rowsOn > 0, r.spikeRows);
    if (r.stage == 0) {
        EXPECT_EQ(spikeBlocks, 0) << "no spike block at stage 0";
    }
    for (IceBlockSpawn* placer : world->FindAll<IceBlockSpawn>())
        EXPECT_EQ(placer->iceOffset, r.stage == 4 ? 2 : 1);
}
INSTANTIATE_TEST_SUITE_P(Stages, JumpingProStage,
                         ::testing::Values(StageRow{0, true, false, false, 0.2f, -3.5f, false},
                                           StageRow{1, true, false, false, 0.2f, -3.5f, false},
                                           StageRow{2, false, true, false, 0.2f, -2.85f, false},
                                           StageRow{3, false, false, true, 0.15f, -3.5f, false},
                                           StageRow{4, false, false, true, 0.15f, -3.5f, true}));

TEST_F(JumpingProTest, EveryEighthIceBlockOfAComboPaysTwiceAndTheComboStartsAgain) {
    Build(1);
    std::vector<float> pitches;
    for (int i = 0; i < 8; ++i) {
        Touch(IceBlock());
        // The eighth block has already set combo back to 0, so PopPitch could no longer give its
        // pitch and 1.8 is stored to fill the place. The checks below read entries 0 and 6 only:
        // 1.1 at combo 1 and 1.7 at combo 7, a rise of 0.1 a block.
        pitches.push_back(duck->combo == 0 ? 1.8f : duck->PopPitch());
    }
    EXPECT_EQ(duck->combo, 0);
    // One call for each of the 8 blocks and one more for the eighth makes 9, each worth the stage
    // 1 multiplier.
    EXPECT_EQ(run->xpCalls, 9) << "eight blocks and the bonus";
    EXPECT_FLOAT_EQ(run->xpAdded, 9 * duck->xpMultipliers[1]);
    EXPECT_FLOAT_EQ(pitches[0], 1.1f);
    EXPECT_FLOAT_EQ(pitches[6], 1.7f);
    // Gives the broken holders a frame to be destroyed before the count.
    world.Step(1);
    int holders = 0;
    world->ForEachObject([&](eng::Object& o) { holders += o.name == "Ice Holder" && !o.IsDestroyed(); });
    EXPECT_EQ(holders, 2) << "only the scene's own two floors keep their ice";
}

TEST_F(JumpingProTest, TwoFloorBouncesWithNoIceBetweenEndTheComboAFifthOfASecondLater) {
    Build(0);
    eng::Object* plank = world.Find("Floor Row/Floor Left");
    ASSERT_NE(plank, nullptr);
    Touch(IceBlock());
    Touch(IceBlock());
    Touch(plank);  // the first check finds the ice and keeps the combo
    // A quarter of a second takes the clock past the check that the floor touch started, so the
    // next touch starts a new one.
    world.StepSeconds(0.25f);
    EXPECT_EQ(duck->combo, 2);
    Touch(plank);
    EXPECT_FLOAT_EQ(duck->rb->Velocity().y, duck->bounceVel) << "thrown back up";
    // Still before the check at 0.2 s, so the combo stands; the next 0.15 s brings the total to
    // 0.25 s and the check has run.
    world.StepSeconds(0.1f);
    EXPECT_EQ(duck->combo, 2);
    world.StepSeconds(0.15f);
    EXPECT_EQ(duck->combo, 0);
}

TEST_F(JumpingProTest, GearsComeAt10_26_48And76SecondsAndTheDuckTakesOneAFrame) {
    Build(0);
    JumpngProCamera* cam = parts.camera;
    duck->GetObject().SetPosition({0, 1000, 0});  // out of the way: no catch-up, no end asked
    std::vector<float> at;
    int last = 0;
    // 80 seconds of frames, enough to pass the last gear at 76. Only the camera is updated and the
    // world is never stepped, so the duck's speedLevel stays behind until its own updates below.
    for (int f = 0; f < 60 * 80; ++f) {
        cam->FixedUpdate();
        if (JumpngProCamera::speedUp != last) {
            last = JumpngProCamera::speedUp;
            // The time is stored only if the gear change also set the timer back to 0; otherwise
            // -1 makes the comparison below fail. Each wait counts from the gear before: 10, then
            // 16, 22 and 28 more seconds give 10, 26, 48 and 76.
            at.push_back(cam->timer == 0 ? static_cast<float>(f + 1) * eng::Time::deltaTime() : -1);
        }
    }
    ASSERT_EQ(at.size(), 4u);
    const float expected[] = {10, 26, 48, 76};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(at[i], expected[i], 0.1f);
    EXPECT_NEAR(cam->cameraSpeed, 0.005f + 4 * 0.0075f, 1e-6f);

    // Read before the duck takes any gear, so the gravity check measures the gain from all four.
    const float g0 = duck->currentGravity;
    duck->GetObject().SetPosition({0, 1, 0});
    duck->Update();
    EXPECT_EQ(duck->speedLevel, 1) << "one gear a frame";
    // speedUp is already 4, and the duck closes the gap by one per Update: 1 after the first call,
    // 4 after three more.
    for (int i = 0; i < 3; ++i) duck->Update();
    EXPECT_EQ(duck->speedLevel, 4);
    EXPECT_FLOAT_EQ(duck->currentGravity, g0 + 3);
    EXPECT_FLOAT_EQ(duck->bounceVel, 16);
    EXPECT_FLOAT_EQ(duck->xVelMax, 14);
    EXPECT_FLOAT_EQ(duck->xVelIncrement, 1.0f);
    EXPECT_FLOAT_EQ(duck->pogoRotateChange, 6);
}

TEST_F(JumpingProTest, TheIceGetsNarrowerDownToAboutPointZeroTwoButNeverBelowTheNarrowest) {
    Build(0);
    for (int i = 0; i < 60; ++i) Touch(IceBlock());
    EXPECT_NEAR(JumpingProVavo::iceBlockWidth, 0.02f, 0.0006f);
    // The tolerance above would still let 0.0206 pass; this sets a tighter upper bound.
    EXPECT_LE(JumpingProVavo::iceBlockWidth, 0.0205f);
    for (int i = 0; i < 40; ++i) {
        // The floors go from y -100 down to -139, far from the scene's own.
        eng::Object* floor = eng::Templates::Instantiate("Jumping Pro Floor", {0, -100.0f - i, 0});
        // The placer sets its scale and positions during this step, so they can be read only
        // afterwards.
        world.Step(1);
        auto* placer = floor->Get<IceBlockSpawn>();
        EXPECT_GE(placer->scaleX, 0.018f);
        // iceBlockWidth is the upper limit for a floor placed now, not its exact width; 1e-6
        // allows for rounding.
        EXPECT_LE(placer->scaleX, JumpingProVavo::iceBlockWidth + 1e-6f);
        const float iceX = placer->iceBlock.Get()->Position().x;
        // The centre of the ice keeps at least one unit from the wall on either side, hence the
        // absolute value.
        EXPECT_LE(std::abs(iceX), JumpingProwallMove::WallPosRight - 1 + 1e-4f);
        // The planks meet the ice, so breaking it opens the only way down.
        const auto* left = placer->floorLeft.Get();
        // This is the left plank's edge towards the gap: its centre plus half its collider's
        // width. It has to match the left side of the ice, so ice 2 units wide centred at x 1
        // needs a plank ending at 0.
        const float leftEdge = left->Position().x + left->Get<eng::BoxCollider2D>()->Size().x / 2;
        EXPECT_NEAR(leftEdge, iceX - placer->scaleX * IceBlockSpawn::kIceUnitsPerScale / 2, 1e-3f);
    }
}

TEST_F(JumpingProTest, SteeringStopsAtTheTopSpeedAndAHalfPushedStickHalvesTheTilt) {
    Build(3);
    world.SetTimeScale(1);
    input->Push(eng::InputEvent::KeyDown(eng::Key::RightArrow));
    world.Step(1);
    // Already half a unit too fast with the right key held: Update must add nothing, but must not
    // cut the speed down either.
    duck->rb->SetVelocity({duck->xVelMax + 0.5f, 0});
    duck->Update();
    EXPECT_FLOAT_EQ(duck->rb->Velocity().x, duck->xVelMax + 0.5f) << "no push past the top speed";
    // Below the top speed one Update adds stage 3's increment of 0.15, so 2 becomes 2.15.
    duck->rb->SetVelocity({2, 0});
    duck->Update();
    EXPECT_NEAR(duck->rb->Velocity().x, 2.15f, 1e-4f);
    // 200 calls are meant to be far more than the tilt needs, so what is read is the limit and not
    // a value on the way. The limit scales with the second argument: 30 degrees at 1, 15 at 0.5.
    for (int i = 0; i < 200; ++i) duck->RotatePogo(-1, 1);
    EXPECT_FLOAT_EQ(duck->pogoRotation, -30);
    input->Push(eng::InputEvent::KeyUp(eng::Key::RightArrow));
    world.Step(1);
    for (int i = 0; i < 200; ++i) duck->RotatePogo(-1, 0.5f);
    EXPECT_FLOAT_EQ(duck->pogoRotation, -15) << "a half-pushed stick tilts half as far";
}

TEST_F(JumpingProTest, ASoftWallTouchIsQuietAndSpikesKill) {
    Build(0);
    eng::Object* wall = world.Find("Wall Left");
    ASSERT_NE(wall, nullptr);
    // Counts by name the star effects still alive, so a quiet touch shows up as no change in the
    // number.
    auto stars = [&] {
        int n = 0;
        world->ForEachObject([&](eng::Object& o) { n += o.name == "Knock Stars" && !o.IsDestroyed(); });
        return n;
    };
    // At speed 2 the wall gives no stars, at speed 5 one; neither kills.
    Touch(wall, {2, 0});
    EXPECT_EQ(stars(), 0);
    Touch(wall, {-5, 0});
    EXPECT_EQ(stars(), 1);
    EXPECT_FALSE(JumpingProVavo::dead);
    // A bare object with this name and no collider is enough to kill the duck.
    eng::Object* spike = world.GetEngine().CreateObject("Spike Block");
    Touch(spike);
    EXPECT_TRUE(JumpingProVavo::dead);
    EXPECT_FLOAT_EQ(run->lastEndDelay, 1.2f);
    // Taken after the death, so any XP from the ice touched next would show.
    const int xp = run->xpCalls;
    Touch(IceBlock());
    EXPECT_EQ(run->xpCalls, xp) << "nothing once dead";
    world.Step(2);
    // The springShoes object is still there to be asked; it just has no children left.
    EXPECT_TRUE(duck->springShoes.Get()->Children().empty()) << "the shoes fall away";
}

TEST_F(JumpingProTest, FallingBehindTheCameraAsksForTheEnd) {
    Build(0);
    world.SetTimeScale(1);
    const eng::Vec3 cam = parts.camera->GetObject().Position();
    // The camera sinks, so falling behind means being too far above it. 7.5 units is still allowed
    // and 8.5 is not; lastEndDelay stays at -1 until an end is asked for.
    duck->GetObject().SetPosition({0, cam.y + 7.5f, 0});
    duck->Update();
    EXPECT_FLOAT_EQ(run->lastEndDelay, -1);
    duck->GetObject().SetPosition({0, cam.y + 8.5f, 0});
    duck->Update();
    EXPECT_FLOAT_EQ(run->lastEndDelay, 1.2f);
    EXPECT_FALSE(JumpingProVavo::dead) << "it may still steer meanwhile";
}

TEST_F(JumpingProTest, ACoinDropsInWithAWarningThatGoesOnceItHasLanded) {
    Build(0);
    eng::Object* coin = eng::Templates::Instantiate("Jumping Pro Coin", {5, 6, 0});
    world.Step(2);
    auto* falling = coin->Get<JumpingProCoin>();
    ASSERT_NE(falling->newWarning.Get(), nullptr);
    eng::ObjectRef warning(falling->newWarning.Get());  // a handle: the warning is destroyed later
    EXPECT_NEAR(warning.Get()->Position().x, coin->Position().x, 1e-4f);
    // doOnce2 turning false serves as the sign of landing, with six seconds allowed for the fall.
    ASSERT_TRUE(world.StepUntil([&] { return !falling->doOnce2; }, 60 * 6)) << "landed and held";
    world.Step(1);
    // Depending on when the object is cleaned up, the handle is either empty or still points to an
    // object marked destroyed; both count as gone.
    EXPECT_TRUE(warning.Get() == nullptr || warning.Get()->IsDestroyed());
    EXPECT_EQ(falling->newWarning.Get(), nullptr);
    EXPECT_GT(coin->Position().y, -2) << "it stays on the floor it fell to";
}

// A seeded ten seconds down the shaft, steered by a fixed pattern, ends in exactly the same state:
// the hash pins the duck, the camera, the gears, the combo and the ice (update it only on purpose).
TEST_F(JumpingProTest, ASeededFallEndsInTheSameState) {
    Build(3);
    world.SetTimeScale(1);
    for (int f = 0; f < 600; ++f) {
        // Presses come every 90 frames and last 40, alternating sides: right from 0 to 40, left
        // from 90 to 130, right again from 180.
        if (f % 90 == 0)
            input->Push(eng::InputEvent::KeyDown(f % 180 ? eng::Key::LeftArrow : eng::Key::RightArrow));
        if (f % 90 == 40)
            input->Push(eng::InputEvent::KeyUp(f % 180 > 90 ? eng::Key::LeftArrow : eng::Key::RightArrow));
        world.Step(1);
    }
    uint64_t h = 1469598103934665603ull;
    // Feeds the raw bits of the float into the hash, lowest byte first. Even a difference in the
    // last bit changes the result, and so does another order of the mix calls below, since every
    // byte is followed by a multiplication.
    auto mix = [&h](float v) {
        uint32_t bits = std::bit_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    const eng::Object& o = duck->GetObject();
    mix(o.Position().x);
    mix(o.Position().y);
    mix(o.Rotation());
    mix(duck->rb->Velocity().x);
    mix(duck->rb->Velocity().y);
    mix(parts.camera->GetObject().Position().y);
    mix(static_cast<float>(JumpngProCamera::speedUp));
    mix(static_cast<float>(duck->combo));
    mix(JumpingProVavo::iceBlockWidth);
    mix(run->xpAdded);
    // A mismatch prints the new hash in hex, ready to be pasted in after an intended change.
    EXPECT_EQ(h, 0xa72cc6bebd8aaab3ull) << std::hex << "state hash 0x" << h;
}

}  // namespace
