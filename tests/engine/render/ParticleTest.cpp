/*
 * Drives particle systems by hand and checks how many particles live, where they go, what they hit
 * and how they are drawn. Make gives a quiet system, and a test adds bursts, a rate or Emit calls
 * and moves time on with Simulate in chosen steps, so counts can be worked out exactly. Drawing
 * tests use Frame, and the collision test installs physics first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestWorld.h"
#include "engine/physics/Physics.h"

namespace eng::testing {
namespace {

struct Particles : ::testing::Test {
    RenderTestWorld w;
    ParticleSystem* Make(bool playOnAwake = false) {
        Object* o = w.world.Create("Burst");
        auto* ps = o->AddBehaviour<ParticleSystem>();
        ps->playOnAwake = playOnAwake;
        // No steady emission, so the counts come only from what a test asks for.
        ps->rateOverTime = 0;
        ps->startSpeed = 1;
        return ps;
    }
};

TEST_F(Particles, BurstsFireOncePerCycleAndOneShotRunsEnd) {
    ParticleSystem* ps = Make();
    ps->looping = false;
    ps->duration = 1;
    ps->startLifetime = 0.58f;
    // Read as time, count, cycles and interval: 12 particles at 0, then 3 at 0.5 and 3 more at
    // 0.6.
    ps->bursts = {{0, 12, 1, 0}, {0.5f, 3, 2, 0.1f}};
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    ps->Simulate(0.05f);
    EXPECT_EQ(ps->ParticleCount(), 12);
    ps->Simulate(0.5f);  // t 0.55: the first three of the second burst
    EXPECT_EQ(ps->ParticleCount(), 15);
    ps->Simulate(0.1f);  // t 0.65: the rest of it, and the first burst has died
    // 12 + 3 + 3 have been born, and the 12 died at 0.58.
    EXPECT_EQ(ps->ParticleCount(), 6);
    ps->Simulate(0.5f);  // past the duration: no more emission, the last three still alive
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());
    // At 1.15 the three born at 0.5 are gone, having died at 1.08; those born at 0.6 last until
    // 1.18. The system counts as playing while they live.
    EXPECT_EQ(ps->ParticleCount(), 3);
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(Particles, LoopingRepeatsBurstsAndStopLetsParticlesLive) {
    ParticleSystem* ps = Make(true);
    ps->duration = 0.5f;
    ps->startLifetime = 10;
    ps->bursts = {{0, 5, 1, 0}};
    w.world.Step();  // playOnAwake started it
    EXPECT_TRUE(ps->IsPlaying());
    for (int i = 0; i < 10; ++i) ps->Simulate(0.1f);
    // Bursts at 0, 0.5 and 1.0, one per loop, and a life of 10 means none has died.
    EXPECT_EQ(ps->ParticleCount(), 5 * 3);
    ps->Stop();
    // An explicit Stop ends playing at once, even with 15 particles alive. They go only when both
    // flags are set.
    EXPECT_FALSE(ps->IsPlaying());
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->ParticleCount(), 15);
    ps->Stop(true, true);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(Particles, EmissionOverDistanceCountsWhatTheObjectMoved) {
    ParticleSystem* ps = Make();
    ps->rateOverDistance = 5;
    ps->startLifetime = 10;
    ps->Play();
    for (int i = 0; i < 20; ++i) {
        ps->GetObject().Translate({0.1f, 0, 0});
        ps->Simulate(0.02f);
    }
    // 20 moves of 0.1 make 2 units, at 5 particles per unit.
    EXPECT_EQ(ps->ParticleCount(), 10);
}

TEST_F(Particles, StartColourIsTakenAtEachSpawn) {
    ParticleSystem* ps = Make();
    ps->startLifetime = 10;
    ps->startColor = Color{1, 0, 0, 1};
    ps->Emit(1);
    ps->startColor = Color{0, 0, 1, 1};
    ps->Emit(1);
    ASSERT_EQ(ps->ParticleCount(), 2);
    EXPECT_EQ(ps->Particles()[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(ps->Particles()[1].color, (Color{0, 0, 1, 1}));
    // Two colours make a range. Both have green 1, so whatever mix is picked must have green 1 as
    // well.
    ps->startColor = {Color{1, 1, 0, 1}, Color{0, 1, 1, 1}};
    ps->Emit(20);
    for (size_t i = 2; i < ps->Particles().size(); ++i) EXPECT_FLOAT_EQ(ps->Particles()[i].color.g, 1);
}

TEST_F(Particles, ShapeArcAndRotationAimTheParticles) {
    ParticleSystem* ps = Make();
    ps->startLifetime = 10;
    ps->radius = 2;
    ps->radiusThickness = 0;  // all on the rim
    ps->arc = 90;
    ps->shapeRotation = 180;
    ps->Emit(40);
    for (const auto& p : ps->Particles()) {
        float angle = std::atan2(p.position.y, p.position.x) * kRadToDeg;
        // atan2 gives -180 to 180, so the lower half is turned into 180 to 360 to match the arc,
        // which starts at 180 and spans 90 degrees.
        if (angle < 0) angle += 360;
        EXPECT_GE(angle, 180 - 0.01f);
        EXPECT_LE(angle, 270 + 0.01f);
        EXPECT_NEAR(std::hypot(p.position.x, p.position.y), 2, 1e-3f);
        // The cross product is zero when velocity and position lie on one line through the centre.
        EXPECT_NEAR(p.velocity.x * p.position.y - p.velocity.y * p.position.x, 0, 1e-3f);  // outward
    }
}

TEST_F(Particles, DrawnAsOneItemScaledWithTheObject) {
    ParticleSystem* ps = Make();
    ps->startLifetime = 10;
    ps->startSpeed = 0;
    ps->startSize = 1;
    ps->shape = ParticleShape::Point;
    ps->GetObject().SetLocalScale({2, 2, 1});
    // Speed 0 and the Point shape leave all three in one spot, so the width is that of one
    // particle: size 1 times scale 2. Four corners each make 12 vertices.
    ps->Emit(3);
    const DrawRecord* d = w.Frame().Find("Burst");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->vertices, 12);
    EXPECT_FLOAT_EQ(d->area.width, 2);
}

// Hears the objects a system's particles hit and keeps their events.
struct HitListener : Behaviour, ParticleCollisionHandler {
    ENG_BEHAVIOUR(HitListener)
  public:
    std::vector<std::string> hit;
    std::vector<ParticleCollisionEvent> events;
    void OnParticleCollision(Object& other) override {
        hit.push_back(other.name);
        GetObject().Get<ParticleSystem>()->GetCollisionEvents(other, events);
    }
};

ENG_REGISTER(HitListener, void, nullptr)

TEST_F(Particles, CollidingParticlesStopAtCollidersAndTheirSystemHearsWhatTheyHit) {
    InstallPhysics(w.world.GetEngine());
    Object* wall = w.world.Create("Wall");
    wall->SetPosition({0, -2, 0});
    // Half its height of 1 above y -2 puts the top at -1.5, where the hits are expected.
    wall->AddBehaviour<BoxCollider2D>()->SetSize({10, 1});
    Object* ghost = w.world.Create("Ghost");
    ghost->SetPosition({3, -1, 0});
    auto* trigger = ghost->AddBehaviour<BoxCollider2D>();
    trigger->SetTrigger(true);
    w.world.Step(2);  // the colliders join the world

    ParticleSystem* ps = Make();
    ps->simulationSpace = SimulationSpace::World;
    ps->shape = ParticleShape::Point;
    ps->arc = 1;
    // With an arc of 1 degree this aims the particles almost straight down, so nearly all of the
    // speed 10 is in y.
    ps->shapeRotation = -90;
    ps->startSpeed = 10;
    ps->startLifetime = 5;
    ps->collision.enabled = true;
    auto* listener = ps->GetObject().AddBehaviour<HitListener>();
    ps->Emit(3);
    // The wall is 1.5 units away, reached after 0.15 seconds, in the eighth step. All three arrive
    // in that step, hence the single call.
    for (int i = 0; i < 20; ++i) ps->Simulate(0.02f);
    ASSERT_EQ(listener->hit.size(), 1u) << "one call for the object, with all its events";
    EXPECT_EQ(listener->hit[0], "Wall");
    ASSERT_EQ(listener->events.size(), 3u);
    EXPECT_NEAR(listener->events[0].intersection.y, -1.5f, 1e-3f);
    EXPECT_LT(listener->events[0].velocity.y, -9);
    EXPECT_EQ(ps->ParticleCount(), 0) << "a hit takes the whole life by default";

    // A hit now costs no life, so the particle survives to show its bounce: after 0.15 seconds
    // down it has about 0.09 left to rise at speed 5.
    ps->collision.lifetimeLoss = 0;
    ps->collision.bounce = 0.5f;
    ps->Emit(1);
    for (int i = 0; i < 12; ++i) ps->Simulate(0.02f);
    ASSERT_EQ(ps->ParticleCount(), 1);
    EXPECT_GT(ps->Particles()[0].velocity.y, 0) << "bounced back up at half speed";
    EXPECT_GT(ps->Particles()[0].position.y, -1.5f);
}

TEST_F(Particles, TallParticlesDrawTallerThanWide) {
    ParticleSystem* ps = Make();
    ps->startLifetime = 10;
    ps->startSpeed = 0;
    ps->startSize = 1;
    ps->separateSizeY = true;
    ps->startSizeY = 3;
    ps->shape = ParticleShape::Point;
    ps->Emit(1);
    const DrawRecord* d = w.Frame().Find("Burst");
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->area.width, 1);
    // startSizeY sets the height alone; the width still follows startSize.
    EXPECT_FLOAT_EQ(d->area.height, 3);
}

}  // namespace
}  // namespace eng::testing
