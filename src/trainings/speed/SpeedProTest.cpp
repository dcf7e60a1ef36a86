// The oldest Speed Pro runner and its camera: a steady speed ramp, slides that last a frame and end
// in a tumble, XP by distance, and a crash on obstacles ahead or far behind the camera.
#include <algorithm>
#include <cmath>

#include "core/input/Input2.h"
#include "engine/anim/Animator.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Angle.h"
#include "engine/math/Smooth.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "looks/VavoGraphics.h"
#include "training/Ragdoll.h"
#include "training/TrainingGame.h"
#include "trainings/speed/SpeedProOlder.h"

namespace speedpro_older {

// Returns the slope under the body in degrees, 0 for level. It is also 0 when there is no physics
// world or nothing lies within reach, so a runner in the air is treated as if over flat ground.
float SlopeAngle(const eng::Object& body, eng::LayerMask mask, bool anyLayer) {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    if (!world) return 0;
    eng::Vec2 at = body.Position().xy();
    eng::QueryFilter filter = anyLayer ? eng::QueryFilter() : eng::QueryFilter(mask);
    // The runner's own body is no slope.
    if (auto* rb = body.Get<eng::Rigidbody2D>()) filter.Ignore(rb);
    eng::RaycastHit2D hit = world->Linecast(at + eng::Vec2{0, 0.25f}, at - eng::Vec2{0, 1}, filter);
    if (!hit) return 0;
    // The normal of level ground points to 90 degrees, which gives 0. A roof rising to the right
    // by 30 has its normal at 120 and gives 30.
    return std::atan2(hit.normal.y, hit.normal.x) * eng::kRadToDeg - 90;
}

// Keeps only the fraction of the animation time, so the curve repeats with each stride: 3.4 is
// read at 0.4. Without an animator the curve is read at its start.
float RunCurveAt(const eng::AnimationCurve& curve, const eng::Object& body) {
    auto* animator = body.GetInChildren<eng::Animator>();
    float t = animator ? animator->NormalizedTime() : 0;
    return curve.Evaluate(t - std::floor(t));
}

}  // namespace speedpro_older

// Called first in Start by both older runners. It finds the body and graphics that Update relies
// on, and clears the shared statics so that nothing carries over from an earlier run.
void SpeedProOlderBase::FirstFrame() {
    body_ = GetObject().Get<eng::Rigidbody2D>();
    graphics_ = GetObject().GetInChildren<VavoGraphics>();
    levelCode = TrainingGame::GetLevel();
    runningTime = 0;
    fallTimer = 0;
    canDestroyCrate = false;
}

void SpeedProOlderBase::Show(int clip) {
    if (graphics_) graphics_->currentAnimation = static_cast<VavoGraphics::AnimationName>(clip);
}

// Measures the slope and decides whether the running clip may be shown. While getting up, the clip
// waits until the body is within 5 degrees of the slope: at -12 on a level roof nothing changes,
// at -4 getting up is over. SpeedProVavo steers by the returned slope; SpeedProTest uses only the
// effect on clip and flag.
float SpeedProOlderBase::GroundStep(float currentAngle, bool& gettingUp, eng::LayerMask mask, bool anyLayer) {
    float angle = speedpro_older::SlopeAngle(GetObject(), mask, anyLayer);
    bool close = std::fabs(angle - currentAngle) <= 5;
    if (close) gettingUp = false;
    if (close || !gettingUp) Show(static_cast<int>(VavoGraphics::AnimationName::runningSide));
    return angle;
}

void SpeedProTest::Start() {
    FirstFrame();
    instance = eng::Ref<SpeedProTest>(this);
    if (body_) body_->SetVelocity({10, 0});
    // Update builds each new speed on oldVel, so it must start equal to the body's velocity; from
    // zero the run would begin almost at a standstill.
    oldVel = {10, 0};
    cameraFastFollow = false;
    dead = false;
    startRunning = true;
    // The amount is added once per Update, on top of the last speed.
    speedIncrease = levelCode <= 1 ? 0.003f : 0.001f;
}

void SpeedProTest::GetUp() {
    gettingUp = true;
    startRunning = true;
    if (graphics_) graphics_->currentAnimation = VavoGraphics::AnimationName::runningSide;
    // Keeps the signed angle, so 350 is stored as -10 and GroundStep can compare it with a slope
    // near 0.
    currentAngle = eng::WrapAngle180(GetObject().Rotation());
    body_->SetFreezeRotation(true);
}

