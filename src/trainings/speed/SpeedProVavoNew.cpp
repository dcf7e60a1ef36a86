// The Speed Pro duck: the speed ramp, jumps and slides, the stall and "Killer" deaths, the boost,
// the helmet and the shadow.
#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/behaviours/Keepers.h"
#include "core/input/Input2.h"
#include "core/input/MobileControls.h"
#include "core/util/CameraFinder.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Angle.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingGame.h"
#include "trainings/speed/SpeedPro.h"

namespace speedpro {

// Names the three layers and gives debris its own collision row: it meets the ground and other
// debris, and passes through the remaining layers, the duck's included. Without a current physics
// world nothing is set.
void SetUpLayers() {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    if (!world) return;
    world->SetLayerName(kGroundLayer, "Rooftops");
    world->SetLayerName(kDuckLayer, "Runner");
    world->SetLayerName(kDebrisLayer, "Crate Debris");
    for (int other = 0; other < eng::kLayerCount; ++other)
        world->SetLayersCollide(kDebrisLayer, other, other == kGroundLayer || other == kDebrisLayer);
}

// Turns raw input into one frame's jump, slide and release. From stage 1 the screen is split by
// height: a press in the lower third slides and one above it jumps, with keys working alongside.
Controls ReadControls(int stage) {
    Controls c;
    // The first stage has no slide, so an action press anywhere is a jump, and slide and release
    // keep their defaults.
    if (stage <= 0) {
        c.jump = Input2::actionDown();
        return c;
    }
    const eng::Input& in = eng::Input::Get();
    bool pointerJump = Input2::ScreenSegmentVerticalDown(0.33f, 1);
    bool pointerSlide = Input2::ScreenSegmentVerticalDown(0, 0.33f);
    bool keyJump = in.GetKeyDown(eng::Key::Space) || in.GetButtonDown("Fire1") || Input2::upDown();
    c.jump = pointerJump || keyJump;
    c.slide = pointerSlide || Input2::downDown();
    c.release = Input2::actionUp() || Input2::downUp();
    return c;
}

// Blends between the two scales by aspect, from 4:3 (t = 0) to 16:9 (t = 1), then widens with
// speed: the factor is 6.5 at speed 15 and stops at 8.5 from speed 30. There is no lower limit, so
// speed 7.5 gives 5.5.
float CameraSize(float aspect, float speed, float standard, float widescreen) {
    float t = std::clamp((aspect - 1.3333334f) / 0.44444442f, 0.0f, 1.0f);
    float scale = standard + (widescreen - standard) * t;
    return scale * (6.5f + 2 * std::min(1.0f, (speed - 15) / 15));
}

}  // namespace speedpro

void SpeedProVavoNew::Awake() {
    instance = eng::Ref<SpeedProVavoNew>(this);
}

void SpeedProVavoNew::OnDestroy() {
    // Clears the link only while it still points here, so a runner that has registered itself
    // since is not dropped.
    if (instance.Get() == this) instance = {};
}

// Gives null both without a camera and when the camera has no FollowTerrain, so callers test the
// result.
FollowTerrain* SpeedProVavoNew::Camera() const {
    eng::Camera* cam = CameraFinder::GetCamera();
    return cam ? cam->GetObject().Get<FollowTerrain>() : nullptr;
}

KeepRotation* SpeedProVavoNew::Upright() const {
    return GetObject().GetInChildren<KeepRotation>(true);
}

void SpeedProVavoNew::Start() {
    levelCode = TrainingGame::GetLevel();
    rigidbody2D = GetObject().Get<eng::Rigidbody2D>();
    animator = GetObject().GetInChildren<eng::Animator>();
    oldX = GetObject().Position().x;  // the first step measures the duck's own advance
    if (HelmetOn())
        if (KeepRotation* keep = Upright()) keep->SetEnabled(false);
}

