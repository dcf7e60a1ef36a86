/*
 * Covers how a Rigidbody2D and its object keep each other up to date, and how forces, settings and
 * lifetime changes act on the body. The tests create bodies through the fixture, change them by
 * way of the body or the object, step a known number of frames and compare the result with simple
 * motion formulas. At 0.02 s a step, 50 steps make one second, which is where most expected
 * numbers come from. Two tests at the end use their own TestWorld, one with no physics installed
 * and one that changes scenes.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Scene.h"

namespace eng::testing {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, FallsUnderGravityAndWritesItsPlaceToTheObject) {
    Object* ball = Ball({0, 10});
    Steps(50);
    // Box2D integrates velocity first: after n steps y drops by g dt^2 n (n + 1) / 2.
    float expected = 10 - 9.81f * kStep * kStep * 50 * 51 / 2;
    // The drop is 9.81 x 0.0004 x 1275, about 5.003, where exact motion would give 4.905. The
    // tolerance is tight enough to tell the two apart.
    EXPECT_NEAR(Body(ball)->Position().y, expected, 1e-3);
    EXPECT_FLOAT_EQ(ball->Position().y, Body(ball)->Position().y);
    EXPECT_NEAR(Body(ball)->Velocity().y, -9.81f, 1e-3);
}

TEST_F(Bodies, NothingMovesAtTimeScaleZero) {
    Object* ball = Ball({0, 10});
    Body(ball)->SetVelocity({3, 0});
    world.SetTimeScale(0);
    Steps(100);
    EXPECT_EQ(physics.StepCount(), 0u);
    EXPECT_EQ(ball->Position().xy(), Vec2(0, 10));
    world.SetTimeScale(0.5f);
    Steps(10);  // half speed: one physics step every other frame
    // Each frame adds 0.01 s of scaled time, so 10 frames hold 0.1 s, or five steps of 0.02 s.
    // Nothing was saved up during the 100 frames at scale zero.
    EXPECT_EQ(physics.StepCount(), 5u);
}

TEST_F(Bodies, GravityScaleMayBeNegative) {
    Object* up = Ball({0, 0});
    Object* still = Ball({5, 0});
    Body(up)->SetGravityScale(-0.5f);
    Body(still)->SetGravityScale(0);
    Steps(50);
    // Half of gravity upwards for one second lifts the ball by about 2.5.
    EXPECT_GT(up->Position().y, 2.0f);
    EXPECT_EQ(still->Position().y, 0.0f);
}

TEST_F(Bodies, AngularVelocityIsInDegreesCounterClockwise) {
    physics.SetGravity({0, 0});
    Object* wheel = Ball({0, 0});
    // Drag would slow the spin and spoil the exact 90 degrees after one second.
    Body(wheel)->SetAngularDrag(0);
    Body(wheel)->SetAngularVelocity(90);
    Steps(50);
    EXPECT_NEAR(Body(wheel)->AngularVelocity(), 90, 1e-3);
    EXPECT_NEAR(wheel->Rotation(), 90, 0.01);
    EXPECT_NEAR(Body(wheel)->Rotation(), 90, 0.01);
}

TEST_F(Bodies, NegativeDragIsTakenAsZero) {
    physics.SetGravity({0, 0});
    Object* ball = Ball({0, 0});
    Body(ball)->SetDrag(-3);
    Body(ball)->SetAngularDrag(-1);
    EXPECT_EQ(Body(ball)->Drag(), 0);
    EXPECT_EQ(Body(ball)->AngularDrag(), 0);
    Body(ball)->SetVelocity({2, 0});
    Steps(25);
    EXPECT_FLOAT_EQ(Body(ball)->Velocity().x, 2);
    Body(ball)->SetDrag(1);
    Steps(1);
    // Box2D divides the velocity by 1 + drag x step time on each step, so 2 becomes 2 / 1.02,
    // about 1.961.
    EXPECT_NEAR(Body(ball)->Velocity().x, 2 / (1 + kStep), 1e-5);
}

TEST_F(Bodies, MassAndCentreOfMass) {
    physics.SetGravity({0, 0});
    Object* crate = Crate({0, 0}, {2, 1});
    Rigidbody2D* rb = Body(crate);
    // Without auto mass the mass is 1 whatever the size; this crate has an area of 2.
    EXPECT_FLOAT_EQ(rb->Mass(), 1);
    rb->SetMass(4);
    EXPECT_FLOAT_EQ(rb->Mass(), 4);
    rb->AddForce({8, 0}, ForceMode::Impulse);
    // An impulse acts at once, without a step: 8 / 4 = 2.
    EXPECT_NEAR(rb->Velocity().x, 2, 1e-5);
    // A box's inertia about its centre is m (w^2 + h^2) / 12.
    EXPECT_NEAR(rb->Inertia(), 4 * (4 + 1) / 12.0f, 0.02f);

    rb->SetCenterOfMass({0.5f, -0.25f});
    EXPECT_EQ(rb->CenterOfMass(), Vec2(0.5f, -0.25f));
    // Inertia is reported about the centre of mass, and moving that centre must leave the value at
    // about 1.667.
    EXPECT_NEAR(rb->Inertia(), 4 * (4 + 1) / 12.0f, 0.02f);
    EXPECT_NEAR(rb->WorldCenterOfMass().x, rb->Position().x + 0.5f, 1e-5);
    rb->ResetCenterOfMass();
    EXPECT_NEAR(rb->CenterOfMass().x, 0, 1e-5);

    rb->SetUseAutoMass(true);
    EXPECT_NEAR(rb->Mass(), 2.0f, 0.05f);  // density 1 x area 2 (plus the thin skin)
}

TEST_F(Bodies, MovePositionAndRotationCompleteAtTheNextStep) {
    Object* lift = Crate({0, 0}, {2, 0.5f}, "Lift", BodyType::Kinematic);
    Rigidbody2D* rb = Body(lift);
    rb->MovePosition({3, 1});
    rb->MoveRotation(30);
    // The move is only a request until the next step, so the body still reads its old place.
    EXPECT_EQ(rb->Position(), Vec2(0, 0));
    Steps(1);
    EXPECT_EQ(rb->Position(), Vec2(3, 1));
    EXPECT_NEAR(rb->Rotation(), 30, 1e-4);
    EXPECT_EQ(lift->Position().xy(), Vec2(3, 1));
    EXPECT_NEAR(lift->Rotation(), 30, 1e-4);
    // The speed used to reach the target must not linger, or the lift would drift on after
    // arriving.
    EXPECT_EQ(rb->Velocity(), Vec2(0, 0));
    // The short way round: 30 -> 350 turns by -40, not +320.
    rb->MoveRotation(350);
    Steps(1);
    // The angle is not wrapped into 0 to 360, so a target of 350 reads back as -10.
    EXPECT_NEAR(rb->Rotation(), -10, 1e-3);
}

TEST_F(Bodies, KinematicMovePushesDynamicBodies) {
    physics.SetGravity({0, 0});
    Object* pusher = Crate({0, 0}, {1, 1}, "Pusher", BodyType::Kinematic);
    Object* crate = Crate({1.2f, 0});
    for (int i = 1; i <= 20; ++i) {
        Body(pusher)->MovePosition({i * 0.1f, 0});
        Steps(1);
    }
    // The pusher ends at x = 2 with its front face at 2.5, so the crate's centre must have been
    // driven past that face.
    EXPECT_GT(crate->Position().x, 2.5f);
}

TEST_F(Bodies, ObjectsMovedByCodeTeleportTheirBodiesKeepingVelocity) {
    physics.SetGravity({0, 0});
    Object* ball = Ball({0, 0});
    Body(ball)->SetVelocity({1, 0});
    Steps(1);
    ball->SetPosition({10, 5, 3});
    ball->SetRotation(45);
    Steps(1);
    // The step first takes over the object's new place and then moves the body on: 10 plus one
    // step at speed 1 gives 10.02. The turn by 45 degrees does not turn the velocity.
    EXPECT_NEAR(Body(ball)->Position().x, 10 + kStep, 1e-5);
    EXPECT_NEAR(Body(ball)->Position().y, 5, 1e-5);
    EXPECT_NEAR(Body(ball)->Rotation(), 45, 1e-4);
    EXPECT_EQ(ball->Position().z, 3);  // depth is the object's own
    EXPECT_EQ(Body(ball)->Velocity(), Vec2(1, 0));
}

TEST_F(Bodies, FrozenAxesHoldAgainstGravityVelocityAndPushes) {
    Ground();
    Object* rail = Ball({0, 3}, 0.5f, "Rail");
    Body(rail)->SetConstraints(FreezePositionX);
    Body(rail)->SetVelocity({5, 0});
    Object* hover = Ball({4, 3}, 0.5f, "Hover");
    Body(hover)->SetConstraints(FreezePositionY | FreezeRotation);
    Body(hover)->SetVelocity({2, 0});
    Body(hover)->SetAngularVelocity(200);
    Steps(50);
    EXPECT_EQ(rail->Position().x, 0.0f);
    EXPECT_NEAR(rail->Position().y, 0.5f, 0.05f);  // fell onto the ground
    EXPECT_EQ(hover->Position().y, 3.0f);
    // Only y and the rotation are frozen, so one second at speed 2 still carries it from 4 to 6.
    EXPECT_NEAR(hover->Position().x, 6.0f, 1e-3);
    EXPECT_EQ(hover->Rotation(), 0.0f);

    // A frozen body stays put when hit, yet still collides.
    Object* bullet = Ball({-3, 0.5f}, 0.3f, "Bullet");
    Body(bullet)->SetGravityScale(0);
    Body(bullet)->SetVelocity({10, 0});
    Steps(30);
    EXPECT_EQ(rail->Position().x, 0.0f);
    // Unhindered, the bullet would reach x = 3 after 0.6 s; staying left of 0 shows that the rail
    // stopped it.
    EXPECT_LT(bullet->Position().x, 0.0f);

    // Released, it moves again; moved by code, it keeps the new coordinate.
    Body(rail)->SetConstraints(FreezeNone);
    rail->SetPosition({-8, 0.5f, 0});
    // No step runs between the move and this freeze, so the axis has to be held at the new -8 and
    // not at the 0 the body had before.
    Body(rail)->SetConstraints(FreezePositionX);
    Body(rail)->SetVelocity({4, 0});
    Steps(5);
    EXPECT_EQ(rail->Position().x, -8.0f);
}

TEST_F(Bodies, WritingBackKeepsTheObjectsOtherAngles) {
    Object* duck = Ball({0, 5});
    duck->SetLocalEuler({0, 180, 0});  // drawn mirrored
    Body(duck)->SetAngularVelocity(45);
    Steps(10);
    // The body knows only the angle about z. Writing it back must replace z alone, or the mirrored
    // sprite would flip round.
    EXPECT_EQ(duck->LocalEuler().y, 180);
    EXPECT_NEAR(duck->LocalEuler().z, Body(duck)->Rotation(), 1e-4);
}

TEST_F(Bodies, NeverSleepKeepsARestingBodyAwake) {
    Ground();
    Object* sleeper = Crate({-3, 0.5f});
    // Set well apart from the other crate, since touching bodies share an island in Box2D and
    // would stay awake together.
    Object* waker = Crate({3, 0.5f});
    Body(waker)->SetNeverSleep(true);
    Steps(150);
    EXPECT_FALSE(Body(sleeper)->IsAwake());
    EXPECT_TRUE(Body(waker)->IsAwake());
}

TEST_F(Bodies, BodyTypeSwitchesAtRunTime) {
    Object* crate = Crate({0, 5});
    Rigidbody2D* rb = Body(crate);
    Steps(10);
    rb->SetBodyType(BodyType::Kinematic);
    // A kinematic body ignores gravity but still moves at its velocity, so the speed gained in the
    // fall has to be cleared.
    rb->SetVelocity({0, 0});
    float y = crate->Position().y;
    Steps(10);
    EXPECT_EQ(crate->Position().y, y);
    rb->SetBodyType(BodyType::Static);
    Steps(5);
    EXPECT_EQ(crate->Position().y, y);
    rb->SetBodyType(BodyType::Dynamic);
    // Box2D gives only dynamic bodies a mass, so the value must be restored on the way back from
    // static.
    EXPECT_FLOAT_EQ(rb->Mass(), 1);
    Steps(10);
    EXPECT_LT(crate->Position().y, y - 0.1f);
}

TEST_F(Bodies, AddedAfterItsColliderTakesTheColliderOver) {
    Object* knife = world.Create("Knife");
    knife->SetPosition({0, 5, 0});
    auto* box = knife->AddBehaviour<BoxCollider2D>();
    Steps(5);
    EXPECT_EQ(knife->Position().y, 5.0f);  // static ground so far
    auto* rb = knife->AddBehaviour<Rigidbody2D>();
    // The takeover happens as the body is added, before any step runs.
    EXPECT_EQ(box->AttachedBody(), rb);
    Steps(10);
    EXPECT_LT(knife->Position().y, 4.9f);
}

TEST_F(Bodies, RemovedBodyLeavesItsCollidersAsStaticGround) {
    Object* slab = Crate({0, 0}, {4, 1}, "Slab");
    Object* ball = Ball({0, 3});
    world->Destroy(Body(slab));
    Steps(1);  // the body goes at the end of this frame, after one more step
    EXPECT_EQ(slab->Get<BoxCollider2D>()->AttachedBody(), nullptr);
    // Read after that last step, because the slab was dynamic and fell a little during it.
    float y = slab->Position().y;
    Steps(80);
    EXPECT_EQ(slab->Position().y, y);
    // The slab's top near 0.5 plus the ball's radius of 0.5.
    EXPECT_NEAR(ball->Position().y, 1.0f, 0.05f);  // resting on the slab
}

TEST_F(Bodies, DestroyedWithItsObject) {
    Object* a = Ball({0, 0});
    Ball({3, 0});
    EXPECT_EQ(physics.BodyCount(), 2u);
    world->Destroy(a);
    Steps(1);
    EXPECT_EQ(physics.BodyCount(), 1u);
    // Both balls have the same name; the first is gone by now, so Find returns the second.
    world->DestroyImmediate(world.Find("Ball"));
    Steps(1);
    EXPECT_EQ(physics.BodyCount(), 0u);
}

TEST_F(Bodies, DeactivatedObjectStopsAndResumesWhereItWasPut) {
    Object* ball = Ball({0, 10});
    Steps(10);
    ball->SetActive(false);
    float y = Body(ball)->Position().y;
    Steps(10);
    EXPECT_EQ(Body(ball)->Position().y, y);
    // A move made while the object is inactive must be picked up when it is switched on again, not
    // overwritten by the body's old place.
    ball->SetPosition({2, 20, 0});
    ball->SetActive(true);
    Steps(1);
    EXPECT_NEAR(ball->Position().x, 2, 1e-4);
    EXPECT_GT(ball->Position().y, 19.0f);
}

}  // namespace
}  // namespace eng::testing

namespace eng::testing {
namespace {

// InstallPhysics is never called here. Body, collider and joint are each added and used anyway;
// the calls must log a message and leave the object at the origin.
TEST(PhysicsWithoutWorld, IsReportedAndHarmless) {
    TestWorld world;
    Object* o = world.Create("Lonely");
    auto* rb = o->AddBehaviour<Rigidbody2D>();
    o->AddBehaviour<BoxCollider2D>()->SetSize({2, 2});
    o->AddBehaviour<HingeJoint2D>();
    rb->SetVelocity({1, 0});
    rb->AddForce({1, 1});
    world.Step(5, kStep);
    EXPECT_TRUE(world.Logged("no physics world"));
    EXPECT_EQ(o->Position(), Vec3());
    world->Destroy(o);
    // Destroy takes effect at the end of a frame, so this step runs the clean-up without a physics
    // world as well.
    world.Step();
}

}  // namespace
}  // namespace eng::testing

namespace eng::testing {
namespace {
// A scene that flattens gravity (the overworld does) leaves the next scene the usual pull.
TEST(PhysicsScenes, GravityReturnsToItsDefaultWhenTheSceneChanges) {
    // InstallPhysics runs a second time on the same engine when this scene loads. The checks below
    // read gravity through the first reference, so both calls must give the same world. The reset
    // must also come before the scene's own setup, or its zero would be lost.
    SceneRegistry::Get().Add("Flat Test Scene", -1, [](Engine& e) { InstallPhysics(e).SetGravity({0, 0}); });
    SceneRegistry::Get().Add("Plain Test Scene", -1, [](Engine&) {});
    TestWorld world;
    PhysicsWorld& physics = InstallPhysics(world.GetEngine());
    world.LoadScene("Flat Test Scene");
    EXPECT_EQ(physics.Gravity(), Vec2(0, 0));
    world.LoadScene("Plain Test Scene");
    EXPECT_NEAR(physics.Gravity().y, -9.81f, 1e-4f);
    // The registry is shared by the whole process, so the test scenes are emptied to keep them
    // from later tests.
    SceneRegistry::Get().Add("Flat Test Scene", -1, nullptr);
    SceneRegistry::Get().Add("Plain Test Scene", -1, nullptr);
}
}  // namespace
}  // namespace eng::testing
