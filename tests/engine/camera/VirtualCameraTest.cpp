/*
 * Checks where virtual cameras put the main camera, and how large a view they give it, after whole
 * frames have run. Each test places targets, sets up one or two virtual cameras, steps the world
 * and reads the result from the main camera's position, size and world view. Moving a target or
 * changing a setting shows up after the next step. The fixture's screen shape turns heights into
 * widths, so the worked numbers in the tests depend on it.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

// A 16:9 main camera (the null renderer's screen is 1280 x 720).
class CameraWorld : public ::testing::Test {
  protected:
    // Runs before each test body, so the tagged camera is there before any virtual camera is
    // added. Its depth of -10 is what following a target must leave alone.
    void SetUp() override {
        AddRenderSystem(world.GetEngine())->SetScreenSize(1600, 900);
        Object* o = world.Create("Main Camera");
        o->tag = "MainCamera";
        o->SetPosition({0, 0, -10});
        main = o->AddBehaviour<Camera>();
    }
    // Gives each virtual camera its own object, so a test can switch off either the behaviour or
    // the whole object.
    VirtualCamera* AddVirtual(const std::string& name, int priority) {
        auto* v = world.Create(name)->AddBehaviour<VirtualCamera>();
        v->priority = priority;
        return v;
    }
    Object* At(const std::string& name, Vec2 p) {
        Object* o = world.Create(name);
        o->SetPosition({p.x, p.y, 0});
        return o;
    }
    Vec2 View() const { return main->GetObject().Position().xy(); }

    TestWorld world;
    Camera* main = nullptr;
};

TEST_F(CameraWorld, FollowsOneTargetAndKeepsTheCameraDepth) {
    auto* v = AddVirtual("Follow", 10);
    Object* duck = At("Duck", {3, 2});
    v->Follow(duck);
    v->offset = {0, 1};
    v->orthographicSize = 4;
    world.Step();
    // The target at (3, 2) plus the offset (0, 1) puts the view at (3, 3).
    EXPECT_NEAR(View().x, 3, 1e-4);
    EXPECT_NEAR(View().y, 3, 1e-4);
    EXPECT_FLOAT_EQ(main->GetObject().Position().z, -10);
    EXPECT_FLOAT_EQ(main->orthographicSize, 4);
    duck->SetPosition({-5, 0, 0});
    world.Step();
    EXPECT_NEAR(View().x, -5, 1e-4);
}

TEST_F(CameraWorld, GroupFramingFitsEveryTargetWithItsRadius) {
    auto* v = AddVirtual("Group", 10);
    // Padding is off so that the expected size follows from positions and radii alone.
    v->groupPadding = 0;
    v->AddTarget(At("A", {-8, 0}), 1, 1);
    v->AddTarget(At("B", {4, 1}), 1, 1);
    v->AddTarget(At("Ignored", {100, 100}), 0, 1);  // weight 0 is left out
    world.Step();
    // Box from (-9, -1) to (5, 2): centre (-2, 0.5); 14 wide at 16:9 needs a half-height of 3.9375.
    EXPECT_NEAR(View().x, -2, 1e-4);
    EXPECT_NEAR(View().y, 0.5f, 1e-4);
    EXPECT_NEAR(main->orthographicSize, 14 / 2.0f / (16.0f / 9.0f), 1e-4);
    // Compares edges with a small slack, as the framing is meant to touch the box exactly on the
    // wide axis.
    Rect seen = main->WorldView();
    EXPECT_LE(seen.x, -9 + 1e-3);
    EXPECT_GE(seen.x + seen.width, 5 - 1e-3);

    // A tall group is framed by its height; the minimum size holds for a lone target.
    v->ClearTargets();
    // Each target reaches 0.5 beyond its centre, so the group spans -6.5 to 6.5 and needs a
    // half-height of 6.5.
    v->AddTarget(At("Top", {0, 6}), 1, 0.5f);
    v->AddTarget(At("Bottom", {0, -6}), 1, 0.5f);
    world.Step();
    EXPECT_NEAR(main->orthographicSize, 6.5f, 1e-4);
    v->ClearTargets();
    v->minOrthographicSize = 3;
    // On its own this target would need a half-height of just 0.5, so the minimum of 3 decides.
    v->AddTarget(At("Alone", {1, 1}), 1, 0.5f);
    world.Step();
    EXPECT_NEAR(main->orthographicSize, 3, 1e-4);
}

TEST_F(CameraWorld, WeightedCentreLeansTowardHeavierTargetsAndKeepsBothInView) {
    auto* v = AddVirtual("Group", 10);
    v->groupCentre = VirtualCamera::GroupCentre::WeightedAverage;
    v->groupPadding = 0;
    v->AddTarget(At("Heavy", {0, 0}), 3, 1);
    v->AddTarget(At("Light", {8, 0}), 1, 1);
    world.Step();
    // The centre is (3 * 0 + 1 * 8) / 4 = 2. It is off the middle of the box from -1 to 9, so the
    // view has to grow to reach the far edge at 9.
    EXPECT_NEAR(View().x, 2, 1e-4);
    Rect seen = main->WorldView();
    EXPECT_LE(seen.x, -1 + 1e-3);
    EXPECT_GE(seen.x + seen.width, 9 - 1e-3);
}

TEST_F(CameraWorld, ConfinerKeepsTheViewInsideBoxesAndSlantedPolygons) {
    // The confiner is a physics collider, so this world needs physics as well.
    InstallPhysics(world.GetEngine());
    Object* area = At("Area", {0, 0});
    auto* box = area->AddBehaviour<BoxCollider2D>();
    // Centred on the origin, the area reaches from -20 to 20 across and from -10 to 10 up.
    box->SetSize({40, 20});
    box->SetTrigger(true);
    auto* v = AddVirtual("Confined", 10);
    v->orthographicSize = 5;  // sees 17.8 x 10
    Object* duck = At("Duck", {30, 30});
    v->Follow(duck);
    v->SetConfiner(box);
    world.Step();
    Rect seen = main->WorldView();
    // The duck is outside the area. The view stops with its right edge at 20 and its top at 10,
    // which puts its centre near (11.1, 5).
    EXPECT_NEAR(seen.x + seen.width, 20, 1e-3);
    EXPECT_NEAR(seen.y + seen.height, 10, 1e-3);
    duck->SetPosition({1, -1, 0});  // well inside: the view follows freely
    world.Step();
    EXPECT_NEAR(View().x, 1, 1e-4);
    EXPECT_NEAR(View().y, -1, 1e-4);

    // A view wider than the area is centred on it.
    v->orthographicSize = 15;
    // The view is now 30 high and about 53 wide, larger than the area both ways, so the duck's
    // position no longer matters.
    duck->SetPosition({12, 3, 0});
    world.Step();
    EXPECT_NEAR(View().x, 0, 1e-3);
    EXPECT_NEAR(View().y, 0, 1e-3);

    // A triangle's slanted side pushes the corner of the view back inside.
    const std::vector<Vec2> triangle{{-20, -10}, {20, -10}, {-20, 20}};
    // The polygon takes over from the box as the confining area.
    v->SetConfinerPolygon(triangle);
    v->orthographicSize = 2;
    duck->SetPosition({15, 5, 0});
    world.Step();
    Rect s = main->WorldView();
    // The slanted side runs from (20, -10) to (-20, 20), and x / 40 + (y + 10) / 30 is 0.5 along
    // it and less inside. The duck at (15, 5) gives 0.875, so following it freely would fail. All
    // four corners are tested, not just the centre.
    for (Vec2 corner : {Vec2{s.x, s.y}, Vec2{s.x + s.width, s.y}, Vec2{s.x + s.width, s.y + s.height},
                        Vec2{s.x, s.y + s.height}})
        EXPECT_LE(corner.x / 40.0f + (corner.y + 10) / 30.0f, 0.5f + 1e-3f) << corner.x << ", " << corner.y;
}

TEST_F(CameraWorld, HighestPriorityDrivesTheCameraAndSwitchingCuts) {
    auto* low = AddVirtual("Low", 5);
    low->Follow(At("Left", {-10, 0}));
    auto* high = AddVirtual("High", 20);
    high->Follow(At("Right", {10, 0}));
    high->damping = 1;  // a cut ignores damping
    world.Step();
    auto* brain = main->GetObject().Get<CameraBrain>();
    ASSERT_NE(brain, nullptr);  // added by the virtual cameras
    EXPECT_EQ(brain->Live(), high);
    EXPECT_TRUE(high->IsLive());
    EXPECT_FALSE(low->IsLive());
    EXPECT_NEAR(View().x, 10, 1e-4);

    // Disabling the live camera hands over to the next priority, and enabling it takes control
    // back. Those are the two cuts counted below; the first camera to go live is not one.
    high->SetEnabled(false);
    world.Step();
    EXPECT_EQ(brain->Live(), low);
    EXPECT_NEAR(View().x, -10, 1e-4);
    high->SetEnabled(true);
    world.Step();
    EXPECT_NEAR(View().x, 10, 1e-4);
    EXPECT_EQ(brain->CutCount(), 2);

    // Equal priorities: the one switched on last wins; with none on, the camera stays put.
    low->priority = 20;
    // Switching off and on again makes this the most recent of two equals, which is what breaks
    // the tie.
    low->SetEnabled(false);
    low->SetEnabled(true);
    world.Step();
    EXPECT_EQ(brain->Live(), low);
    // One camera goes by its object and the other by its behaviour; either way it no longer
    // counts. The view stays at -10, where the last live camera left it.
    low->GetObject().SetActive(false);
    high->SetEnabled(false);
    world.Step();
    EXPECT_EQ(brain->Live(), nullptr);
    EXPECT_NEAR(View().x, -10, 1e-4);
}

TEST_F(CameraWorld, DampingEasesTowardTheTarget) {
    auto* v = AddVirtual("Soft", 10);
    Object* duck = At("Duck", {0, 0});
    v->Follow(duck);
    v->damping = 0.5f;
    // The first step settles the view on the duck, so what follows measures easing and not the
    // first placement.
    world.Step();
    duck->SetPosition({10, 0, 0});
    world.Step(6);
    // Shortly after the jump the view must have moved but not arrived; three seconds later it must
    // be within 0.01 of the target.
    EXPECT_GT(View().x, 0.5f);
    EXPECT_LT(View().x, 9.0f);
    world.StepSeconds(3);
    EXPECT_NEAR(View().x, 10, 0.01f);
}

TEST_F(CameraWorld, DestroyedTargetsAreSkipped) {
    auto* v = AddVirtual("Group", 10);
    v->groupPadding = 0;
    Object* a = At("A", {2, 0});
    v->AddTarget(a, 1, 1);
    v->AddTarget(At("B", {-2, 0}), 1, 1);
    world.Step();
    world->Destroy(a);
    world.Step(2);
    // With both targets the centre was 0. Once the first is gone, the group must frame the one at
    // -2 alone, without using the destroyed object.
    EXPECT_NEAR(View().x, -2, 1e-4);
}

}  // namespace
}  // namespace eng
