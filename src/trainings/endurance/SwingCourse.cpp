// The moving swing points, the pointers that turn toward the next point, and the swing camera.
#include <algorithm>
#include <cmath>

#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/math/Smooth.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "trainings/endurance/EnduranceBeginner.h"

// Slides swing points back and forth, tilts pointers toward the next target and steers the swing
// camera. A moving point records its centre and limits in Start; Update then drives its body by
// velocity and flips the sign of j at either limit. The camera and its guides meet in the static
// list cameraGuidePoints: guides add and remove their own position, and GetTargetY blends the near
// ones into the height that FixedUpdate eases toward. Awake clears that list, so a guide has to be
// enabled after it to count.
void MovingSwingPoint::Start() {
    rb = GetObject().Get<eng::Rigidbody2D>();
    startPos = GetObject().Position().xy();
    float c = moveY ? startPos.y : startPos.x;
    furthestLeft = c - xDistanceLeft;
    furthestRight = c + xDistanceRight;
    eng::Log::Info("swing point travel from " + std::to_string(furthestLeft));
    j = moveSpeed;
    if (moveLeftFirst) {
        j = -moveSpeed;
        movingLeft = true;
    }
}

void MovingSwingPoint::Update() {
    if (!rb) return;
    eng::Vec2 at = GetObject().Position().xy();
    float p = moveY ? at.y : at.x;
    float start = moveY ? startPos.y : startPos.x;
    float span = furthestRight - furthestLeft;
    // The curve is read by progress along the track: with a start of 5, 2 to the left and 4 to the
    // right, the limits are 3 and 9, and p = 6 reads it at 0.5. A curve value of 0 stops the
    // point.
    float factor = animationCurve.Evaluate(span != 0 ? (p - furthestLeft) / span : 0);
    eng::Vec2 axis = moveY ? eng::Vec2{0, 1} : eng::Vec2{1, 0};
    rb->SetVelocity(axis * (j * factor));
    if (booster1 && booster2) {
        float along = moveY ? rb->Velocity().y : rb->Velocity().x;
        ExtensionMethods::SetRotation(*booster1.Get(), -6 * along);
        ExtensionMethods::SetRotation(*booster2.Get(), -6 * along);
    }
    // The movingLeft test allows one turn per limit: the point may still be past it on the next
    // call, and a second flip of j would send it outward again.
    if (p > start + xDistanceRight && !movingLeft) {
        movingLeft = true;
        j = -j;
    } else if (p < start - xDistanceLeft && movingLeft) {
        movingLeft = false;
        j = -j;
    }
}

void LookTowradsTarget::Start() {
    dead = false;
}

// Only targets strictly to the right count; the nearest in a straight line wins, the earlier in
// the list on a tie. Null when none is ahead.
eng::Object* LookTowradsTarget::GetTarget() const {
    eng::Vec2 at = GetObject().Position().xy();
    eng::Object* best = nullptr;
    float bestDistance = 0;
    for (auto& ref : targets) {
        eng::Object* t = ref.Get();
        if (!t || t->Position().x <= at.x) continue;
        float d = eng::Vec2::Distance(at, t->Position().xy());
        if (!best || d < bestDistance) best = t, bestDistance = d;
    }
    return best;
}

void LookTowradsTarget::LateUpdate() {
    if (dead) {
        eng::Engine::Current().Destroy(this);
        return;
    }
    eng::Object* target = GetTarget();
    float angle = 0;
    if (target && target->Position().x > 0) {
        eng::Vec2 d = target->Position().xy() - GetObject().Position().xy();
        angle = std::atan2(d.y, d.x) * eng::kRadToDeg;
    }
    targetRotation = std::clamp(angle, minAngle, maxAngle);
    // Each call closes an eighth of the gap, so a level pointer aimed at 45 degrees turns 5.625 on
    // the first call.
    currentRotation += (targetRotation - currentRotation) * 0.125f;
    ExtensionMethods::SetRotation(GetObject(), currentRotation);
}

