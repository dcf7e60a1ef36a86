// Motion behaviours: followers and keepers, the follow camera and its zoom, drifters, flip-books.
#include <algorithm>
#include <cmath>

#include "core/BehaviourWorld.h"
#include "core/behaviours/CameraFollow.h"
#include "core/behaviours/Drifters.h"
#include "core/behaviours/Followers.h"
#include "core/behaviours/FrameByFrameAnimation.h"
#include "core/behaviours/IdleMotion.h"
#include "core/behaviours/Keepers.h"
#include "core/behaviours/LookBehaviours.h"
#include "core/tween/AnimateJump.h"

namespace {
class MotionTest : public BehaviourWorld {
  protected:
    // targetDead is static and one test gives it a lambda holding a reference to a local variable.
    // Left in place, it would outlive that variable and be called by later tests.
    ~MotionTest() override { SmoothFollow::targetDead = nullptr; }
};
}  // namespace

TEST_F(MotionTest, SmoothFollowEasesTowardsItsTargetWithinItsBounds) {
    const struct {
        // lowest() stands for no bound. The second case lifts y from -3 to the bottom of 1.1, and
        // the third holds x at 2 instead of -6 while y is free to reach 8. In all of them z ends
        // at the offset's -10.
        float bottom, left;
        eng::Vec3 target, expected;
    } cases[] = {
        {std::numeric_limits<float>::lowest(),
         std::numeric_limits<float>::lowest(),
         {-50, -40, 0},
         {-50, -40, -10}},
        {1.1f, std::numeric_limits<float>::lowest(), {4, -3, 0}, {4, 1.1f, -10}},
        {1.1f, 2, {-6, 8, 0}, {2, 8, -10}},
    };
    for (const auto& c : cases) {
        MoveCamera({0, 0, 0});
        eng::Object* duck = world.Create("Duck");
        duck->SetPosition(c.target);
        auto* follow = cameraObject->AddBehaviour<SmoothFollow>();
        follow->target.Bind(duck);
        follow->offset = {0, 0, -10};
        follow->bottom = c.bottom;
        follow->left = c.left;
        float lowestY = 1e9f;
        // Three seconds let the easing settle to within 0.01, and the lowest point is kept along
        // the way because a dip would not show at the end.
        for (int f = 0; f < 180; ++f) {
            world.Step();
            lowestY = std::min(lowestY, cameraObject->Position().y);
        }
        EXPECT_NEAR(cameraObject->Position().x, c.expected.x, 1e-2) << c.target.x;
        EXPECT_NEAR(cameraObject->Position().y, c.expected.y, 1e-2) << c.target.y;
        EXPECT_NEAR(cameraObject->Position().z, c.expected.z, 1e-2);
        // The camera starts at y = 0, already under a bottom of 1.1, so the limit is the lower of
        // the two. Without a bottom the check always holds.
        EXPECT_GE(lowestY, std::min(c.bottom, 0.0f) - 1e-4f);
        // All cases share one camera object; a follower left on it would compete with the next
        // one. The step lets the removal finish.
        world->Destroy(follow);
        world.Step();
    }
}

TEST_F(MotionTest, SmoothFollowSnapsWhenAskedAndStandsStillWhileTheDuckIsDead) {
    eng::Object* duck = world.Create("Duck");
    duck->SetPosition({5, 5, 0});
    auto* follow = cameraObject->AddBehaviour<SmoothFollow>();
    follow->target.Bind(duck);
    world.Step();
    EXPECT_EQ(cameraObject->Position(), (eng::Vec3{5, 5, 0}));  // the first run snaps

    duck->SetPosition({-3, 0, 0});
    follow->bottom = 2;
    // Start() can be called again to snap. It moves the camera without a step and still applies
    // the bounds, so y is 2 and not the duck's 0.
    follow->Start();
    EXPECT_EQ(cameraObject->Position(), (eng::Vec3{-3, 2, 0}));

    bool dead = true;
    // Captured by reference, so changing dead below changes the answer without setting the hook
    // again.
    SmoothFollow::targetDead = [&dead] { return dead; };
    follow->stayStillOnDeath = true;
    duck->SetPosition({10, 10, 0});
    world.Step(30);
    EXPECT_EQ(cameraObject->Position(), (eng::Vec3{-3, 2, 0}));
    dead = false;
    world.Step(30);
    EXPECT_GT(cameraObject->Position().x, 5);

    // The override wins over the bound target: the duck is still at x = 10, but the camera travels
    // to -20.
    follow->overrideOn = true;
    follow->overridePosition = {-20, 4};
    world.Step(240);
    EXPECT_NEAR(cameraObject->Position().x, -20, 1e-2);
}

