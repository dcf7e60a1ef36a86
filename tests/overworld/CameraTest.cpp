// The overworld camera: hard boundaries, fixed positions with their 4:3 sizes, the training rooms,
// the walk out of a room, the boundary adjuster and the wilderness areas.
#include <gtest/gtest.h>

#include "OverworldFixture.h"
#include "core/util/ExtensionMethods.h"
#include "overworld/SmoothFollowHardBoundaries.h"

namespace overworld_test {
namespace {

class CameraTest : public OverworldTest {
  protected:
    // The tutorial counts as done, because before that the camera holds a fixed band and ignores
    // the boundaries most tests here set. The screen is 16:9 unless a test changes it.
    CameraTest() {
        SaveData::currentSaveProfile.completedTutorial = true;
        eng::CurrentRenderSystem()->SetScreenSize(1600, 900);
        camObject = &eng::Camera::Main()->GetObject();
        camObject->SetPosition({0, 0, -20});
        cam = camObject->AddBehaviour<SmoothFollowHardBoundaries>();
    }
    // Makes the duck and hands it to the camera as its target; tests move the duck afterwards to
    // move the view.
    void Follow(eng::Vec2 at) {
        Duck(at);
        cam->target = &duck->GetObject();
    }
    eng::Vec3 Pos() const { return camObject->Position(); }
    float Size() const { return eng::Camera::Main()->orthographicSize; }

