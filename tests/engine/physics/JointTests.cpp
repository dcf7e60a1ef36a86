/*
 * Checks the 2D joints by building small mechanisms, stepping the world and reading back
 * positions, angles, limit states and forces. A joint ties the body of its object to a connected
 * body, or to the world when none is set. Values that a joint works out for itself, such as its
 * distance or connected anchor, are read only after a step, because the step makes the joint. Some
 * tests change gravity partway through, so the order of their stages matters.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace eng::testing {
namespace {

using Joints = PhysicsTest;

TEST_F(Joints, HingeLimitsAndLimitState) {
    // A bar hinged to the world at its left end, swinging down under gravity until its limit.
    Object* bar = Crate({1, 0}, {2, 0.2f}, "Bar");
    auto* hinge = bar->AddBehaviour<HingeJoint2D>();
    // Anchors are in the body's own space: -1 from the centre at x = 1 is the world origin.
    hinge->SetAnchor({-1, 0});
    hinge->SetUseLimits(true);
    hinge->SetLimits(-45, 30);
    // No step has run yet, so the state is Inactive although limits are switched on.
    EXPECT_EQ(hinge->LimitState(), JointLimitState::Inactive);
    Steps(100);
    ASSERT_TRUE(hinge->IsActive());
    EXPECT_NEAR(hinge->JointAngle(), -45, 2.0f);
    EXPECT_EQ(hinge->LimitState(), JointLimitState::LowerLimit);
    // Rotation reads from 0 up to 360, so an angle of -45 appears as 315, while JointAngle keeps
    // its sign.
    EXPECT_NEAR(bar->Rotation(), 315, 2.0f);
    // The anchor stays put in the world.
    EXPECT_NEAR(bar->TransformPoint({-1, 0, 0}).x, 0, 0.01f);
    EXPECT_NEAR(bar->TransformPoint({-1, 0, 0}).y, 0, 0.01f);

    // Gravity turned upwards swings the bar over to its other limit, 30.
    physics.SetGravity({0, 9.81f});
    Steps(100);
    EXPECT_EQ(hinge->LimitState(), JointLimitState::UpperLimit);
    hinge->SetLimits(10, 10);
    // Equal limits are reported at once, with no step after the change.
    EXPECT_EQ(hinge->LimitState(), JointLimitState::EqualLimits);
}

TEST_F(Joints, HingeMotorTurnsAtItsSpeed) {
    physics.SetGravity({0, 0});
    Object* wheel = Ball({0, 0}, 1);
    auto* hinge = wheel->AddBehaviour<HingeJoint2D>();
    hinge->SetUseMotor(true);
    hinge->SetMotor(-90, 1000);
    Steps(51);  // the joint is made at the first step
    EXPECT_NEAR(hinge->JointSpeed(), -90, 0.1f);
    EXPECT_NEAR(Body(wheel)->AngularVelocity(), -90, 0.1f);
    // Fifty moving steps of 0.02 s are one second, which at -90 degrees per second gives -90.
    EXPECT_NEAR(hinge->JointAngle(), -90, 2.0f);
    // A weak motor cannot hold a heavy lever against gravity.
    physics.SetGravity({0, -9.81f});
    Object* lever = Crate({5, 0}, {4, 0.2f}, "Lever");
    Body(lever)->SetMass(10);
    auto* weak = lever->AddBehaviour<HingeJoint2D>();
    weak->SetAnchor({-2, 0});
    weak->SetUseMotor(true);
    weak->SetMotor(30, 1);
    Steps(20);
    // Gravity turns the lever with 10 * 9.81 * 2, about 196, against a motor limit of 1, so it
    // sinks although the motor pushes towards positive angles.
    EXPECT_LT(weak->JointAngle(), 0);
}

TEST_F(Joints, HingeBetweenTwoBodies) {
    Object* arm = Crate({0, 0}, {1, 1}, "Arm", BodyType::Kinematic);
    Object* hand = Crate({2, 0}, {1, 1}, "Hand");
    auto* hinge = hand->AddBehaviour<HingeJoint2D>();
    hinge->SetConnectedBody(Body(arm));
    hinge->SetAnchor({-1, 0});
    Steps(1);
    // The anchor lies at 2 - 1 = 1 in the world, which is (1, 0) as seen from the arm at the
    // origin.
    EXPECT_EQ(hinge->ConnectedAnchor(), Vec2(1, 0));
    Body(arm)->SetVelocity({0, 2});
    Steps(50);
    EXPECT_NEAR(hand->TransformPoint({-1, 0, 0}).y, arm->TransformPoint({1, 0, 0}).y, 0.02f);
    EXPECT_GT(arm->Position().y, 1.9f);
}

TEST_F(Joints, DistanceJointKeepsTheDistanceItIsGiven) {
    Object* bob = Ball({3, 0}, 0.2f);
    auto* rod = bob->AddBehaviour<DistanceJoint2D>();
    rod->SetConnectedAnchor({0, 0});
    Steps(1);
    // With no distance given, the joint takes the one it starts with: from (3, 0) to the origin.
    EXPECT_NEAR(rod->Distance(), 3, 1e-4);
    rod->SetDistance(1.5f);
    // Setting a distance by hand turns the automatic one off.
    EXPECT_FALSE(rod->AutoConfigureDistance());
    Steps(100);
    EXPECT_NEAR(bob->Position().xy().Length(), 1.5f, 0.02f);
    EXPECT_NEAR(rod->CurrentDistance(), 1.5f, 0.02f);
    // As a rope it may come closer but never go farther.
    rod->SetMaxDistanceOnly(true);
    // At 0.5 the ball is well inside the length of 1.5. A rigid rod would push it back out; a
    // slack rope leaves it there.
    bob->SetPosition({0.5f, 0, 0});
    Body(bob)->SetVelocity({});
    Steps(1);
    EXPECT_LT(rod->CurrentDistance(), 1.0f);
}

TEST_F(Joints, SpringSettlesBelowItsRestLengthUnderLoad) {
    Object* weight = Crate({0, -2}, {0.5f, 0.5f}, "Weight");
    auto* spring = weight->AddBehaviour<SpringJoint2D>();
    spring->SetConnectedAnchor({0, 0});
    spring->SetStiffness(20, 2);
    Steps(1);
    EXPECT_NEAR(spring->Distance(), 2, 1e-4);
    EXPECT_FLOAT_EQ(spring->Stiffness(), 20);
    Steps(300);
    // Hooke: the weight of 1 x 9.81 stretches a 20 N/m spring by about 0.49.
    EXPECT_NEAR(weight->Position().y, -2.49f, 0.03f);
    spring->SetFrequency(4, 0.5f);
    EXPECT_GT(spring->Stiffness(), 20);
}

TEST_F(Joints, WheelFixedAndPrismatic) {
    Ground();
    Object* chassis = Crate({0, 1.5f}, {2, 0.4f}, "Chassis");
    Body(chassis)->SetFreezeRotation(true);  // one wheel only: keep it from tipping
    Object* wheel = Ball({0, 0.5f}, 0.5f, "Wheel");
    auto* axle = chassis->AddBehaviour<WheelJoint2D>();
    axle->SetConnectedBody(Body(wheel));
    axle->SetAnchor({0, -1});
    axle->SetUseMotor(true);
    // Negative turns clockwise, which drives towards positive x. With a radius of 0.5, 360 degrees
    // per second is about 3.1 units per second along the ground.
    axle->SetMotor(-360, 100);
    Steps(100);
    EXPECT_NEAR(axle->JointSpeed(), -360, 20);
    EXPECT_GT(chassis->Position().x, 2);  // driven along the ground

    physics.SetGravity({0, 0});
    Object* base = Crate({20, 0}, {1, 1}, "Base");
    Object* stuck = Crate({21, 0}, {1, 1}, "Stuck");
    stuck->AddBehaviour<FixedJoint2D>()->SetConnectedBody(Body(base));
    Steps(1);
    Body(base)->SetVelocity({0, 3});
    Body(base)->SetAngularVelocity(45);
    Steps(50);
    // Measured in the base's own space, the base's travel and spin drop out, and what is left is
    // slip in the joint.
    Vec3 offset = base->InverseTransformPoint(stuck->Position());
    EXPECT_NEAR(offset.x, 1, 0.02f);
    EXPECT_NEAR(offset.y, 0, 0.02f);

    Object* slider = Crate({40, 0}, {1, 1}, "Slider");
    auto* rail = slider->AddBehaviour<PrismaticJoint2D>();
    rail->SetAxisAngle(90);
    rail->SetUseLimits(true);
    rail->SetLimits(0, 2);
    Steps(1);
    // The rail points straight up, so the sideways speed must be held back, and one second at 5
    // upwards would pass the limit of 2.
    Body(slider)->SetVelocity({5, 5});
    Steps(50);
    EXPECT_NEAR(slider->Position().x, 40, 0.01f);
    EXPECT_NEAR(rail->JointTranslation(), 2, 0.02f);
    EXPECT_EQ(rail->LimitState(), JointLimitState::UpperLimit);
}

TEST_F(Joints, BreakForceBreaksAtTheNextStep) {
    // A lamp on a hinge with a weight hanging from it on a spring.
    Object* lamp = Crate({0, -1}, {0.5f, 0.5f}, "Lamp");
    auto* log = lamp->AddBehaviour<ContactLog>();
    auto* hinge = lamp->AddBehaviour<HingeJoint2D>();
    hinge->SetAnchor({0, 1});
    Object* weight = Crate({0, -3}, {0.5f, 0.5f}, "Weight");
    auto* weightLog = weight->AddBehaviour<ContactLog>();
    auto* spring = weight->AddBehaviour<SpringJoint2D>();
    spring->SetConnectedBody(Body(lamp));
    spring->SetStiffness(50, 5);
    Steps(100);
    EXPECT_TRUE(log->broken.empty());
    // The hinge carries both the lamp and the weight hanging below it, each of mass 1.
    EXPECT_NEAR(hinge->ReactionForce().y, 2 * 9.81f, 1.0f);

    hinge->SetBreakForce(0.1f);
    // Both loads are far above 0.1, so the two joints break in the same step, and each log must
    // hear of its own joint only.
    spring->SetBreakForce(0.1f);
    float y = lamp->Position().y;
    uint64_t step = physics.StepCount();
    Steps(1);
    EXPECT_EQ(physics.StepCount(), step + 1);
    ASSERT_EQ(log->broken.size(), 1u);
    EXPECT_EQ(log->broken[0], hinge);
    ASSERT_EQ(weightLog->broken.size(), 1u);
    EXPECT_EQ(weightLog->broken[0], spring);
    EXPECT_EQ(lamp->Get<HingeJoint2D>(), nullptr);  // destroyed at the end of that frame
    Steps(10);
    EXPECT_LT(lamp->Position().y, y - 0.2f);
    // A broken joint is reported once, not again on later steps.
    EXPECT_EQ(log->broken.size(), 1u);
}

TEST_F(Joints, LosingTheConnectedBodyHoldsToTheWorld) {
    physics.SetGravity({0, 0});
    Object* post = Crate({0, 0}, {1, 1}, "Post", BodyType::Kinematic);
    Object* flag = Crate({2, 0}, {1, 1}, "Flag");
    auto* hinge = flag->AddBehaviour<HingeJoint2D>();
    hinge->SetConnectedBody(Body(post));
    hinge->SetAnchor({-1, 0});
    Steps(2);
    world->DestroyImmediate(post);
    // The joint is lost together with the post and stays inactive until a step makes it again, now
    // held to the world.
    EXPECT_FALSE(hinge->IsActive());
    physics.SetGravity({0, -9.81f});
    Steps(60);
    EXPECT_TRUE(hinge->IsActive());
    // The anchor was at 2 - 1 = 1 when the post went. It must stay there under gravity, where a
    // free flag would have fallen.
    EXPECT_NEAR(flag->TransformPoint({-1, 0, 0}).x, 1, 0.02f);
    EXPECT_NEAR(flag->TransformPoint({-1, 0, 0}).y, 0, 0.02f);
}

}  // namespace
}  // namespace eng::testing
