// The earliest Speed Pro runner: a speed that grows with the time run, no XP and no end of run.
#include <cmath>

#include "core/input/Input2.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Angle.h"
#include "engine/physics/Physics.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingGame.h"
#include "trainings/speed/SpeedProOlder.h"

// Publishes itself through the static instance and enters the running state, the one in which
// Update takes its slope from the ground.
void SpeedProVavo2::Start() {
    FirstFrame();
    instance = eng::Ref<SpeedProVavo2>(this);
    state = State::running;
}

void SpeedProVavo2::Update() {
    // A time scale below one half counts as paused, and the early return also keeps runningTime
    // from advancing.
    if (eng::Time::timeScale() < 0.5f || !body_) return;
    auto show = [&](VavoGraphics::AnimationName clip) { Show(static_cast<int>(clip)); };
    runningTime += eng::Time::deltaTime();
    // The base speed starts at 6 and gains 0.1 per second run, so after 20 seconds it is 8 before
    // the curve's factor is applied.
    runSpeed = (runningTime / 10 + 6) * speedpro_older::RunCurveAt(runningVelocityCurve, GetObject());
    if (graphics_) graphics_->animationSpeed = runningTime / 100 + 1;
    eng::Vec2 v = body_->Velocity();
    // Half of the gap is closed per frame: from 4 towards 8 the body gets 6, and the log below
    // reports the remaining 2.
    v.x += (runSpeed - v.x) * 0.5f;
    body_->SetVelocity(v);
    eng::Log::Debug(eng::LogText("Run speed gap ", runSpeed - v.x));

    float slope = 0;
    if (state == State::running) {
        canDestroyCrate = false;
        slope = GroundStep(currentAngle, gettingUp, groundLayers, true);
    }
    // The tilt eases by an eighth of its error per frame. Falling is left out, so the rotation
    // stays as it is in the air.
    if (state != State::falling) {
        currentAngle += ((state == State::running ? slope : 0) - currentAngle) / 8;
        GetObject().SetRotation(currentAngle);
    }
    const bool up = Input2::up(), down = Input2::down();
    if (state == State::jumping) {
        hitGround = false;
        show(VavoGraphics::AnimationName::standingSide);
        body_->SetVelocity({body_->Velocity().x, body_->GravityScale() * 4.5f});
        state = State::falling;
    }
    // The state blocks are separate ifs, so a jump started just above reaches this one in the same
    // Update.
    if (state == State::falling) {
        show(VavoGraphics::AnimationName::standingSide);
        if (!down) {
            gettingUp = true;
            currentAngle = eng::WrapAngle180(GetObject().Rotation());
            state = State::running;
        }
    }
    if (state == State::sliding) {
        show(VavoGraphics::AnimationName::standingSide);
        if (levelCode >= 2) canDestroyCrate = true;
    }
    // Input is read after the state blocks, so a jump or slide chosen here is acted on in the next
    // Update. A down press in the same frame overrides the jump.
    if (up && hitGround) state = State::jumping;
    if (Input2::downDown()) {
        sliding = true;
        state = State::sliding;
    } else {
        sliding = false;
        canDestroyCrate = false;
    }
}

ENG_REGISTER(SpeedProVavo2, void, [](eng::TypeBuilder<SpeedProVavo2>& t) {
    t.Field("runningVelocityCurve", &SpeedProVavo2::runningVelocityCurve)
        .Field("slideSpeedCurve", &SpeedProVavo2::slideSpeedCurve)
        .Field("theCamera", &SpeedProVavo2::theCamera)
        .Field("groundLayers", &SpeedProVavo2::groundLayers);
})
