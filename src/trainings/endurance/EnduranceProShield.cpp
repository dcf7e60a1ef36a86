// The player's shield and the course's follow camera.
#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/math/Angle.h"
#include "engine/math/Random.h"
#include "engine/math/Smooth.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "training/TrainingGame.h"
#include "trainings/endurance/EndurancePro.h"

// The shield starts 5 units above the duck, or stays where it was placed if there is none.
void ShieldMouseMotion::Start() {
    if (EnduranceProVavo* duck = EnduranceProVavo::instance.Get()) {
        eng::Vec3 d = duck->GetObject().Position();
        GetObject().SetPosition({d.x, d.y + 5, 0});
    }
}

void ShieldMouseMotion::Update() {
    eng::Object& o = GetObject();
    eng::Camera* cam = CameraFinder::GetCamera();
    const eng::Input& in = eng::Input::Get();
    eng::Vec3 p = o.Position();
    const float dt = eng::Time::deltaTime();
    eng::Vec2 camMove;
    if (cam) {
        eng::Vec3 c = cam->GetObject().Position();
        // Camera speed needs an earlier position and a nonzero time step, so the first frame and a
        // paused one give zero. A move of 0.1 in 0.02 seconds gives 5 units per second.
        if (hasCameraAt_ && dt > 0) camMove = eng::Vec2{c.x - cameraAt_.x, c.y - cameraAt_.y} * (1 / dt);
        cameraAt_ = c;
        hasCameraAt_ = true;
        eng::Vec3 m = ExtensionMethods::GetWorldMousePosition(*cam);
        if (in.GetMouseButtonDown(0)) {
            // The gap between pointer and shield is kept for the whole drag, so the shield doesn't
            // jump to the pointer. Pressing at (5, 3) with the shield at (2, 3) stores (3, 0);
            // dragging to (6, 3) then asks for (3, 3).
            mouseOffset = eng::Vec2{m.x, m.y} - eng::Vec2{p.x, p.y};
            steeredByStick = false;
        }
        if (in.GetMouseButton(0)) {
            mousePos = eng::Vec2{m.x, m.y} - mouseOffset;
            // The speed grows with the distance left, so the shield slows as it nears the wanted
            // place.
            shieldVel = (mousePos - eng::Vec2{p.x, p.y}) * kPull;
        } else {
            // Without a pointer the stick, the d-pad or the arrow keys push it. Once steered so, it
            // keeps its place in the view as the camera moves; a pointer's shield stops dead.
            eng::Vec2 stick = Input2::vector();
            // A diagonal of (1, 1) has length 1.41 and would move the shield faster than a
            // straight push; shorter pushes keep their strength.
            if (stick.Length() > 1) stick = stick.Normalized();
            if (stick.Length() > 0.1f) steeredByStick = true;
            shieldVel = stick * kStickSpeed + (steeredByStick ? camMove : eng::Vec2{});
        }
    }
    if (auto* rb = o.Get<eng::Rigidbody2D>()) rb->SetVelocity(shieldVel);
    if (eng::Object* duck = vavo.Get()) {
        eng::Vec3 d = duck->Position();
        // The angle runs from a point 1 unit above the duck's position to the shield, 90 when the
        // shield is straight above. Its right side therefore faces away from the duck, which
        // OnCollisionBegin relies on.
        o.SetRotation(std::atan2(p.y - (d.y + 1), p.x - d.x) * eng::kRadToDeg);
    }
    if (cam) {
        // The view's lower left and upper right corners bound the shield; the huge z limits leave
        // its depth alone.
        eng::Vec3 a = cam->ViewportToWorldPoint({0, 0, 0}), b = cam->ViewportToWorldPoint({1, 1, 0});
        ExtensionMethods::ClampPosition(o, a.x, b.x, a.y, b.y, -1e30f, 1e30f);
    }
}

void ShieldMouseMotion::OnCollisionBegin(const eng::Collision2D& c) {
    eng::Object& o = GetObject();
    if (!c.otherObject || c.otherObject->layer != endurancepro::kBallLayer) {
        // Right() points away from the duck, so this nudges the shield 0.2 units towards it. Balls
        // skip the nudge.
        eng::Vec2 back = o.Right() * -0.2f;
        o.SetPosition(o.Position() + eng::Vec3{back.x, back.y, 0});
    }
    Input2::Vibrate(Input2::VibrationType::small);
    endurancepro::Shake(0.1f, 0.1f);
    // Loudness follows impact speed: 50 gives 0.5, and 100 or more gives full volume.
    float volume = std::clamp(c.relativeVelocity.Length() / 100, 0.0f, 1.0f);
    SFX::Play("Hit " + std::to_string(eng::GlobalRandom().RangeInclusive(1, 6)), o.Position(), true, 1,
              volume);
}

// ---- follow camera ----

bool SmoothFollowMultiple::Centre(eng::Vec3& centre) const {
    // The centre is a weighted mean: weight 1 at x 0 and weight 3 at x 4 give 3. A target that is
    // gone adds neither position nor weight, so the rest still balance.
    eng::Vec3 sum;
    float weights = 0;
    for (const Target& t : targets) {
        eng::Object* o = t.target.Get();
        if (!o) continue;
        sum = sum + o->Position() * t.weight;
        weights += t.weight;
    }
    // Weights adding up to nothing give no centre: the camera stays where it was.
    if (weights <= 0) return false;
    centre = sum * (1 / weights);
    return true;
}

eng::Vec3 SmoothFollowMultiple::Clamped(eng::Vec3 p) const {
    // std::clamp needs left <= right and bottom <= top, so keep the limits in order.
    return {std::clamp(p.x, left, right), std::clamp(p.y, bottom, top), p.z};
}

void SmoothFollowMultiple::Start() {
    eng::Vec3 c;
    // The camera jumps straight to its place, so the course doesn't open with a glide.
    if (Centre(c)) GetObject().SetPosition(Clamped(c + offset));
    if (enableEnduranceParameters) levelCode = TrainingGame::GetLevel();
}

void SmoothFollowMultiple::FixedUpdate() {
    eng::Vec3 c;
    if (!Centre(c)) return;
    if (enableEnduranceParameters && levelCode == 1)
        offset.x = static_cast<float>(EnduranceProVavo::whichJump) * -4;
    eng::Object& o = GetObject();
    eng::Vec3 p =
        eng::SmoothDamp(o.Position(), c + offset, velocity, smoothTime, eng::Time::fixedDeltaTime());
    // The limits apply after smoothing, so the camera stops at an edge even when the centre lies
    // beyond it.
    o.SetPosition(Clamped(p));
}

ENG_REGISTER(ShieldMouseMotion, void,
             [](eng::TypeBuilder<ShieldMouseMotion>& t) { t.Field("vavo", &ShieldMouseMotion::vavo); })
ENG_REGISTER(SmoothFollowMultiple, void, [](eng::TypeBuilder<SmoothFollowMultiple>& t) {
    t.Field("offset", &SmoothFollowMultiple::offset)
        .Field("smoothTime", &SmoothFollowMultiple::smoothTime)
        .Field("left", &SmoothFollowMultiple::left)
        .Field("right", &SmoothFollowMultiple::right)
        .Field("bottom", &SmoothFollowMultiple::bottom)
        .Field("top", &SmoothFollowMultiple::top)
        .Field("enableEnduranceParameters", &SmoothFollowMultiple::enableEnduranceParameters);
})