TEST_F(MotionTest, SmoothZoomEasesTheMainCameraToItsTarget) {
    auto* zoom = cameraObject->AddBehaviour<SmoothZoom>();
    world.Step(3);
    // Above 5 shows that the zoom has begun, and below 5.4 after three frames shows that it eases
    // and does not jump.
    EXPECT_GT(camera->orthographicSize, 5);
    EXPECT_LT(camera->orthographicSize, 5.4f);
    zoom->targetZoom = 8;
    world.Step(120);
    EXPECT_NEAR(camera->orthographicSize, 8, 1e-2);
}

TEST_F(MotionTest, StayCenteredCentresActiveChildrenAndHoldsWithNone) {
    eng::Object* row = world.Create("Row");
    auto* centre = row->AddBehaviour<StayCentered>();
    centre->offset = {1, 2, 0};
    eng::Object* a = world.Create("A", row);
    eng::Object* b = world.Create("B", row);
    eng::Object* c = world.Create("C", row);
    a->SetLocalPosition({0, 0, 0});
    b->SetLocalPosition({2, 0, 0});
    c->SetLocalPosition({10, 0, 0});
    // Were the inactive child counted, the mean would be 4 and the row would end at x = -3.
    c->SetActive(false);
    world.Step();
    // The row is placed at its offset minus the children's mean: x is 1 - 1 = 0 and y is 2 - 0 =
    // 2.
    EXPECT_EQ(row->LocalPosition(), (eng::Vec3{0, 2, 0}));  // mean of 0 and 2 is 1

    a->SetActive(false);
    b->SetActive(false);
    // An arbitrary place that no centring would give. With no active child there is no mean to
    // take, so the row must stay there.
    row->SetLocalPosition({7, 7, 7});
    world.Step();
    EXPECT_EQ(row->LocalPosition(), (eng::Vec3{7, 7, 7}));
}

TEST_F(MotionTest, AnimateJumpTouchedDuringItsDipKeepsItsRestPosition) {
    eng::Object* sign = world.Create("Sign");
    sign->SetPosition({0, 3, 0});
    auto* jump = sign->AddBehaviour<AnimateJump>();
    jump->bounce = eng::AnimationCurve{{0, 0, 4, 4}, {0.25f, 1, 4, -4}, {0.5f, 0, -4, -4}};  // down and back
    jump->Touched();
    world.Step(6);  // about 0.2 timer units in: dipped about 0.2
    EXPECT_LT(sign->Position().y, 2.9f);
    // Touched again while the sign is displaced. Storing the current position as the rest position
    // now would put originalPos.y below 2.9 and let the sign sink with each touch.
    jump->Touched();
    EXPECT_NEAR(jump->originalPos.y, 3, 1e-5);
    world.Step(30);
    EXPECT_FALSE(jump->hit);
    EXPECT_NEAR(sign->Position().y, 3, 1e-5);  // back at rest, not sunk by the second touch
}

