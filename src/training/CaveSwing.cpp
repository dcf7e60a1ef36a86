/*
 * Drives the duck through a cave as a chain of states: running, jumping at a jump point, swinging
 * on a rope, falling after the release, landing, and running again. Contacts start the jump, the
 * landing and the restart, and Jump hands on to Swing; Jump, Swing and Land stop once they find
 * the state changed. Update applies what follows from the state: run speed, animation, rope and
 * camera. currentLevel picks the rope in use and advances at each landing.
 */
#include <algorithm>
#include <cmath>

#include "core/audio/Music.h"
#include "core/behaviours/SpriteShapes.h"
#include "core/input/Input2.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Smooth.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "profile/Transition.h"
#include "training/CaveSwingVavo.h"

namespace {
constexpr float kCaveDegrees = 57.29578f;

float CaveAngleOf(eng::Vec2 v) {
    return std::atan2(v.y, v.x) * kCaveDegrees;
}
}  // namespace

eng::Rigidbody2D* CaveSwingVavo::Body() const {
    return GetObject().Get<eng::Rigidbody2D>();
}

// Gives the duck's speed at the release from its last two positions. d is the frame's length in
// 60ths of a second, which makes the result independent of the frame rate: 0.1 moved in one 60th
// gives 0.1 * 40 / 1 = 4, and 0.2 in two gives 0.2 * 40 / 2 = 4. Above kMaxRelease the direction
// is kept and the length cut.
eng::Vec2 CaveSwingVavo::ReleaseVelocity(eng::Vec2 current, eng::Vec2 previous, float d) {
    // A frame of no length has no speed to give (a press while the game stands still).
    if (!(d > 0)) return {};
    eng::Vec2 v = (current - previous) * 40.0f / d;
    if (v.Length() > kMaxRelease) v = v.Normalized() * kMaxRelease;
    return v;
}

void CaveSwingVavo::Start() {
    Music::CrossFade("Mini Game", 1);
    // The cave has no start panel: the run begins at once, whatever the last scene left.
    eng::Time::SetTimeScale(1);
    eng::Camera* cam = eng::Camera::Main();
    // Screens narrower than 5:3, such as 4:3, get a view size of 6 and a camera set 0.9 lower.
    if (cam && cam->Aspect() < 1.6666666f) {
        cam->orthographicSize = 6;
        cameraOffsetY = -0.9f;
    }
}

void CaveSwingVavo::Update() {
    eng::Rigidbody2D* body = Body();
    if (state == State::running && body) {
        GetObject().SetRotation(0);
        body->SetBodyType(eng::BodyType::Dynamic);
        // Only the horizontal speed is forced; the vertical one is kept so that gravity still
        // works.
        body->SetVelocity({kRunSpeed, body->Velocity().y});
    }
    if (VavoGraphics* g = graphics.Get())
        g->currentAnimation = state == State::running ? VavoGraphics::AnimationName::runningSide
                                                      : VavoGraphics::AnimationName::standingSide;
    if (eng::Object* r = rope.Get()) r->SetActive(state == State::swinging);
    if (currentLevel < static_cast<int>(levels.size())) {
        const Level& level = levels[currentLevel];
        if (eng::Object* r = rope.Get())
            if (auto* stretch = r->Get<StretchBetweenPoints>())
                stretch->pointB.transform.Bind(level.anchorPoint.Get());
        eng::Camera* cam = eng::Camera::Main();
        eng::Object* point = level.cameraPoint.Get();
        if (cam && point) {
            eng::Object& camObject = cam->GetObject();
            const eng::Vec3 target = point->Position() + eng::Vec3{0, cameraOffsetY, -10};
            camObject.SetPosition(
                eng::SmoothDamp(camObject.Position(), target, camVelocity, 0.5f, eng::Time::deltaTime()));
        }
    }
    if (GetObject().Position().x > kWinX && !won) {
        won = true;
        Transition::ToScene("Overworld", Transition::Type::slider, 4);
    }
}

void CaveSwingVavo::OnTriggerBegin(const eng::Collision2D& trigger) {
    eng::Object* other = trigger.otherObject;
    if (!other) return;
    // Counts only while running. The state changes at once, so a second contact cannot start
    // another jump.
    if (other->tag == "JumpPoint" && state == State::running) {
        state = State::jumping;
        StartRoutine(Jump());
    } else if (other->tag == "Killer") {
        // Once the cave is won the duck is on its way out: a late knock must not take the win away.
        if (won || restarting_) return;
        eng::ShakeCamera({0.3f, 0.3f, 0.3f}, 0.3f);
        Input2::Vibrate(Input2::VibrationType::veryStrong);
        // Set before the wait in RestartLvel, so further knocks do not ask for a second restart.
        restarting_ = true;
        StartRoutine(RestartLvel());
    }
}

void CaveSwingVavo::OnCollisionBegin(const eng::Collision2D& collision) {
    if (collision.otherObject && collision.otherObject->tag == "Killer") {
        OnTriggerBegin(collision);
        return;
    }
    if (state != State::falling) return;
    auto* physics = eng::PhysicsWorld::Current();
    eng::Rigidbody2D* body = Body();
    if (!physics || !body) return;
    const eng::Vec2 at = GetObject().Position().xy();
    eng::QueryFilter filter;
    filter.triggers = false;
    filter.Ignore(body);
    // Looks from just above the duck's position to 1 below it, so a touch at the side or overhead
    // with no floor beneath does not count as landing. The duck's own body and triggers are left
    // out.
    if (!physics->Linecast(at + eng::Vec2{0.1f, 0.1f}, at + eng::Vec2{0, -1}, filter)) return;
    body->SetVelocity({});
    eng::ShakeCamera({0.2f, 0.2f, 0.2f}, 0.2f);
    Input2::Vibrate(Input2::VibrationType::medium);
    state = State::landing;
    StartRoutine(Land());
    eng::Log::Info("STOP");
}