// Collects input per frame for FixedUpdate, which does the moving. A jump press is stored in
// jumpButtonPressed until a physics step uses it, so one that falls between two steps is not lost.
void SpeedProVavoNew::Update() {
    if (dead) return;
    speedpro::Controls c = speedpro::ReadControls(levelCode);
    // onGround is the result of the last physics step, so a press made in the air is dropped and
    // not saved for the landing.
    if (c.jump && onGround) jumpButtonPressed = true;
    if (levelCode >= 1) {
        if (c.slide) sliding = true;
        if (c.release) sliding = false;
    }
    if (!shownControls && eng::Time::timeSinceLevelLoad() > 0.2f) {
        shownControls = true;
        if (levelCode >= 1) MobileControls::ShowControls(MobileControls::Type::speedPro);
    }
}

// Writes the helmet over the hat and blanks the hat's lower part and the hair. It repeats this per
// frame, so a sprite set by other code lasts no longer than until the next call.
void SpeedProVavoNew::LateUpdate() {
    if (!HelmetOn() || !vavoGraphics) return;
    VavoGraphics* g = vavoGraphics.Get();
    if (g->hatTop)
        if (auto* r = g->hatTop->Get<eng::SpriteRenderer>()) r->sprite = helmet;
    for (eng::Object* part : {g->hatBottom, g->hair})
        if (part)
            if (auto* r = part->Get<eng::SpriteRenderer>()) r->sprite = nullptr;
}

// Casts straight down to put the shadow on the ground and reports the slope there through
// groundAngle. With no hit, groundAngle is left alone, so the caller must set it beforehand.
void SpeedProVavoNew::PlaceShadow(float& groundAngle) {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    eng::Object* s = shadow.Get();
    if (!world || !s) return;
    eng::Vec2 at = GetObject().Position().xy();
    eng::RaycastHit2D hit = world->Raycast(at, {0, -1}, eng::kUnlimited, eng::QueryFilter(groundLayer));
    if (!hit) {
        s->SetLocalScale({0, 0, 1});
        return;
    }
    float x = hit.point.x + 0.2f;
    if (vavoGraphics && !vavoGraphics->GetObject().Children().empty())
        x = vavoGraphics->GetObject().Children().front()->Position().x + 0.2f;
    s->SetPosition({x, hit.point.y, s->Position().z});
    // Full size up to 3 units above the ground, half at 4, gone from 5.
    float scale = std::clamp((5 - hit.distance) * 0.5f, 0.0f, 1.0f);
    s->SetLocalScale({scale, scale, 1});
    // The normal of flat ground points up at 90 degrees, so subtracting 90 gives 0 for level
    // ground and a positive angle uphill to the right.
    groundAngle = std::atan2(hit.normal.y, hit.normal.x) * eng::kRadToDeg - 90;
    s->SetRotation(groundAngle);
}

// Replaces the vertical speed with jumpPower and keeps the forward one. It uses rigidbody2D
// unchecked, relying on FixedUpdate having returned early when there is none.
void SpeedProVavoNew::Jump() {
    if (vavoGraphics) vavoGraphics->Hurt(0.2f, 0, false);  // a straining face
    onGround = false;
    jumping = true;
    eng::Vec2 v = rigidbody2D->Velocity();
    rigidbody2D->SetVelocity({v.x, jumpPower});
    timeOfLastJump = eng::Time::timeSinceLevelLoad();
    sliding = false;
    // Uses up the stored press; left set, it would start another jump at the next grounded step.
    jumpButtonPressed = false;
}

void SpeedProVavoNew::Turn() {
    eng::Rigidbody2D& rb = *rigidbody2D;
    if (sliding) {
        // Free to tip forward (clockwise, nose down) by up to 110 degrees, never backwards.
        rb.SetFreezeRotation(false);
        float a = eng::WrapAngle360(rb.Rotation());
        // Angles run from 0 to 360, so a forward tip counts down from 360 and 250 means 110
        // degrees forward. A body at 200 is put back to 250 and one at 30 back to 0, while 300 is
        // left to turn freely.
        if (a > 90 && a < 250) {
            GetObject().SetRotation(250);
            rb.SetAngularVelocity(0);
        } else if (a > 0 && a < 90) {
            GetObject().SetRotation(0);
            rb.SetAngularVelocity(0);
        }
        return;
    }
    rb.SetFreezeRotation(true);
    float a = eng::WrapAngle180(rb.Rotation());
    // Covers a quarter of the remaining angle per step, the short way round: from 20 towards 0 it
    // goes to 15, then 11.25.
    GetObject().SetRotation(a + eng::WrapAngle180(standingRotation - a) * 0.25f);
}