TEST_F(MotionTest, TreeScrollStepsWithTheCameraEvery40Units) {
    // The height is the camera's y rounded down to a multiple of 40. Just below zero it gives -40,
    // where cutting off the fraction would give 0.
    const struct { float cameraY, y; } cases[] = {{79.9f, 40}, {80, 80}, {-0.1f, -40}, {0, 0}};
    eng::Object* tree = world.Create("Trees");
    tree->AddBehaviour<TreeScroll>();
    for (const auto& c : cases) {
        MoveCamera({0, c.cameraY, 0});
        world.Step();
        EXPECT_FLOAT_EQ(tree->Position().y, c.y) << c.cameraY;
    }
}

TEST_F(MotionTest, CloudDriftsLeftAndWrapsBeyondTheRightEdge) {
    eng::Object* cloud = world.Create("Cloud");
    cloud->SetPosition({0, 0, 0});
    cloud->AddBehaviour<Cloud>();
    world.Step(60);
    // One second of drift at 0.2 units a second.
    EXPECT_NEAR(cloud->Position().x, -0.2f, 1e-3);
    // One frame's drift of about 0.0033 carries the cloud past -14, four units beyond the left
    // edge, and it returns four units beyond the right one.
    cloud->SetPosition({-13.999f, 0, 0});
    world.Step();
    EXPECT_NEAR(cloud->Position().x, 14, 1e-3);  // view runs -10..10
}

TEST_F(MotionTest, LookAtObjectsLooksUpForTargetsOutsideItsRange) {
    eng::Object* head = world.Create("Head");
    auto* look = head->AddBehaviour<LookAtObjects>();
    world.Step();
    EXPECT_FLOAT_EQ(head->LocalRotation(), 90);  // no targets
    // The true angles are -90, 45, about -63, about 179, 135 and 90. Only 45 and the last 90 are
    // aimed at; the other four fall back to 90, the same as having no targets.
    const struct {
        eng::Vec3 at;
        float rotation;
    } cases[] = {{{0, -5, 0}, 90},    {{5, 5, 0}, 45},  {{5, -10, 0}, 90},
                 {{-5, 0.1f, 0}, 90}, {{-5, 5, 0}, 90}, {{0, 5, 0}, 90}};
    eng::Object* target = world.Create("Target");
    look->targets.emplace_back();
    look->targets.back().Bind(target);
    for (const auto& c : cases) {
        target->SetPosition(c.at);
        world.Step();
        EXPECT_NEAR(head->LocalRotation(), c.rotation, 1e-3) << c.at.x << "," << c.at.y;
    }
}

TEST_F(MotionTest, LookTowardsIgnoresTargetsBehindItsFacingAndEasesToItsBase) {
    eng::Object* body = world.Create("Body");
    eng::Object* neck = world.Create("Neck", body);
    eng::Object* head = world.Create("Head", neck);
    // A negative x scale turns the body to the left, so a target on the right is behind it.
    body->SetLocalScale({-1, 1, 1});
    auto* look = head->AddBehaviour<LookTowards>();
    // The widest angles and a long reach rule out other reasons for refusing the target, so only
    // the facing can.
    look->minAngle = -180;
    look->maxAngle = 180;
    look->maxDistance = 100;
    look->baseRotation = 40;
    eng::Object* right = world.Create("Right");
    right->SetPosition({5, 0, 0});
    look->targets.emplace_back();
    look->targets.back().Bind(right);
    world.Step();
    EXPECT_FLOAT_EQ(look->currentRotation, 10);  // a quarter of the way to the base
    world.Step();
    // A quarter of what is left: 10 + (40 - 10) / 4 = 17.5.
    EXPECT_FLOAT_EQ(look->currentRotation, 17.5f);
    EXPECT_EQ(look->GetTarget(), nullptr);
    // GetTarget() works from the current scale when called, so no step is needed between the turn
    // and the check.
    body->SetLocalScale({1, 1, 1});
    EXPECT_EQ(look->GetTarget(), right);
}

