#include "core/tween/AnimateJump.h"

void AnimateJump::Touched() {
    // A touch during a dip keeps the rest position, so repeated touches never sink the object.
    if (!hit) originalPos = GetObject().Position();
    hit = true;
}

void AnimateJump::Update() {
    if (!hit) return;
    timer += 2 * eng::Time::deltaTime();
    GetObject().SetPosition(originalPos - eng::Vec3{0, 1, 0} * bounce.Evaluate(timer));
    if (timer > 0.5f) {
        hit = false;
        timer = 0;
    }
}

ENG_REGISTER(AnimateJump, void, [](eng::TypeBuilder<AnimateJump>& t) {
    t.Field("bounce", &AnimateJump::bounce).Method("Touched", &AnimateJump::Touched);
})