void SpeedProTest::Update() {
    // Stands still while time is nearly stopped and after a crash. The check for a body also
    // covers GetUp and Kill, which use body_ without asking when called from here.
    if (eng::Time::timeScale() < 0.5f || dead || !body_) return;
    const float dt = eng::Time::deltaTime();
    runningTime += dt;
    eng::Vec2 v = body_->Velocity();
    if (graphics_) graphics_->animationSpeed = v.x / 30 + 1;
    const eng::Vec3 at = GetObject().Position();
    if (eng::Object* face = faceME.Get()) face->SetPosition(at + eng::Vec3{20, 0, 0});
    if (startRunning) GroundStep(currentAngle, gettingUp, groundLayers);

    if (sliding) {
        // The ceiling for a slide is taken once, from the speed it begins with: entering at 12
        // from stage 2 on allows 15, before that 12.1.
        if (!slideMaxSpeedBool) {
            slideMaxSpeed = v.x + (levelCode >= 2 ? 3 : 0.1f);
            slideMaxSpeedBool = true;
        }
        v.x = std::min(v.x, slideMaxSpeed);
        // A slide does not lose speed either: if the body has become slower than in the last
        // frame, the old speed is restored with the usual increase.
        if (v.x < oldVel.x) v.x = oldVel.x + speedIncrease;
    } else {
        // On the first frame after a slide the speed carried on is held to that ceiling, and the
        // flag is cleared so the next slide sets its own.
        if (slideMaxSpeedBool) {
            oldVel.x = std::min(oldVel.x, slideMaxSpeed);
            slideMaxSpeedBool = false;
        }
        // Rebuilt from the last frame's speed rather than the current one, so friction does not
        // eat into the ramp.
        v.x = oldVel.x + speedIncrease;
    }
    body_->SetVelocity(v);

    // Anything ahead named as an obstacle is a crash.
    if (eng::PhysicsWorld* world = eng::PhysicsWorld::Current()) {
        eng::QueryFilter filter;
        // Without this the line, which starts inside the runner, could hit the runner's own
        // collider.
        filter.Ignore(body_);
        eng::Vec2 from = at.xy() + eng::Vec2{0, 0.25f}, to = at.xy() + eng::Vec2{1, 0.8f};
        // While down is held the check follows the sliding hit box instead of looking 1 ahead and
        // 0.8 up.
        if (Input2::down() && hitBoxSliding.Get()) from = at.xy(), to = hitBoxSliding.Get()->Position().xy();
        eng::RaycastHit2D hit = world->Linecast(from, to, filter);
        if (hit && hit.collider) {
            const std::string& name = hit.collider->GetObject().name;
            // Spikes, signs and pits have "Running" in their names and crates are called "Crate",
            // so all four match; a roof without those words is ignored.
            if (name.find("Running") != std::string::npos || name.find("Crate") != std::string::npos) {
                Kill();
                // Leaves at once, since the steps below would overwrite the velocity and gravity
                // Kill has just set.
                return;
            }
        }
    }

    const bool up = Input2::up(), down = Input2::down();
    if (up && hitGround && !down) {
        // Jumps grow with speed, as gravity does further down: at 12 forward the upward speed is
        // 16 and the gravity scale 4.
        body_->SetVelocity({body_->Velocity().x, 10 + 0.5f * body_->Velocity().x});
        hitGround = false;
        // This clip also works as a flag: from stage 1 on, standingSide is what makes tumbling
        // true below, so jumps and slides both lead there. Showing another clip here would skip
        // the tumble.
        if (graphics_) graphics_->currentAnimation = VavoGraphics::AnimationName::standingSide;
        startRunning = false;
    }
    if (Input2::downDown()) {
        if (levelCode >= 3) canDestroyCrate = true;
        if (hitGround && !up && levelCode >= 1) {
            if (graphics_) graphics_->currentAnimation = VavoGraphics::AnimationName::standingSide;
            startRunning = false;
            sliding = true;
        }
    } else {
        sliding = false;
        canDestroyCrate = false;
    }
    const bool tumbling = levelCode >= 1 && graphics_ &&
                          graphics_->currentAnimation == VavoGraphics::AnimationName::standingSide;
    if (!sliding) {
        // From stage 1 a tumbling duck gets up only once down is let go (below).
        if (hitGround && !tumbling) startRunning = true;
        float a = eng::WrapAngle180(GetObject().Rotation());
        // Turns the body back towards upright by a share of the angle: at 60 frames a second 30
        // degrees become 24. The cap at 1 keeps a long frame from swinging it past upright.
        GetObject().SetRotation(a * (1 - std::min(1.0f, 12 * dt)));
    }
    if (tumbling) {
        // A tumble: free to turn, spun clockwise while tipped past three quarters of a turn.
        body_->SetFreezeRotation(false);
        float a = eng::WrapAngle360(GetObject().Rotation());
        body_->SetAngularVelocity(a > 270 ? -225 : 0);
        fallTimer -= dt;
        if (!Input2::down() && hitGround) GetUp();
    }

    const float vx = body_->Velocity().x;
    // Gravity follows the forward speed. The guard keeps a runner that has stopped or goes
    // backwards from getting none or being pulled upwards.
    if (vx > 0) body_->SetGravityScale(vx / 3);
    if (eng::Object* cam = theCamera.Get(); cam && cam->Position().x > GetObject().Position().x + 10) {
        Kill();
        return;
    }
    const float x = GetObject().Position().x;
    // distanceTravelled holds the place of the last reward. At stage 2 the next one comes after
    // more than 22 units and is worth 7 XP.
    if (x > distanceTravelled + 20 + static_cast<float>(levelCode)) {
        TrainingGame::AddXP(static_cast<float>(levelCode + 5));
        distanceTravelled = x;
    }
    // Has to come last: the next frame's speed is built on this value.
    oldVel = body_->Velocity();
}

