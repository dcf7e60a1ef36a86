/*
 * Checks the helpers that move, turn and scale objects and physics bodies, and the vector and
 * rounding functions beside them. Object setters are read back straight after the call, whereas a
 * body's new position shows up after the next world step and its velocity at once. The transform
 * test is one running sequence in which each expectation builds on the position or scale left by
 * the calls before it, so inserting or reordering calls changes the later numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/util/ExtensionMethods.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/testing/TestWorld.h"

namespace ext = ExtensionMethods;
using eng::Vec2;
using eng::Vec3;

namespace {

// Compares each component within a tolerance, because positions and angles that pass through a
// parent or a rotation need not come back bit for bit.
void ExpectVec(Vec3 actual, Vec3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(ExtensionTransforms, AxisSettersLeaveTheOtherAxesAlone) {
    eng::TestWorld world;
    eng::Object* parent = world.Create("Parent");
    parent->SetPosition({10, 0, 0});
    eng::Object* o = world.Create("Duck", parent);
    o->SetPosition({1, 2, 3});
    ext::SetPosX(*o, 5);
    ExpectVec(o->Position(), {5, 2, 3});
    ext::SetPosY(*o, 2.5);  // a double narrows to single precision
    ext::SetPosZ(*o, -1);
    ExpectVec(o->Position(), {5, 2.5f, -1});
    // The local setter works relative to the parent at x 10, so local 1 is world 11. The setters
    // above took world coordinates.
    ext::SetLocalPosX(*o, 1);
    ExpectVec(o->Position(), {11, 2.5f, -1});
    // A two-component position leaves z at -1.
    ext::SetPos(*o, {0, 0});
    ExpectVec(o->Position(), {0, 0, -1});
    // The moves add up from (0, 0): (1, 1), then x + 2 = 3, then y - 3 = -2.
    ext::Move(*o, {1, 1});
    ext::MoveX(*o, 2);
    ext::MoveY(*o, -3);
    ExpectVec(o->Position(), {3, -2, -1});

    o->SetLocalScale({1, 1, 4});
    ext::SetScaleXY(*o, 2);
    ExpectVec(o->LocalScale(), {2, 2, 4});
    ext::SetScale(*o, {3, 5});
    ext::SetScaleZ(*o, 7);
    ExpectVec(o->LocalScale(), {3, 5, 7});
    ext::SetScaleXYZ(*o, 2);
    ExpectVec(o->LocalScale(), {2, 2, 2});
}

TEST(ExtensionTransforms, RotationsClearOrKeepTheXAndYAngles) {
    eng::TestWorld world;
    eng::Object* o = world.Create();
    o->SetLocalEuler({10, 20, 0});
    // Rotate keeps the x and y angles of 10 and 20, whereas SetRotation below writes all three and
    // resets those two to zero.
    ext::Rotate(*o, 30);
    ExpectVec(o->LocalEuler(), {10, 20, 30});
    ext::SetRotation(*o, 30);
    ExpectVec(o->LocalEuler(), {0, 0, 30});

    o->SetPosition({1, 1, 0});
    // From (1, 1) to (1, 3) the direction is straight up, which is 90 degrees counted from the x
    // axis, plus an offset of 0.
    ext::PointAt(*o, {1, 3, 0}, 0);
    EXPECT_NEAR(o->Rotation(), 90, 1e-4f);
    ext::PointAt(*o, {1, 1, 0}, 15);  // a target on the object itself gives the offset alone
    EXPECT_NEAR(o->Rotation(), 15, 1e-4f);
}

TEST(ExtensionTransforms, LerpAndAnimateStayOnTheSegment) {
    eng::TestWorld world;
    eng::Object* o = world.Create();
    // A fraction of 1.5 is held at 1; unclamped it would put the object at x 15.
    ext::Lerp(*o, {0, 0, 0}, {10, 0, 0}, 1.5f);
    ExpectVec(o->LocalPosition(), {10, 0, 0});
    ext::Lerp(*o, {0, 0, 0}, {10, 0, 0}, 0.25f);
    ExpectVec(o->LocalPosition(), {2.5f, 0, 0});
    // The curve ends at 1.2, so its value and not just the time must be clamped: 1.2 * 4 would be
    // 4.8, past the end point at 4.
    eng::AnimationCurve overshoot = eng::AnimationCurve::Linear(0, 0, 1, 1.2f);
    ext::Animate(*o, {0, 0, 0}, {0, 4, 0}, 1, overshoot);
    ExpectVec(o->LocalPosition(), {0, 4, 0});
}

TEST(ExtensionTransforms, ClampPositionWithOpenZ) {
    eng::TestWorld world;
    eng::Object* o = world.Create();
    o->SetPosition({2, -3, 7});
    // Bounds of a billion either way leave z free, so 7 survives while x 2 and y -3 are cut to 1
    // and -1.
    ext::ClampPosition(*o, -1, 1, -1, 1, -1e9f, 1e9f);
    ExpectVec(o->Position(), {1, -1, 7});
}

TEST(ExtensionBodies, PositionsArriveAtTheNextStepVelocitiesAtOnce) {
    eng::TestWorld world;
    // Without gravity, and with a kinematic body, the position changes just by what the helpers
    // request.
    world->AddSystem<eng::PhysicsWorld>()->SetGravity({0, 0});
    eng::Object* o = world.Create("Body");
    o->SetPosition({1, 2, 0});
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetBodyType(eng::BodyType::Kinematic);
    world.Step(1, 0.02f);

    ext::SetPosX(*rb, 5);
    // Still the old x: the request is carried out during the next step.
    EXPECT_NEAR(rb->Position().x, 1, 1e-4f);
    world.Step(1, 0.02f);
    EXPECT_NEAR(rb->Position().x, 5, 1e-3f);
    EXPECT_NEAR(rb->Position().y, 2, 1e-3f);

    ext::MoveY(*rb, 1);
    EXPECT_NEAR(rb->Position().y, 2, 1e-4f);
    world.Step(1, 0.02f);
    EXPECT_NEAR(rb->Position().y, 3, 1e-3f);

    rb->SetVelocity({1, 2});
    // Replaces one component and keeps the other, and no step is needed before reading it back.
    ext::SetVelocityX(*rb, 4);
    EXPECT_EQ(rb->Velocity(), Vec2(4, 2));
    ext::SetVelocityY(*rb, -1);
    EXPECT_EQ(rb->Velocity(), Vec2(4, -1));
}

TEST(ExtensionVectors, AveragesNearnessAndAngles) {
    std::vector<eng::ContactPoint2D> contacts{{{0, 0}, {0, 1}}, {{2, 4}, {0, -1}}};
    EXPECT_EQ(ext::Average(std::span<const eng::ContactPoint2D>(contacts)), Vec2(1, 2));
    // Opposite normals cancel to a zero vector, which is returned as it is and not normalised.
    EXPECT_EQ(ext::AverageNormal(contacts), Vec2(0, 0));
    // An empty span yields zero instead of dividing by a count of zero.
    EXPECT_EQ(ext::Average(std::span<const Vec2>{}), Vec2(0, 0));
    std::vector<Vec2> points{{1, 1}, {3, 5}};
    EXPECT_EQ(ext::Average(std::span<const Vec2>(points)), Vec2(2, 3));

    // The limit itself does not count as near.
    EXPECT_FALSE(ext::IsNear({0, 0}, {0.5f, 0}, 0.5f));
    // Each axis is compared on its own. The straight distance here is about 0.69, which a circular
    // test with radius 0.5 would reject.
    EXPECT_TRUE(ext::IsNear({0, 0}, {0.49f, 0.49f}, 0.5f));

    EXPECT_FLOAT_EQ(ext::ToAngle({0, -1}, false), -90);
    // The flag moves negative angles into the range from 0 to 360: -90 + 360 = 270.
    EXPECT_FLOAT_EQ(ext::ToAngle({0, -1}, true), 270);
    EXPECT_FLOAT_EQ(ext::ToAngle({-1, 0}, true), 180);
    Vec2 up = ext::AngleToVector(90);
    EXPECT_NEAR(up.x, 0, 1e-6f);
    EXPECT_NEAR(up.y, 1, 1e-6f);
    EXPECT_EQ(ext::FlipX(Vec3{1, 2, 3}), Vec3(-1, 2, 3));
    EXPECT_EQ(ext::FlipY(Vec2{1, 2}), Vec2(1, -2));
    EXPECT_EQ(ext::AddY(Vec2{1, 2}, 3), Vec2(1, 5));
}

TEST(ExtensionVectors, RandomDirectionsAndPoints) {
    eng::Random r(7);
    // OnUnitCircle draws from the generator it is given, but RandomPoint takes none, so the global
    // one is seeded too to make the run repeatable.
    eng::GlobalRandom().Seed(7);
    eng::Rect rect = eng::Rect::FromCenter({10, -5}, {4, 2});
    for (int i = 0; i < 200; ++i) {
        EXPECT_NEAR(ext::OnUnitCircle(r).Length(), 1, 1e-5f);
        Vec2 p = ext::RandomPoint(rect);
        EXPECT_TRUE(rect.Contains(p)) << p.x << ", " << p.y;
    }
}

TEST(ExtensionMaths, SignsAndRoundingToASteps) {
    EXPECT_EQ(ext::Sign(0), 0);
    EXPECT_EQ(ext::Sign(-3), -1);
    // The sign is taken from the float itself; converting to int first would turn -0.001 into 0.
    EXPECT_EQ(ext::SignInt(-0.001f), -1);
    EXPECT_EQ(ext::SignInt(0), 0);

    // Ties go to the even multiple of the step: 2.5 gives 2 but 3.5 gives 4, and 12.5 / 5 = 2.5
    // rounds to 2, hence 10. Floor and ceil go towards minus and plus infinity, so -2.5 gives -3
    // and -2.
    const struct {
        float value, step, rounded, floored, ceiled;
    } steps[] = {
        {2.5f, 1, 2, 2, 3},
        {-2.5f, 1, -2, -3, -2},
        {3.5f, 1, 4, 3, 4},
        {-3.5f, 1, -4, -4, -3},
        {7.5f, 5, 10, 5, 10},
        {12.5f, 5, 10, 10, 15},
        {0.3f, 0.25f, 0.25f, 0.25f, 0.5f},
        {-0.5f, 1, -0.0f, -1, 0},
        {11, 5, 10, 10, 15},
    };
    for (const auto& c : steps) {
        SCOPED_TRACE(testing::Message() << c.value << " by " << c.step);
        EXPECT_FLOAT_EQ(ext::Round(c.value, c.step), c.rounded);
        EXPECT_FLOAT_EQ(ext::Floor(c.value, c.step), c.floored);
        EXPECT_FLOAT_EQ(ext::Ceil(c.value, c.step), c.ceiled);
    }
    // The same tie rule with whole-number results: 17.5 / 5 = 3.5 rounds to 4, hence 20. For -1
    // the quotient is -0.2, which rounds to 0 but floors to -5.
    const struct {
        float value;
        int step, rounded, floored, ceiled;
    } intSteps[] = {
        {17.5f, 5, 20, 15, 20}, {12.5f, 5, 10, 10, 15},   {11, 5, 10, 10, 15},
        {-1, 5, 0, -5, 0},      {-7.5f, 5, -10, -10, -5},
    };
    for (const auto& c : intSteps) {
        SCOPED_TRACE(testing::Message() << c.value << " by " << c.step);
        EXPECT_EQ(ext::RoundToInt(c.value, c.step), c.rounded);
        EXPECT_EQ(ext::FloorToInt(c.value, c.step), c.floored);
        EXPECT_EQ(ext::CeilToInt(c.value, c.step), c.ceiled);
    }
}

TEST(ExtensionMaths, ClosestOptions) {
    const float tie[] = {0, 10}, tieBack[] = {10, 0}, above[] = {0, 10, 6}, equal[] = {5, 8};
    // At equal distance the option listed first wins, so swapping the array swaps the answer.
    EXPECT_EQ(ext::RoundToClosest(5, tie), 0);
    EXPECT_EQ(ext::RoundToClosest(5, tieBack), 10);
    EXPECT_EQ(ext::RoundToClosest(7, above), 6);
    EXPECT_EQ(ext::CeilToClosest(5, above), 6);
    // The option has to be strictly greater: 5 itself is passed over for 8.
    EXPECT_EQ(ext::CeilToClosest(5, equal), 8);
    eng::Log::ClearRecent();
    const float none[] = {1, 2};
    // With nothing above it the value comes back unchanged, and the log tells this apart from a
    // real match.
    EXPECT_EQ(ext::CeilToClosest(5, none), 5);
    EXPECT_TRUE(eng::Log::Contains("found none"));
}

}  // namespace
