// The spring water on a five-point fixture (2 wide, 3 deep, two segments a unit): the spring step,
// waves, splashes, contacts, the collider, off-screen sleep, the static mode, pauses and rain.
#include <gtest/gtest.h>

#include <cmath>

#include "core/audio/SFX.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/water/PhysicalWater.h"
#include "training/water/WaterLooks.h"

namespace {

// Objects already marked destroyed but still listed by the engine are left out, so a count is
// right even before the next step.
int CountNamed(eng::Engine& e, const char* name) {
    int n = 0;
    e.ForEachObject([&](eng::Object& o) { n += o.name == name && !o.IsDestroyed(); });
    return n;
}

class WaterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        auto& e = world.GetEngine();
        eng::AddRenderSystem(e)->SetScreenSize(800, 600);
        audio = &eng::AudioSystem::AddTo(e);
        physics = &eng::InstallPhysics(e);
        screen = eng::CreateScreen(e, {0, 0, 0, 1});
        screen.mainCamera->GetObject().SetPosition({1, 2, -10});
        screen.mainCamera->orthographicSize = 4;
    }

    // The fixture water, started, with time stopped so the test runs its steps by hand.
    PhysicalWater* Make(bool collider = true, eng::Vec3 at = {0, 0, 0}) {
        WaterLook look;
        look.width = 2;
        look.height = 3;
        look.vavoHeight = 2;
        look.maxWaveSize = 2;
        look.elasticity = 0.5f;
        look.drag = 1;
        look.particles = false;
        look.collider = collider;
        PhysicalWater* w = BuildWater(world.GetEngine(), look, at);
        // Keys chosen so the two ends of the curve's range give different strengths.
        w->waveCurve = eng::AnimationCurve{{-0.05f, 0.3f, 0, 0}, {0, 0.7f, 0, 0}, {1, 1, 0, 0}};
        // The order matters: the step lets the water start and make its points, and only then is
        // time stopped. The points are levelled last, because that first step may already have
        // moved them.
        world.Step(1);
        world.SetTimeScale(0);
        for (auto& p : w->surfacePoints) p = {{p.position.x, 0}, 0};
        return w;
    }
    // Heights are measured from the water at rest: 0 is level and a negative value is a dent. In
    // the world the surface lies at the water's height, 3 for this fixture.
    float Y(PhysicalWater* w, int i) { return w->surfacePoints[i].position.y; }
    int Splashes() { return CountNamed(world.GetEngine(), water_templates::kSplash); }
    // The recording keeps every play since the test began, so callers compare the count before and
    // after.
    size_t SplashSounds() {
        return audio->Recording()->Of(eng::AudioEvent::Kind::Play, "Water Splash 1").size();
    }

    eng::TestWorld world;
    eng::AudioSystem* audio = nullptr;
    eng::PhysicsWorld* physics = nullptr;
    eng::ScreenSetup screen;
};