eng::Routine CaveSwingVavo::Jump() {
    eng::Ref<CaveSwingVavo> self(this);
    if (currentLevel >= static_cast<int>(levels.size())) {
        state = State::running;
        co_return;
    }
    eng::Object* swingPoint = levels[currentLevel].swingPoint.Get();
    eng::Object* anchor = levels[currentLevel].anchorPoint.Get();
    if (!swingPoint || !anchor) {
        state = State::running;
        co_return;
    }
    // The routine places the duck itself, so physics must not move it meanwhile. The release in
    // Swing makes the body dynamic again, as does Update when running.
    if (eng::Rigidbody2D* body = Body()) body->SetBodyType(eng::BodyType::Kinematic);
    float t = 0;
    const eng::Vec3 start = GetObject().Position();
    const float a = CaveAngleOf((anchor->Position() - swingPoint->Position()).xy());
    while (t < 1) {
        eng::Vec3 p = start + (swingPoint->Position() - start) * t;
        p.y += jumpCurve.Evaluate(t) * 0.8f;
        GetObject().SetPosition(p);
        // At this rate the jump lasts 1 / 1.5, about 0.67 s.
        t += eng::Time::deltaTime() * 1.5f;
        // Tips the duck to about -a by the end, the angle at which Swing begins.
        GetObject().SetRotation(-(a * t));
        co_await eng::NextFrame{};
        if (!self.Get() || state != State::jumping) co_return;
    }
    GetObject().SetPosition(anchor->Position());
    state = State::swinging;
    StartRoutine(Swing());
}

eng::Routine CaveSwingVavo::Swing() {
    eng::Ref<CaveSwingVavo> self(this);
    eng::Object* swingPoint = levels[currentLevel].swingPoint.Get();
    eng::Object* anchor = levels[currentLevel].anchorPoint.Get();
    if (!swingPoint || !anchor) co_return;
    const eng::Vec2 centre = anchor->Position().xy();
    const float a = CaveAngleOf(centre - swingPoint->Position().xy());
    const float r = (swingPoint->Position().xy() - centre).Length();
    // Starting at pi makes the cosine -1, so the tilt begins at -a, where the jump left it.
    float p = 3.1415927f;
    eng::Vec2 previous = GetObject().Position().xy();
    while (state == State::swinging) {
        // While the game stands still (paused) the swing waits too, and so does the release: a
        // frame of no length would give the duck an endless speed.
        if (eng::Time::timeScale() < 0.5f) {
            co_await eng::NextFrame{};
            if (!self.Get()) co_return;
            continue;
        }
        const float s = a * std::cos(p);
        // 270 degrees points straight down from the anchor. The 1.1 swings the duck a little wider
        // than it tilts: with a = 45, the start is 270 - 49.5 = 220.5 degrees.
        const float rad = (270 + 1.1f * s) / kCaveDegrees;
        GetObject().SetPosition(eng::Vec3{centre + eng::Vec2{std::cos(rad), std::sin(rad)} * r, 0});
        GetObject().SetRotation(s);
        p += 2 * eng::Time::deltaTime();
        if (Input2::actionDown() && p > kFirstRelease) {
            state = State::falling;
            const float d = eng::Time::deltaTime() * 60;
            const eng::Vec2 current = GetObject().Position().xy();
            // The wait moves the change of the body to a physics step. Both positions and d were
            // taken before it, so they describe the same frame.
            co_await eng::WaitFixedStep{};
            if (!self.Get()) co_return;
            if (eng::Rigidbody2D* body = Body()) {
                body->SetBodyType(eng::BodyType::Dynamic);
                body->SetVelocity(ReleaseVelocity(current, previous, d));
            }
            co_return;
        }
        previous = GetObject().Position().xy();
        co_await eng::NextFrame{};
        if (!self.Get()) co_return;
    }
}

eng::Routine CaveSwingVavo::Land() {
    eng::Ref<CaveSwingVavo> self(this);
    state = State::landing;
    const float s0 = FixAngle(GetObject().Rotation());
    // Advancing here turns the camera and the rope to the next level while the duck is still
    // straightening up.
    currentLevel += 1;
    float u = 0;
    while (u < 1) {
        // Fades the tilt to 0 in 1 / 5 = 0.2 s: from 30 degrees, u = 0.5 gives 15.
        GetObject().SetRotation(s0 * (1 - u));
        u += eng::Time::deltaTime() * 5;
        co_await eng::NextFrame{};
        if (!self.Get() || state != State::landing) co_return;
    }
    state = State::running;
}

eng::Routine CaveSwingVavo::RestartLvel() {
    eng::Ref<CaveSwingVavo> self(this);
    co_await eng::WaitSeconds(0.3f);
    // The duck may cross the winning line during the wait; then the win stands and the cave is not
    // reloaded.
    if (!self.Get() || won) co_return;
    Transition::ToScene(GetEngine().ActiveSceneName(), Transition::Type::slider, 4);
}

ENG_REGISTER(CaveSwingVavo, void, [](eng::TypeBuilder<CaveSwingVavo>& t) {
    t.Field("currentLevel", &CaveSwingVavo::currentLevel)
        .Field("rope", &CaveSwingVavo::rope)
        .Field("cameraOffsetY", &CaveSwingVavo::cameraOffsetY)
        .Field("jumpCurve", &CaveSwingVavo::jumpCurve);
})
