/*
 * Animates objects in place from running phases or timers. Bob, StarAnimation and Flap compute
 * each pose from sines and cosines of a phase, while AnimateBones reads a curve. Poses are set
 * outright rather than added to the previous one, so errors do not pile up, but changes made
 * elsewhere to the same values are overwritten. Bob and AnimateBones need Start first, since it
 * records the rest pose they swing around.
 */
#include "core/behaviours/IdleMotion.h"

#include <cmath>
#include <string>

#include "core/util/BehaviourHelpers.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"

void Bob::Start() {
    eng::Object& obj = GetObject();
    startPos = behaviour_detail::XY(obj.LocalPosition());
    startScale = behaviour_detail::XY(obj.LocalScale());
    // 6.28 is about one full sine period, so copies with random starts do not move in unison.
    if (randomStart)
        for (float* phase : {&i, &j, &k, &l, &m}) *phase = eng::GlobalRandom().Value() * 6.28f;
    // Posing here avoids a frame in the unshifted rest pose before the first Update.
    Pose();
}

void Bob::Update() {
    if (!workOffScreen) {
        // The view is tested about every quarter second, with a margin of 4 units. Off screen the
        // phases stand still and later resume where they stopped. This timer uses game time even
        // when `scaledTime` is off, so a pause keeps the last result.
        o += 2 * eng::Time::deltaTime();
        if (o > 0.5f) {
            o = 0;
            eng::Camera* camera = eng::Camera::Main();
            onScreen = camera &&
                       behaviour_detail::InsideView(*camera, behaviour_detail::XY(GetObject().Position()), 4);
        }
        if (!onScreen) return;
    }
    float dt = scaledTime ? eng::Time::deltaTime() : eng::Time::unscaledDeltaTime();
    i += speed.x * dt;
    j += speed.y * dt;
    k += tiltSpeed * dt;
    l += scaleSpeed.x * dt;
    m += scaleSpeed.y * dt;
    Pose();
}

void Bob::Pose() {
    eng::Object& obj = GetObject();
    // With a start y of 3 and an amount of 0.5 the object swings between 2.5 and 3.5. Local z is
    // forced to 0 and the z scale to 2, whatever they were before.
    obj.SetLocalPosition({startPos.x + amount.x * std::sin(i), startPos.y + amount.y * std::sin(j), 0});
    obj.SetLocalScale(
        {startScale.x + scaleAmount.x * std::sin(l), startScale.y + scaleAmount.y * std::sin(m), 2});
    obj.SetRotation(tiltAmount * std::sin(k));
}

void AnimateBones::Start() {
    offset = GetObject().Rotation();
    // Bone 6 of the rig points the other way in its rest pose.
    if (GetObject().name.find('6') != std::string::npos) offset = -55;
}

void AnimateBones::Update() {
    timer += eng::Time::deltaTime() * animationSpeed;
    if (eng::Object* parent = MainParent.Get()) parentOffset = parent->Rotation();
    if (!start) {
        // The timer already includes `animationSpeed`, so a delay of 1 at speed 2 ends after half
        // a second. It is then reset so the curve begins at time 0.
        if (timer < delayStartInSeconds) return;
        start = true;
        timer = 0;
    }
    GetObject().SetLocalRotation(offset + bone.Evaluate(timer) * magnitude);
    // The curve is read over times 0 to 2 and then starts again; at speed 1 that is one cycle
    // every two seconds.
    if (timer >= 2) timer = 0;
}

void StarAnimation::Update() {
    angle += eng::Time::deltaTime() * speed;
    // `angle` is in degrees and the trigonometric functions take radians.
    float rad = angle / behaviour_detail::kRadToDeg;
    eng::Vec2 v{std::cos(rad) * distance, std::sin(rad) * distance};
    // The orbit lies in the x-z plane, so the sine part becomes depth.
    GetObject().SetLocalPosition({v.x, 0, v.y});
    GetObject().SetRotation(angle);
    // Size follows depth: at distance 2 the scale runs from 0.3 at the largest z to 0.7 at the
    // smallest.
    float s = 0.5f - 0.1f * v.y;
    GetObject().SetLocalScale({s, s, s});
}

void Flap::FixedUpdate() {
    i += speed * eng::Time::fixedDeltaTime();
    // The rotation is set through the body, hence on the physics step, and swings between -amount
    // and +amount. Without a body only the phase advances.
    if (auto* body = GetObject().Get<eng::Rigidbody2D>()) body->MoveRotation(amount * std::sin(i));
}

ENG_REGISTER(Bob, void, [](eng::TypeBuilder<Bob>& t) {
    t.Field("amount", &Bob::amount)
        .Field("speed", &Bob::speed)
        .Field("i", &Bob::i)
        .Field("j", &Bob::j)
        .Field("k", &Bob::k)
        .Field("l", &Bob::l)
        .Field("m", &Bob::m)
        .Field("tiltAmount", &Bob::tiltAmount)
        .Field("tiltSpeed", &Bob::tiltSpeed)
        .Field("scaledTime", &Bob::scaledTime)
        .Field("randomStart", &Bob::randomStart)
        .Field("scaleAmount", &Bob::scaleAmount)
        .Field("scaleSpeed", &Bob::scaleSpeed)
        .Field("workOffScreen", &Bob::workOffScreen);
})
ENG_REGISTER(AnimateBones, void, [](eng::TypeBuilder<AnimateBones>& t) {
    t.Field("bone", &AnimateBones::bone)
        .Field("magnitude", &AnimateBones::magnitude)
        .Field("delayStartInSeconds", &AnimateBones::delayStartInSeconds)
        .Field("animationSpeed", &AnimateBones::animationSpeed)
        .Field("MainParent", &AnimateBones::MainParent);
})
ENG_REGISTER(StarAnimation, void, [](eng::TypeBuilder<StarAnimation>& t) {
    t.Field("angle", &StarAnimation::angle)
        .Field("speed", &StarAnimation::speed)
        .Field("distance", &StarAnimation::distance);
})
ENG_REGISTER(Flap, void, [](eng::TypeBuilder<Flap>& t) {
    t.Field("speed", &Flap::speed).Field("amount", &Flap::amount).Field("i", &Flap::i);
})