// Width 2 at two segments a unit gives 4 segments and 5 points, 0.5 apart. Mesh and collider add a
// bottom corner at each end, so surface point i is their vertex i + 1, and collider point 3 is the
// middle of the surface. Its height is 3 - 2 = 1.
TEST_F(WaterTest, SetUpMakesEvenlySpacedPointsAndBuildsAtOnce) {
    PhysicalWater* w = Make();
    EXPECT_EQ(w->segments, 4);
    ASSERT_EQ(w->surfacePoints.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(w->surfacePoints[i].position.x, 0.5f * i);
    EXPECT_EQ(PhysicalWater::instance.Get(), w);
    ASSERT_TRUE(w->waveMesh);
    EXPECT_EQ(w->waveMesh->vertices.size(), 7u);    // corner, five points, corner
    EXPECT_EQ(w->waveMesh->triangles.size(), 15u);  // a fan of five triangles
    auto* collider = w->GetObject().Get<eng::PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    const auto& pts = collider->Points();
    ASSERT_EQ(pts.size(), 7u);
    EXPECT_FLOAT_EQ(pts[0].y, 0);
    EXPECT_FLOAT_EQ(pts[3].y, 1) << "the collider's top edge is vavoHeight under the surface";
    EXPECT_FLOAT_EQ(pts[6].y, 0);
}

// A point's speed gains (target - height) x elasticity, and only the move is scaled by the time
// step. Here the first point goes from 0.4 to 0.396 at speed -0.2. The second aims for 0.198, half
// of that new height, gets speed 0.499 and reaches -0.79002. Updating from a copy of the old
// heights would give other numbers.
TEST_F(WaterTest, TheSpringStepRunsLeftToRightInPlaceAndEndsSpringToRest) {
    PhysicalWater* w = Make();
    w->surfacePoints[0].position.y = 0.4f;
    w->surfacePoints[1].position.y = -0.8f;
    w->PhysicsStep(0.02f);
    const float k = 0.5f, dt = 0.02f;
    // The first point springs to 0, not to its neighbour.
    float v0 = (0 - 0.4f) * k;
    float y0 = 0.4f + dt * v0;
    EXPECT_NEAR(Y(w, 0), y0, 1e-6);
    // The second reads the first's new height.
    float v1 = ((y0 + 0) / 2 - -0.8f) * k;
    float y1 = -0.8f + dt * v1;
    EXPECT_NEAR(Y(w, 1), y1, 1e-6);
    float v2 = ((y1 + 0) / 2 - 0) * k;
    EXPECT_NEAR(Y(w, 2), dt * v2, 1e-6);
    EXPECT_NEAR(w->surfacePoints[4].position.y, 0, 1e-6) << "the last point's target is 0";
}

// A positive power pushes the surface down and a negative one lifts it. The push is bounded by the
// wave size, 2 either way, but the spring step has a tighter lower limit: 2 - 3 = -1, so the
// surface can't sink below the depth the water has.
TEST_F(WaterTest, APushStopsAtTheBoundAndTheNextStepKeepsItAboveTheFloor) {
    PhysicalWater* w = Make();
    w->CreateWave({1, 3, 0}, 50, false);
    EXPECT_FLOAT_EQ(Y(w, 2), -2) << "clamped to maxWaveSize";
    w->CreateWave({1, 3, 0}, -50, false);
    w->CreateWave({1, 3, 0}, -50, false);
    EXPECT_FLOAT_EQ(Y(w, 2), 2);
    w->CreateWave({1, 3, 0}, 200, false);
    w->PhysicsStep(0.02f);
    for (auto& p : w->surfacePoints) EXPECT_GE(p.position.y, -1) << "vavoHeight - height";
}

TEST_F(WaterTest, WaveStrengthFollowsTheCurveOfDistance) {
    PhysicalWater* w = Make();
    // Point 0 sits 2 from the centre (curve at 0), point 1 2.5 away (curve at its -0.05 floor).
    w->CreateWave({-2, 3, 0}, 0.1f, false);
    EXPECT_NEAR(Y(w, 0), -0.07f, 1e-5);
    EXPECT_NEAR(Y(w, 1), -0.03f, 1e-5);
    // Pushes add to the height a point already has, so the surface is levelled before the second
    // wave.
    for (auto& p : w->surfacePoints) p.position.y = 0;
    w->CreateWave({-2.1f, 3, 0}, 0.1f, false);
    EXPECT_NEAR(Y(w, 0), -0.03f, 1e-5);
    EXPECT_FLOAT_EQ(w->surfacePoints[0].ySpeed, 0) << "speeds are left to the springs";
}

// The limit is strict: 0.5 makes no splash and 0.51 does. Forcing brings the splash at any power,
// but the sound still needs a power above 0.
TEST_F(WaterTest, SplashesComeAboveHalfPowerOrWhenForcedAndSilentAtNoPower) {
    struct Case {
        float power;
        bool forced;
        int splashes;
        size_t sounds;
    } cases[] = {
        {0.5f, false, 0, 0}, {0.51f, false, 1, 1}, {0, true, 1, 0}, {-0.4f, true, 1, 0}, {0.3f, true, 1, 1}};
    PhysicalWater* w = Make();
    for (const Case& c : cases) {
        int before = Splashes();
        size_t heard = SplashSounds();
        w->CreateWave({1, 3, 0}, c.power, c.forced);
        world.Step(1);  // the sound player starts what it was asked
        EXPECT_EQ(Splashes() - before, c.splashes) << c.power << " " << c.forced;
        EXPECT_EQ(SplashSounds() - heard, c.sounds) << c.power << " " << c.forced;
    }
}

// A wave rebuilds the collider at once whatever the flag says. The flag governs only the spring
// steps, so twenty of them move the surface while the collider keeps the wave's dent, until the
// flag is set.
TEST_F(WaterTest, TheColliderFollowsEveryWaveButTheSpringsOnlyWhenAsked) {
    PhysicalWater* w = Make();
    w->updateCollider = false;
    auto* collider = w->GetObject().Get<eng::PolygonCollider2D>();
    w->CreateWave({1, 3, 0}, 0.4f, false);
    float dented = collider->Points()[3].y;
    EXPECT_LT(dented, 1);
    for (int i = 0; i < 20; ++i) w->PhysicsStep(0.02f);
    EXPECT_FLOAT_EQ(collider->Points()[3].y, dented) << "free motion leaves the collider alone";
    w->updateCollider = true;
    w->PhysicsStep(0.02f);
    EXPECT_NE(collider->Points()[3].y, dented);
}

// The water stands at x = 40 and the camera at x = 1. Out of view, the spring step leaves the
// heights as they are and logs once, not once a step. Waves skip that check, so a dent made out of
// sight is there when the camera arrives.
TEST_F(WaterTest, AWaterOutOfViewStandsStillSaysSoOnceAndStillTakesWaves) {
    PhysicalWater* w = Make(true, {40, 0, 0});
    w->surfacePoints[2].position.y = -0.5f;
    eng::Log::ClearRecent();
    for (int i = 0; i < 10; ++i) w->PhysicsStep(0.02f);
    EXPECT_FLOAT_EQ(Y(w, 2), -0.5f);
    int said = 0;
    // rfind from position 0 can match only at the start of the line, so this counts lines that
    // begin with the word.
    for (const auto& line : eng::Log::Recent()) said += line.text.rfind("offscreen ", 0) == 0;
    EXPECT_EQ(said, 1);
    w->CreateWave({41, 3, 0}, 0.2f, false);
    EXPECT_LT(Y(w, 2), -0.5f);
    int glimmers = CountNamed(world.GetEngine(), water_templates::kGlimmer);
    world.Step(3);
    EXPECT_GT(CountNamed(world.GetEngine(), water_templates::kGlimmer), glimmers)
        << "glimmers in or out of view";
    screen.mainCamera->GetObject().SetPosition({41, 2, -10});
    w->PhysicsStep(0.02f);
    EXPECT_NE(Y(w, 2), -0.5f) << "back in view, the springs move again";
}

TEST_F(WaterTest, StaticModeBuildsOnceAndThenStandsStill) {
    WaterLook look;
    look.width = 2;
    look.height = 3;
    look.particles = false;
    PhysicalWater* w = BuildWater(world.GetEngine(), look, {});
    // The mode is set before the first step, so the water starts in it. The mesh is still built
    // once, but after that the clock, springs and glimmers do nothing for thirty frames.
    w->staticMode = true;
    world.Step(1);
    ASSERT_TRUE(w->waveMesh);
    w->surfacePoints[2].position.y = -0.5f;
    float time = w->time;
    world.Step(30);
    EXPECT_FLOAT_EQ(Y(w, 2), -0.5f);
    EXPECT_FLOAT_EQ(w->time, time);
    EXPECT_EQ(CountNamed(world.GetEngine(), water_templates::kGlimmer), 0);
}

TEST_F(WaterTest, WhilePausedTheFoamMovesAndTheSpringsStandStill) {
    PhysicalWater* w = Make();
    w->surfacePoints[2].position.y = -0.5f;
    auto* foam = w->foregroundMesh.Get<eng::MeshRenderer>();
    ASSERT_TRUE(foam && foam->mesh);
    // The band's ten vertices run left to right along the top as 0 to 4 and back along the bottom
    // as 5 to 9. Vertex 7 is thus below the middle point, on the edge that moves with the water's
    // clock, which runs on while time is stopped.
    float edge = foam->mesh->vertices[7].y;  // on the band's lower, rippling edge
    float time = w->time;
    world.Step(20);
    EXPECT_GT(w->time, time);
    EXPECT_NE(foam->mesh->vertices[7].y, edge);
    EXPECT_FLOAT_EQ(Y(w, 2), -0.5f);
}

// At time 0 the lower edge under the last point is 3 - 0.1 + 0.1 x sin 4, about 2.824, for the
// first band and about 2.772 for the second. Upper vertex i faces lower vertex 9 - i, so the first
// two triangles join 0 and 1 to 9 and 8.
TEST_F(WaterTest, FoamBandsAreStripsUnderTheSurface) {
    PhysicalWater* w = Make();
    w->time = 0;
    auto band0 = w->GetLightShape(0), band1 = w->GetLightShape(1);
    ASSERT_EQ(band0.size(), 10u);
    EXPECT_FLOAT_EQ(band0[0].y, 3);
    EXPECT_NEAR(band0[5].y, 3 - 0.1f + 0.1f * std::sin(4.0f), 1e-5)
        << "the band runs back from the last point";
    EXPECT_NEAR(band1[5].y, 3 - 0.2f + 0.1f * std::sin(1.5f * 4), 1e-5);
    eng::Mesh mesh;
    PhysicalWater::GetMeshFromVertices(band0, true, mesh);
    ASSERT_EQ(mesh.triangles.size(), 30u);
    EXPECT_EQ(mesh.triangles[0], 0u);
    EXPECT_EQ(mesh.triangles[1], 1u);
    EXPECT_EQ(mesh.triangles[2], 9u);
    EXPECT_EQ(mesh.triangles[3], 9u);
    EXPECT_EQ(mesh.triangles[5], 8u);
}

TEST_F(WaterTest, SlowContactsLeaveThingsAloneAndFastOnesDentAndSlowThem) {
    PhysicalWater* w = Make();
    world.SetTimeScale(1);
    // The ball's lowest point starts at 1.6 - 0.25 = 1.35, clear of the collider's top edge at 1.
    // With no gravity it arrives at the speed it was given, so the test decides which side of the
    // contact limit it falls on.
    auto drop = [&](float speed) {
        eng::Object* ball = world.Create("Ball");
        ball->SetPosition({1, 1.6f, 0});
        auto* rb = ball->AddBehaviour<eng::Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetVelocity({0, -speed});
        ball->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.25f);
        return rb;
    };
    for (auto& p : w->surfacePoints) p = {{p.position.x, 0}, 0};
    w->elasticity = 0;  // hold the surface still so any dent stays to be seen
    eng::Rigidbody2D* slow = drop(3.9f);
    world.Step(20);
    for (auto& p : w->surfacePoints) EXPECT_FLOAT_EQ(p.position.y, 0);
    EXPECT_LE(std::fabs(slow->Velocity().y), 3.9f);
    // The slow ball is removed and the removal stepped through, so the fast one meets the water
    // and not the ball.
    eng::Destroy(&slow->GetObject());
    world.Step(1);
    drop(10);
    ASSERT_TRUE(world.StepUntil([&] { return Y(w, 2) < 0; }, 60));
}

