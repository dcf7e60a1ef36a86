/*
 * A touch stores the position and raises hit; Update then offsets the object from that position
 * until the timer passes 0.5.
 */
#include "core/AnimateJump.h"

void AnimateJump::Touched() {
    hit = true;
    originalPos = GetObject().Position();
}

void AnimateJump::Update() {
    if (!hit) return;
    // At double rate, 0.25 seconds of game time bring the timer to 0.5.
    timer += 2 * eng::Time::deltaTime();
    GetObject().SetPosition(originalPos - eng::Vec3(0, 1, 0) * bounce.Evaluate(timer));
    if (timer > 0.5f) {
        hit = false;
        timer = 0;
    }
}

ENG_REGISTER(AnimateJump, void, [](eng::TypeBuilder<AnimateJump>& t) {
    t.Field("bounce", &AnimateJump::bounce)
        .Field("timer", &AnimateJump::timer)
        .Field("hit", &AnimateJump::hit)
        .Field("originalPos", &AnimateJump::originalPos);
})