// One physics step. Speed grows first because the XP, jump power, gravity, camera and run velocity
// below derive from it. The ground is probed before the jump and the turn, which depend on it, and
// the advance since the last step is measured at the end for FatalContact.
void SpeedProVavoNew::FixedUpdate() {
    if (dead || !rigidbody2D) return;
    const int stage = std::clamp(levelCode, 0, 4);
    const float dt = eng::Time::deltaTime();

    // Adds 1 to the speed per 5 seconds. XP is paid per step in proportion to it, with a
    // multiplier of 1 where the list is too short for the stage.
    speed += dt / 5;
    float multiplier = stage < static_cast<int>(xpMultipliers.size()) ? xpMultipliers[stage] : 1;
    TrainingGame::AddXP(speed * multiplier);
    // Jump power and gravity grow together with speed: at 15 the jump starts at 20 under a gravity
    // scale of 5, and the camera looks 10 ahead.
    jumpPower = 12.5f + 0.5f * speed;
    rigidbody2D->SetGravityScale(speed / 15 * 5);
    if (FollowTerrain* follow = Camera()) follow->offset.x = speed / 15 * 10;
    if (eng::Camera* cam = CameraFinder::GetCamera())
        cam->orthographicSize =
            speedpro::CameraSize(cam->Aspect(), speed, cameraScaleStandard, cameraScaleWidescreen);

    if (animator) {
        animator->SetBool("Jumping", jumping);
        animator->SetBool("Sliding", sliding);
    }
    if (vavoGraphics) vavoGraphics->animationSpeed = speed / 10;

    float stride = animator ? animator->NormalizedTime() : 0;
    // The whole part of the stride counts finished animation cycles, so 3.25 reads the curve at
    // 0.25 and the push repeats with the steps.
    float f = runVelocityCurve.Evaluate(stride - std::floor(stride));
    // There are no footsteps in a jump or slide, so a flat factor replaces the curve.
    if (jumping || sliding) f = 0.8f;
    rigidbody2D->SetVelocity({f * speed, rigidbody2D->Velocity().y});

    float groundAngle = 0;
    PlaceShadow(groundAngle);

    eng::Vec2 at = GetObject().Position().xy();
    onGround = false;
    if (eng::PhysicsWorld* world = eng::PhysicsWorld::Current()) {
        eng::QueryFilter ground(groundLayer);
        // Both lines start 1 above the duck's position and end at the same point 1.1 below it. The
        // second starts half a unit ahead, which also catches ground just in front.
        eng::Vec2 to = at - eng::Vec2{0, 1.1f};
        onGround = world->Linecast(at + eng::Vec2{0, 1}, to, ground) ||
                   world->Linecast(at + eng::Vec2{0.5f, 1}, to, ground);
    }
    if (onGround) {
        // Right after take-off the lines still reach the ground, so jumping is kept for 0.2
        // seconds; otherwise the flag would drop in the next step.
        if (eng::Time::timeSinceLevelLoad() - timeOfLastJump > 0.2f) jumping = false;
        if (jumpButtonPressed) Jump();
    }
    standingRotation = onGround ? groundAngle : 0;
    Turn();

    float x = GetObject().Position().x;
    // Halves the old value together with the new advance, which makes a stall show over several
    // steps: from 0.2 a blocked duck goes to 0.1, 0.05 and 0.025, and the third is below
    // FatalContact's limit.
    smoothVelocity = (smoothVelocity + (x - oldX)) * 0.5f;
    oldX = x;
}