    eng::Object* camObject = nullptr;
    SmoothFollowHardBoundaries* cam = nullptr;
};

TEST_F(CameraTest, HardBoundariesGoLeftRightBottomTopAndTheLaterSideWinsWhenTheViewIsTooBig) {
    Follow({0, 0});
    eng::Camera::Main()->orthographicSize = 4;  // 16:9 view: 14.2 by 8
    cam->left = -3, cam->right = 3;             // narrower than the view
    cam->bottom = -1, cam->top = 1;             // lower than the view
    // Called directly, without a step, so that following the duck cannot move the camera as well.
    // The sides are applied in turn: the left one puts the view's left edge at -3, then the right
    // one pulls its right edge back to 3, leaving the left edge near -11.2.
    cam->ApplyHardBoundaries();
    const eng::Camera& c = *eng::Camera::Main();
    EXPECT_NEAR(ExtensionMethods::TopRight(c).x, 3, 1e-3) << "the right boundary wins";
    EXPECT_NEAR(ExtensionMethods::TopRight(c).y, 1, 1e-3) << "the top boundary wins";

    cam->left = -10, cam->right = 100, cam->bottom = -6, cam->top = 100;
    // The view now fits between the sides. Centred on -20 it reaches left to about -27.1 and down
    // to -24, so both edges have to be pushed in.
    camObject->SetPosition({-20, -20, -20});
    cam->ApplyHardBoundaries();
    EXPECT_NEAR(ExtensionMethods::BottomLeft(c).x, -10, 1e-3);
    EXPECT_NEAR(ExtensionMethods::BottomLeft(c).y, -6, 1e-3);
}

TEST_F(CameraTest, FixedPositionSizesFollowTheScreenShape) {
    SmoothFollowHardBoundaries::FixedPosition p;
    p.orthographicSize = 3;
    p.orthographicSize43 = 4;
    EXPECT_FLOAT_EQ(p.SizeFor(4.0f / 3), 3) << "without its flag the 4:3 size is ignored";
    p.differentSizeFor43 = true;
    struct Case {
        float aspect, size;
    };
    // The size is held at 4 for 4:3 and narrower, at 3 for 16:9 and wider, and blended in between:
    // halfway between the two shapes gives 3.5.
    for (Case c : {Case{4.0f / 3, 4}, Case{5.0f / 4, 4}, Case{16.0f / 9, 3}, Case{21.0f / 9, 3},
                   Case{(4.0f / 3 + 16.0f / 9) / 2, 3.5f}})
        EXPECT_NEAR(p.SizeFor(c.aspect), c.size, 1e-4) << c.aspect;

    Follow({0, 0});
    // 1024 by 768 is 4:3, so the shot must use its second size, 4.
    eng::CurrentRenderSystem()->SetScreenSize(1024, 768);
    cam->cinematic = p;
    cam->cinematic.enabled = true;
    cam->cinematic.position = {5, 6, 0};
    world.Step(1);
    EXPECT_FLOAT_EQ(Size(), 4);
    EXPECT_EQ(Pos(), eng::Vec3(5, 6, -20)) << "z is forced to -20";
    EXPECT_TRUE(cam->fixedPosition());
}

TEST_F(CameraTest, ACinematicShotIsPushedInsideTheBoundariesAWildernessShotIsNot) {
    Follow({0, 0});
    cam->left = -5;
    cam->cinematic.enabled = true;
    // At size 4 the view is 14.2 wide, so a shot at x -6 would show as far left as -13.1. The
    // boundary at -5 moves the camera to about x 2.1.
    cam->cinematic.position = {-6, 0, 0};
    cam->cinematic.orthographicSize = 4;
    world.Step(1);
    EXPECT_NEAR(ExtensionMethods::BottomLeft(*eng::Camera::Main()).x, -5, 1e-3);

    cam->cinematic.enabled = false;
    // The copy is taken after the cinematic shot was switched off, so it needs its own enabling.
    // The left boundary is still -5, yet this shot stays at x -6.
    cam->chasm = cam->cinematic;
    cam->chasm.enabled = true;
    world.Step(1);
    EXPECT_NEAR(Pos().x, -6, 1e-4);
}

TEST_F(CameraTest, ATrainingRoomNarrowerThanTheViewKeepsTheCameraAtItsMiddle) {
    Follow({-60, -18});
    cam->training.enabled = true;
    world.Step(120);
    EXPECT_FLOAT_EQ(Size(), 2.5f);
    // Half the view's width, 4.44. The room runs from x -69 to -57, so the camera can go no
    // further right than -61.44 and no further left than -64.56, though the duck stands beyond
    // both.
    const float half = 2.5f * 16 / 9;  // a view 8.9 wide in a room 12 wide
    EXPECT_NEAR(Pos().x, -63 + 6 - half, 0.02f) << "it follows the duck up to the room's edge";
    duck->TeleportToPosition({-67, -18}, false);
    world.Step(120);
    EXPECT_NEAR(Pos().x, -63 - 6 + half, 0.02f);

    // 5 units high at 2800 by 900 is 15.6 wide, more than the room's 12. No position keeps both
    // edges inside, so the camera takes the middle even with the duck at the right wall.
    eng::CurrentRenderSystem()->SetScreenSize(2800, 900);  // a view 15.6 wide
    duck->TeleportToPosition({-57, -18}, false);
    world.Step(120);
    EXPECT_NEAR(Pos().x, -63, 0.01f);
    EXPECT_NEAR(Pos().y, -18.2f, 0.01f);
}

TEST_F(CameraTest, WalkingOutOfARoomStartsOneTransitionBackToTheDoor) {
    Fill("Path", {-95, -21}, {-91, -17});
    Follow({-93, -20});
    // Where the walk out must put the duck; compared with its position at the end.
    Door::sceneChangeSaveFixPos = {-28, 5.5f, 0};
    cam->shop.enabled = true;
    cam->shop.position = {-93, -18, 0};
    int exits = 0;
    SmoothFollowHardBoundaries::onExitBuilding.push_back([&] { ++exits; });
    world.Step(5);
    EXPECT_FALSE(Transition::isTransitioning) << "inside the room";

    // Half a unit lower than inside the room is enough to count as walking out.
    duck->GetObject().SetPosition({-93, -20.5f, 0});
    duck->stopped = true;
    world.Step(3);
    EXPECT_FALSE(Transition::isTransitioning) << "a stopped duck is not sent out";
    duck->stopped = false;
    world.Step(1);
    EXPECT_TRUE(Transition::isTransitioning);
    ASSERT_TRUE(world.StepUntil([] { return !Transition::isTransitioning; }, 600));
    // The duck met the exit condition for more than one frame, but the listeners must hear of one
    // exit.
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(cam->shop.enabled);
    EXPECT_FALSE(cam->fixedPosition());
    EXPECT_EQ(duck->GetObject().Position().xy(), eng::Vec2(-28, 5.5f));
    // The listener refers to the local counter and the list is static, so it must not outlive this
    // test.
    SmoothFollowHardBoundaries::onExitBuilding.clear();
}

TEST_F(CameraTest, BeforeTheTutorialEndsTheCameraHoldsTheBandAndIgnoresBoundaries) {
    SaveData::currentSaveProfile.completedTutorial = false;
    Follow({-18, -17});
    cam->left = 0;  // would push the view far right
    world.Step(120);
    const eng::Camera& c = *eng::Camera::Main();
    EXPECT_NEAR(Pos().y, -16.8f, 1e-4) << "16:9 height";
    // The view's left edge rests at -20 even though boundary 0 would have moved it far to the
    // right.
    EXPECT_NEAR(ExtensionMethods::BottomLeft(c).x, -20, 0.01f);
    eng::CurrentRenderSystem()->SetScreenSize(1024, 768);
    world.Step(1);
    EXPECT_NEAR(Pos().y, -17.5f, 1e-4) << "4:3 height";
}

TEST_F(CameraTest, TheOutdoorZoomMovesAQuarterOfTheWayEachFrame) {
    Follow({0, 0});
    eng::Camera::Main()->orthographicSize = 4;
    cam->targetSize = 6;
    world.Step(1);
    // 4 + (6 - 4) / 4 = 4.5, then 4.5 + (6 - 4.5) / 4 = 4.875. The step is per frame, so the steps
    // are counted in frames, not seconds.
    EXPECT_FLOAT_EQ(Size(), 4.5f);
    world.Step(1);
    EXPECT_FLOAT_EQ(Size(), 4.875f);
}

TEST_F(CameraTest, TheAdjusterTakesTheFirstAreaAroundTheCameraAndLeavesASideOpenWithoutOne) {
    Follow({0, 0});
    auto* adjuster = camObject->AddBehaviour<CameraBoundaryAdjuster>();
    CameraBoundaryAdjuster::BoundaryArea a;
    a.xMin = -10, a.xMax = 10, a.yMin = -10, a.yMax = 10, a.boundaryValue = -8;
    CameraBoundaryAdjuster::BoundaryArea b = a;
    b.boundaryValue = -30;
    // Both areas contain the camera and differ only in their value, so -8 rather than -30 shows
    // that list order decides.
    adjuster->left = {a, b};
    a.xMin = 0;  // the camera at x 0 is on its edge: outside
    a.boundaryValue = 50;
    adjuster->right = {a};
    world.Step(1);
    EXPECT_FLOAT_EQ(cam->left, -8);
    EXPECT_EQ(cam->right, std::numeric_limits<float>::max()) << "no area: open, not 0";
    EXPECT_EQ(cam->top, std::numeric_limits<float>::max());
    EXPECT_EQ(cam->bottom, std::numeric_limits<float>::lowest());
}

TEST_F(CameraTest, AWildernessAreaHoldsItsPositionWhileTheDuckIsInside) {
    Follow({0, 0});
    // The area is given no camera of its own, so the shared instance is pointed at the one under
    // test.
    SmoothFollowHardBoundaries::instance = cam;
    auto* area = world.Create("Area")->AddBehaviour<WildernessCameraArea>();
    area->type = WildernessCameraArea::Type::zen;
    area->areaOfEffect = eng::Rect(0, 0, 4, 2);
    struct Case {
        eng::Vec2 at;
        bool inside;
    };
    // The rectangle spans x 0 to 4 and y 0 to 2. Its lower edges belong to it and its upper ones
    // do not: (0, 0) is inside, (4, 1) and (1, 2) are outside.
    for (Case c : {Case{{0, 0}, true}, Case{{4, 1}, false}, Case{{3, 1.5f}, true}, Case{{1, 2}, false},
                   Case{{-1, 1}, false}}) {
        duck->GetObject().SetPosition(eng::Vec3(c.at, 0));
        world.Step(1);
        EXPECT_EQ(cam->zen.enabled, c.inside) << c.at.x << ", " << c.at.y;
        EXPECT_FALSE(cam->rockPush.enabled);
    }
}

}  // namespace
}  // namespace overworld_test