// 0.3 wide at two segments a unit is 0.6, which comes to no whole segment. One segment is the
// least the water accepts, and it needs two points.
TEST_F(WaterTest, TooNarrowAWaterGetsOneSegmentAndSaysSo) {
    WaterLook look;
    look.width = 0.3f;
    look.particles = false;
    PhysicalWater* w = BuildWater(world.GetEngine(), look, {});
    world.Step(1);
    EXPECT_EQ(w->segments, 1);
    EXPECT_EQ(w->surfacePoints.size(), 2u);
    EXPECT_TRUE(world.Logged("gives no segment"));
}

TEST_F(WaterTest, RainRipplesTheWaterItHitsButNotWhilePaused) {
    PhysicalWater* w = Make();
    // A constant curve gives every point the full push at any distance, so it doesn't matter where
    // along the surface a drop lands.
    w->waveCurve = eng::AnimationCurve::Constant(-0.05f, 1, 1);
    world.SetTimeScale(1);
    w->elasticity = 0;
    eng::Object* cloud = world.Create("Rain");
    cloud->SetPosition({1, 5, 0});
    auto* rain = cloud->AddBehaviour<eng::ParticleSystem>();
    rain->playOnAwake = false;
    rain->rateOverTime = 0;
    rain->shape = eng::ParticleShape::Point;
    rain->arc = 1;
    rain->shapeRotation = -90;
    rain->startSpeed = 300;
    rain->startLifetime = 2;
    rain->simulationSpace = eng::SimulationSpace::World;
    rain->collision.enabled = true;
    cloud->AddBehaviour<Rain>();
    eng::GlobalRandom().Seed(5);
    // This step lets the rain start before the first drops are emitted. The lifetime of 2 seconds
    // is far longer than the five frames that follow, so a drop missing by then ended on the water
    // and not of age.
    world.Step(1);
    rain->Emit(20);
    world.Step(5);
    float moved = 0;
    for (auto& p : w->surfacePoints) moved += std::fabs(p.position.y);
    EXPECT_GT(moved, 0);
    EXPECT_EQ(rain->ParticleCount(), 0) << "drops end where they land";

    for (auto& p : w->surfacePoints) p.position.y = 0;
    rain->useUnscaledTime = true;  // drops still fall behind the pause menu
    world.SetTimeScale(0);
    rain->Emit(20);
    world.Step(5);
    // The drops do fall here, so level water shows that the ripple itself is held back during a
    // pause.
    for (auto& p : w->surfacePoints) EXPECT_FLOAT_EQ(p.position.y, 0);
}

}  // namespace
