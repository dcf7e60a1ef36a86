/*
 * Derives an object's position from a target or the pointer, and leaves it where it is when the
 * target or camera is missing. Follow, FollowXPosition and HalfPosition can place in LateUpdate,
 * after the frame's Update calls have moved their targets. FollowMouse differs from the rest: it
 * steers a physics body by velocity instead of setting the position, so the body still meets
 * contacts, and those trigger Shake.
 */
#include "core/behaviours/Followers.h"

#include "core/util/BehaviourHelpers.h"
#include "engine/core/CameraShake.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"

using behaviour_detail::XY;

// Both update hooks call this, and `updateType` lets only one through. The whole position is
// replaced, z included, so depth comes from the target plus `offset`.
void Follow::Place() {
    if (eng::Object* t = target.Get()) GetObject().SetPosition(t->Position() + offset);
}

void Follow::LateUpdate() {
    if (updateType == UpdateType::lateUpdate) Place();
}

void Follow::FixedUpdate() {
    if (updateType == UpdateType::fixedUpdate) Place();
}

void FollowMouse::Start() {
    GetObject().SetPosition({0, 0, -5});
}

void FollowMouse::Update() {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    mousePos = camera->ScreenToWorldPoint(eng::Vec3(eng::Input::Get().MousePosition(), 0));
    eng::Vec3 own = GetObject().Position();
    // The speed grows with the gap: 2 units away gives 30 units per second. At 60 frames per
    // second that closes about a quarter of the gap each frame, so the body eases in. Z is left
    // out to keep the depth set in Start.
    vel = eng::Vec3{mousePos.x - own.x, mousePos.y - own.y, 0} * 15;
    if (auto* body = GetObject().Get<eng::Rigidbody2D>()) body->SetVelocity({vel.x, vel.y});
    if (rotate) Rotation();
}

void FollowMouse::Rotation() {
    eng::Object* t = rotationTarget.Get();
    if (!t) return;
    GetObject().SetRotation(behaviour_detail::AngleTo(XY(t->Position()), XY(GetObject().Position())));
}

void FollowMouse::Shake() {
    // The kick has a fixed length of 0.1 in a random direction; without a camera shake in the
    // scene nothing happens.
    if (auto* shake = eng::CameraShake::Find(GetEngine()))
        shake->Shake(eng::Vec3(eng::GlobalRandom().OnUnitCircle() * 0.1f, 0), 0.1f);
}

void FollowXPosition::LateUpdate() {
    eng::Object* t = objectToFollow.Get();
    if (!t) return;
    // Starting from its own position keeps y and z untouched.
    eng::Vec3 p = GetObject().Position();
    p.x = t->Position().x;
    GetObject().SetPosition(p);
}

void FollowFlooredPosition::Update() {
    eng::Object* t = transformToFollow.Get();
    if (!t) return;
    eng::Vec3 p = GetObject().Position(), tp = t->Position();
    // With `floorValue` 10, a target at 27 gives 20. An axis that is switched off keeps the
    // object's own coordinate.
    if (x) p.x = behaviour_detail::FloorTo(tp.x, floorValue);
    if (y) p.y = behaviour_detail::FloorTo(tp.y, floorValue);
    GetObject().SetPosition(p);
}

void HalfPosition::LateUpdate() {
    // All three axes are halved, so the object covers half the distance its target does: (8, -4,
    // 2) gives (4, -2, 1).
    if (eng::Object* t = objectToFollow.Get()) GetObject().SetPosition(t->Position() / 2);
}

ENG_REGISTER(Follow, void, [](eng::TypeBuilder<Follow>& t) {
    t.Field("updateType", &Follow::updateType)
        .Field("target", &Follow::target)
        .Field("offset", &Follow::offset)
        .Field("mobile", &Follow::mobile);
})
ENG_REGISTER(FollowMouse, void, [](eng::TypeBuilder<FollowMouse>& t) {
    t.Field("rotationTarget", &FollowMouse::rotationTarget).Field("rotate", &FollowMouse::rotate);
})
ENG_REGISTER(FollowXPosition, void, [](eng::TypeBuilder<FollowXPosition>& t) {
    t.Field("objectToFollow", &FollowXPosition::objectToFollow);
})
ENG_REGISTER(FollowFlooredPosition, void, [](eng::TypeBuilder<FollowFlooredPosition>& t) {
    t.Field("floorValue", &FollowFlooredPosition::floorValue)
        .Field("transformToFollow", &FollowFlooredPosition::transformToFollow)
        .Field("x", &FollowFlooredPosition::x)
        .Field("y", &FollowFlooredPosition::y);
})
ENG_REGISTER(HalfPosition, void, [](eng::TypeBuilder<HalfPosition>& t) {
    t.Field("objectToFollow", &HalfPosition::objectToFollow);
})