TEST_F(MotionTest, KeepRotationSmoothsAQuarterOfTheGapEachFrame) {
    eng::Object* head = world.Create("Head");
    auto* keep = head->AddBehaviour<KeepRotation>();
    keep->rotationToKeep = 100;
    int frames = 0;
    // The limit of 50 ends the loop if the rotation never gets there.
    while (std::abs(head->LocalRotation() - 100) > 6 && frames < 50) {
        world.Step();
        ++frames;
    }
    // Three quarters of the gap remain after each frame: 100 * 0.75^9 is about 7.5 and 100 *
    // 0.75^10 about 5.6, so the tenth frame is the first within 6.
    EXPECT_EQ(frames, 10);
}

TEST_F(MotionTest, KeepersAndFollowersHaveTheLastWordInTheFrame) {
    eng::Object* duck = world.Create("Duck");
    duck->AddBehaviour<Mover>()->noPhysics = true;  // moves in the normal pass
    eng::Object* shadow = world.Create("Shadow");
    auto* follow = shadow->AddBehaviour<Follow>();
    follow->target.Bind(duck);
    follow->offset = {0, -1, 0};
    eng::Object* half = world.Create("Half");
    half->AddBehaviour<HalfPosition>()->objectToFollow.Bind(duck);
    eng::Object* post = world.Create("Post");
    post->SetPosition({3, 4, 0});
    auto* keep = post->AddBehaviour<KeepPosition>();
    // Holds x at 3 while the behaviour added after it pulls x to the duck, so the two conflict on
    // purpose.
    keep->keepXPosition = true;
    post->AddBehaviour<FollowXPosition>()->objectToFollow.Bind(duck);
    world.Step(30);
    EXPECT_NEAR(duck->Position().x, -1, 1e-4);
    // Exact equality matters: a follower that ran before the duck moved would trail it by one
    // frame, about 0.033 units here.
    EXPECT_EQ(shadow->Position(), duck->Position() + eng::Vec3(0, -1, 0));
    EXPECT_EQ(half->Position(), duck->Position() / 2);
    EXPECT_NEAR(post->Position().x, duck->Position().x, 1e-5);  // both write x late; the later one wins
}

TEST_F(MotionTest, FollowFlooredPositionFollowsInSteps) {
    eng::Object* duck = world.Create("Duck");
    eng::Object* grid = world.Create("Grid");
    auto* floored = grid->AddBehaviour<FollowFlooredPosition>();
    floored->transformToFollow.Bind(duck);
    floored->x = true;
    // x is rounded down to a multiple of 10, so -0.1 gives -10 and not 0. Only x is switched on,
    // so y stays at 0 although the duck is at 7.
    const struct { float x, expected; } cases[] = {{19.9f, 10}, {20, 20}, {-0.1f, -10}};
    for (const auto& c : cases) {
        duck->SetPosition({c.x, 7, 0});
        world.Step();
        EXPECT_FLOAT_EQ(grid->Position().x, c.expected) << c.x;
        EXPECT_FLOAT_EQ(grid->Position().y, 0);
    }
}

TEST_F(MotionTest, BobPausesOffScreenAndPosesWithFlatDepth) {
    eng::Object* reed = world.Create("Reed");
    auto* bob = reed->AddBehaviour<Bob>();
    bob->amount = {0, 1};
    bob->speed = {0, 3};
    bob->scaledTime = true;
    world.Step(30);
    EXPECT_EQ(reed->LocalPosition().z, 0);
    // The pose writes depth too: position z stays 0 and the scale's z ends at 2.
    EXPECT_EQ(reed->LocalScale().z, 2);
    EXPECT_NE(reed->LocalPosition().y, 0);

    MoveCamera({100, 0, 0});
    world.Step(20);  // the next visibility test finds it off screen
    // Visibility is not tested every frame, so the height is only taken after those 20 frames.
    // Taken right after the camera move, it could still change.
    const float frozen = reed->LocalPosition().y;
    world.Step(30);
    EXPECT_EQ(reed->LocalPosition().y, frozen);
    MoveCamera({0, 0, 0});
    // Coming back needs the same wait: 16 frames leave time for the next visibility test and some
    // motion after it.
    world.Step(16);
    EXPECT_NE(reed->LocalPosition().y, frozen);
}