void EnduranceBegZoom::Awake() {
    cameraGuidePoints.clear();
}

// Guides closer than 10 in x weigh 10 minus that distance: one 2 away at height 4 and one 6 away
// at height 0 weigh 8 and 4, giving 32 / 12, about 2.67.
float EnduranceBegZoom::GetTargetY() const {
    float own = GetObject().Position().x;
    float sum = 0, weights = 0;
    for (eng::Vec2 g : cameraGuidePoints) {
        float dx = std::abs(g.x - own);
        if (dx >= 10) continue;
        float w = 10 - dx;
        sum += w * g.y;
        weights += w;
    }
    if (weights > 0) return sum / weights;
    eng::Object* duck = vavo.Get();
    return duck ? duck->Position().y : GetObject().Position().y;
}

void EnduranceBegZoom::FixedUpdate() {
    eng::Object* duck = vavo.Get();
    if (!duck) return;
    const float dt = eng::Time::fixedDeltaTime();
    eng::Vec3 d = duck->Position();
    targetPos = {std::max(d.x + 7, -2.7f), GetTargetY(), d.z - 10};
    GetObject().SetPosition(eng::SmoothDamp(GetObject().Position(), targetPos, velocity, 0.2f, dt));
    auto* body = duck->Get<eng::Rigidbody2D>();
    eng::Object* next = RopeSwing::closestSwinger.Get();
    float zoom = next && next->Position().y < d.y - 2 ? 10 : (body ? body->Velocity().x : 0) + 2;
    zoom = std::clamp(zoom, minZoom, maxZoom);
    if (eng::Camera* cam = CameraFinder::camera())
        cam->orthographicSize = eng::SmoothDamp(cam->orthographicSize, zoom, camVel, 0.5f, dt);
}

void EnduranceBeginnerCameraGuide::OnEnable() {
    EnduranceBegZoom::cameraGuidePoints.push_back(GetObject().Position().xy());
}

// The entry is found by exact position, so the guide must stand where it was enabled. Only one
// match is erased, which leaves a second guide at the same spot in the list.
void EnduranceBeginnerCameraGuide::OnDisable() {
    eng::Vec2 now = GetObject().Position().xy();
    auto& list = EnduranceBegZoom::cameraGuidePoints;
    if (auto it = std::find(list.begin(), list.end(), now); it != list.end()) list.erase(it);
}

ENG_REGISTER(MovingSwingPoint, void, [](eng::TypeBuilder<MovingSwingPoint>& t) {
    t.Field("moveY", &MovingSwingPoint::moveY);
    t.Field("moveSpeed", &MovingSwingPoint::moveSpeed);
    t.Field("xDistanceRight", &MovingSwingPoint::xDistanceRight);
    t.Field("xDistanceLeft", &MovingSwingPoint::xDistanceLeft);
    t.Field("moveLeftFirst", &MovingSwingPoint::moveLeftFirst);
    t.Field("animationCurve", &MovingSwingPoint::animationCurve);
    t.Field("booster1", &MovingSwingPoint::booster1);
    t.Field("booster2", &MovingSwingPoint::booster2);
})
ENG_REGISTER(LookTowradsTarget, void, [](eng::TypeBuilder<LookTowradsTarget>& t) {
    t.Field("minAngle", &LookTowradsTarget::minAngle);
    t.Field("maxAngle", &LookTowradsTarget::maxAngle);
})
ENG_REGISTER(EnduranceBegZoom, void, [](eng::TypeBuilder<EnduranceBegZoom>& t) {
    t.Field("vavo", &EnduranceBegZoom::vavo);
    // minZoom must not exceed maxZoom, because std::clamp is undefined for a reversed range.
    t.Field("minZoom", &EnduranceBegZoom::minZoom);
    t.Field("maxZoom", &EnduranceBegZoom::maxZoom);
})
ENG_REGISTER(EnduranceBeginnerCameraGuide, void, nullptr)