// Runs once per run; the dead flag also stops Update, so the velocity and gravity set here are
// left to play out.
void SpeedProTest::Kill() {
    if (dead) return;
    if (graphics_) {
        graphics_->currentAnimation = VavoGraphics::AnimationName::standingSide;
        graphics_->Hurt(99, 0, false);
    }
    dead = true;
    TrainingGame::EndGameInSeconds(1.5f);
    eng::Vec2 v = body_->Velocity();
    // Throws the duck back at half its speed, 12 becoming -6. The absolute value makes it go left
    // even if it was already moving that way.
    body_->SetVelocity({-std::fabs(v.x) * 0.5f, v.y});
    if (auto* ragdoll = GetObject().GetInChildren<Ragdoll>(true)) ragdoll->RagDoll(100);
    body_->SetGravityScale(3);
    if (!stars.empty()) eng::Templates::Instantiate(stars, GetObject().Position());
    if (auto* shake = eng::CameraShake::Find(GetEngine())) shake->Shake({0.15f, 0.15f, 0.15f}, 0.075f);
    // SpeedProCamera::FixedUpdate reads this flag and closes in on the fallen duck; Start clears
    // it for the next run.
    cameraFastFollow = true;
}

void SpeedProCamera::FixedUpdate() {
    eng::Object* duck = vavo.Get();
    auto* cam = GetObject().Get<eng::Camera>();
    if (!duck || !cam) return;
    auto* rb = duck->Get<eng::Rigidbody2D>();
    eng::Vec2 v = rb ? rb->Velocity() : eng::Vec2{};
    // The zoom works from the mean of the last ten speeds, so one jolt in the velocity hardly
    // moves it.
    speeds.push_back(std::fabs(v.x));
    if (speeds.size() > 10) speeds.pop_front();
    float mean = 0;
    for (float s : speeds) mean += s;
    mean /= static_cast<float>(speeds.size());
    const float a = mean / 5 + 5.4f;
    // Covers an eighth of the gap per physics step. A mean speed of 15 aims at size 8.4, and the
    // target below then lies a further 6 ahead, so a faster duck sees more of the roof to come.
    cam->orthographicSize += (a - cam->orthographicSize) / 8;
    eng::Vec3 target = duck->Position() + eng::Vec3{followDistanceX, 0, -10} +
                       eng::Vec3{2 * (a - 5.4f), 0, 0} + eng::Vec3{0, v.y / 4, 0};
    GetObject().SetPosition(
        eng::SmoothDamp(GetObject().Position(), target, velocity, followStrength, eng::Time::deltaTime()));
    // After a crash the camera follows with a short delay and nearly centred. The values stay
    // changed on this camera.
    if (SpeedProTest::cameraFastFollow) {
        followStrength = 0.2f;
        followDistanceX = 0.5f;
    }
}

// Each runner sets these anew on its first frame; this puts them back for a fresh program or a test.
ENG_STATE_RESET(program, "Older Speed Pro runners", [] {
    SpeedProOlderBase::levelCode = 0;
    SpeedProOlderBase::runningTime = 0;
    SpeedProOlderBase::fallTimer = 0;
    SpeedProOlderBase::canDestroyCrate = false;
    SpeedProTest::instance = {};
    SpeedProTest::cameraFastFollow = false;
    SpeedProVavo::instance = {};
    SpeedProVavo::state = SpeedProVavo::State::running;
    SpeedProVavo2::instance = {};
    SpeedProVavo2::state = SpeedProVavo2::State::running;
});

ENG_REGISTER(SpeedProTest, void, [](eng::TypeBuilder<SpeedProTest>& t) {
    t.Field("theCamera", &SpeedProTest::theCamera)
        .Field("hitBoxSliding", &SpeedProTest::hitBoxSliding)
        .Field("faceME", &SpeedProTest::faceME)
        .Field("head", &SpeedProTest::head)
        .Field("stars", &SpeedProTest::stars)
        .Field("groundLayers", &SpeedProTest::groundLayers);
})
ENG_REGISTER(SpeedProCamera, void, [](eng::TypeBuilder<SpeedProCamera>& t) {
    t.Field("vavo", &SpeedProCamera::vavo)
        .Field("followStrength", &SpeedProCamera::followStrength)
        .Field("followDistanceX", &SpeedProCamera::followDistanceX);
})