// A contact kills for either of two reasons: the duck has nearly stopped advancing, or the object
// is tagged "Killer". Other contacts, such as running on the roof, are ignored.
void SpeedProVavoNew::FatalContact(const eng::Collision2D& c) {
    if (dead) return;
    bool killer = c.otherObject && c.otherObject->tag == "Killer";
    if (!(smoothVelocity < 0.05f || killer)) return;
    // From stage 2 a sliding duck survives a crate, even when the contact would otherwise have
    // been fatal.
    if (c.otherObject && c.otherObject->Get<SpeedProCrateDestroy>() && sliding && levelCode >= 2) {
        Input2::Vibrate(Input2::VibrationType::medium);
        return;
    }
    Die(c);
}

void SpeedProVavoNew::Die(const eng::Collision2D& c) {
    eng::Vec3 at = GetObject().Position();
    SFX::Play("Hit " + std::to_string(eng::GlobalRandom().Range(2, 6)), at, true, 1, 1);
    // Once this is set, Update, FixedUpdate and FatalContact return at once, so the knock-back
    // below is not overwritten and a second contact cannot end the run again.
    dead = true;
    rigidbody2D->SetFreezeRotation(false);
    TrainingGame::EndGameInSeconds(1);
    if (vavoGraphics) vavoGraphics->Hurt(99, 1, false);
    // Thrown back at 30 percent of the run speed: 20 becomes -6.
    rigidbody2D->SetVelocity({-0.3f * speed, rigidbody2D->Velocity().y});
    if (animator) animator->SetBool("Sliding", true);
    if (FollowTerrain* follow = Camera()) follow->offset = {0, 0, -10};
    if (KeepRotation* keep = Upright()) keep->SetEnabled(false);
    // A collision may carry no contact points; the stars then appear at the duck itself.
    eng::Vec2 hit = c.contacts.empty() ? at.xy() : c.AveragePoint();
    if (!stars.empty()) eng::Templates::Instantiate(stars, eng::Vec3{hit.x, hit.y, 0});
    Input2::Vibrate(Input2::VibrationType::veryStrong);
    if (eng::Object* s = shadow.Get()) s->SetActive(false);
}

void SpeedProVavoNew::Boost() {
    StartRoutine(BoostRoutine());
}

// Scales speed along boostCurve for 5 seconds and then restores it. A call during a running boost
// starts no second one: it sets the shared boostTime back to 0.1 and ends, leaving the first
// routine about 4.5 seconds more.
eng::Routine SpeedProVavoNew::BoostRoutine() {
    if (boosting) {
        boostTime = 0.1f;
        co_return;
    }
    boosting = true;
    // Speed is rebuilt from this value per frame, so what FixedUpdate adds during the boost does
    // not last, and the run continues at the speed it had before.
    const float base = speed;
    boostTime = 0;
    while (boostTime < 1) {
        speed = base + base * boostCurve.Evaluate(boostTime);
        boostTime += eng::Time::deltaTime() / 5;
        co_await eng::NextFrame();
    }
    speed = base;
    boosting = false;
}

ENG_SCENE_STATE_RESET("Speed Pro", "Speed Pro run", [] {
    SpeedProVavoNew::instance = {};
    SpeedProVavoNew::levelCode = 0;
});

ENG_REGISTER(SpeedProVavoNew, void, [](eng::TypeBuilder<SpeedProVavoNew>& t) {
    t.Field("speed", &SpeedProVavoNew::speed)
        .Field("runVelocityCurve", &SpeedProVavoNew::runVelocityCurve)
        .Field("groundLayer", &SpeedProVavoNew::groundLayer)
        .Field("shadow", &SpeedProVavoNew::shadow)
        .Field("stars", &SpeedProVavoNew::stars)
        .Field("boostCurve", &SpeedProVavoNew::boostCurve)
        .Field("cameraScaleStandard", &SpeedProVavoNew::cameraScaleStandard)
        .Field("cameraScaleWidescreen", &SpeedProVavoNew::cameraScaleWidescreen)
        .Field("xpMultipliers", &SpeedProVavoNew::xpMultipliers)
        .Method("Boost", &SpeedProVavoNew::Boost);
})