TEST_F(MotionTest, FrameByFrameLoopShowsEachFrameAndFreezesOffScreenInTheOverworld) {
    auto* sprite = AddSprite("Flag", {0, 0, 0});
    auto* anim = sprite->GetObject().AddBehaviour<FrameByFrameAnimation>();
    for (int n = 0; n < 6; ++n) anim->frameSprites.push_back(Square("Frame " + std::to_string(n)));
    anim->fps = 12;
    anim->endAction = FrameByFrameAnimation::EndAction::loop;
    std::vector<std::string> shown;
    for (int f = 0; f < 36; ++f) {
        world.Step();
        // Records an empty name while there is no sprite, so an unset one fails a comparison
        // instead of crashing.
        shown.push_back(sprite->sprite ? sprite->sprite->name : "");
    }
    EXPECT_EQ(shown[0], "Frame 0");
    EXPECT_EQ(shown[5], "Frame 1");  // 1/12 s is five frames
    // Six pictures of five frames each fill 30 frames, so index 29 is the last frame of the first
    // round.
    EXPECT_EQ(shown[29], "Frame 5");
    // The search starts at 10 to skip the first showing of "Frame 0". If it never returns, the
    // result is 36, which is outside the tolerance below.
    const auto again = std::find(shown.begin() + 10, shown.end(), "Frame 0") - shown.begin();
    EXPECT_NEAR(again, 31, 1);  // after half a second it starts again

    anim->overworld = true;
    anim->destroyAfterDelay = true;
    anim->delay = 0.5f;
    MoveCamera({100, 0, 0});
    // Lets the animation notice that it is off screen before its picture is noted.
    world.Step(31);
    const std::string frozen = sprite->sprite->name;
    world.Step(60);
    EXPECT_EQ(sprite->sprite->name, frozen);
    // About 1.5 s have passed against a delay of 0.5 s.
    EXPECT_FALSE(sprite->GetObject().IsDestroyed());  // the countdown stops too

    auto* once = AddSprite("Puff", {0, 0, 0});
    auto* hide = once->GetObject().AddBehaviour<FrameByFrameAnimation>();
    hide->endAction = FrameByFrameAnimation::EndAction::hide;
    world.Step();
    EXPECT_EQ(once->sprite, nullptr);  // no frames: the end action at once
}

TEST_F(MotionTest, FlyAwayAndStarOrbitMoveOnGameTime) {
    eng::Object* leaf = world.Create("Leaf");
    leaf->SetPosition({3, 4, 0});
    auto* fly = leaf->AddBehaviour<FlyAwayFromPoint>();
    fly->speed = 5;
    fly->rotationSpeed = 90;
    world.Step(60);
    // The leaf starts 5 units from the origin in direction (0.6, 0.8). One second at speed 5
    // doubles that distance, which gives (6, 8).
    EXPECT_NEAR(leaf->Position().x, 6, 1e-2);
    EXPECT_NEAR(leaf->Position().y, 8, 1e-2);
    EXPECT_NEAR(leaf->Rotation(), 90, 0.5f);

    eng::Object* star = world.Create("Star");
    auto* orbit = star->AddBehaviour<StarAnimation>();
    orbit->speed = 90;
    world.Step(60);
    // One second at 90 degrees a second is a quarter turn, where x crosses zero and z peaks. A
    // small error in the angle shifts x directly but hardly moves z, hence the looser tolerance on
    // x.
    EXPECT_NEAR(star->LocalPosition().x, 0, 2e-2);
    EXPECT_NEAR(star->LocalPosition().z, 1, 1e-3);
    EXPECT_NEAR(star->LocalScale().x, 0.4f, 1e-3);
}
