// The middle Speed Pro runner: a speed that grows with the time run, jumps as strong as its
// gravity, slides that tip into a fall, and XP by distance. It never ends a run.
#include <algorithm>
#include <cmath>

#include "core/input/Input2.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Angle.h"
#include "engine/physics/Physics.h"
#include "looks/VavoAnimation.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingGame.h"
#include "trainings/speed/SpeedProOlder.h"

namespace {
const char* SpeedProVavoStateName(SpeedProVavo::State s) {
    static const char* names[] = {"standing", "running", "flying",  "swimming",
                                  "climbing", "falling", "jumping", "sliding"};
    // The state's number is the index, so the names must stand in the order of the State enum.
    return names[static_cast<int>(s)];
}
}  // namespace

void SpeedProVavo::Start() {
    FirstFrame();
    instance = eng::Ref<SpeedProVavo>(this);
    state = State::running;
}

// Steers by a state, and later steps see changes made by earlier ones in the same frame: a slide
// begun here already turns as a fall further down. On frames skipped by the early return neither
// the running time nor the rest of the bookkeeping moves on.
void SpeedProVavo::Update() {
    if (!body_) return;
    const bool up = Input2::up(), down = Input2::down();
    // Holding up keeps the runner's own steering off from the frame after the jump.
    if (up && lastFrameUp && !down) return;
    const float dt = eng::Time::deltaTime();
    auto show = [&](VavoGraphics::AnimationName clip) { Show(static_cast<int>(clip)); };

    runningTime += dt;
    if (graphics_) graphics_->animationSpeed = runningTime / 50 + 2;
    eng::Vec2 v = body_->Velocity();
    // The base speed grows by 1 every ten seconds, 12 after twenty, and is then scaled by the
    // stride and slide curves.
    float target = (runningTime / 10 + 10) * speedpro_older::RunCurveAt(runningVelocityCurve, GetObject()) *
                   slideSpeedCurve.Evaluate(slideSlower);
    // Closes half the gap per frame: from 10 towards 12 gives 11, so a change of target never
    // shows as a jump in speed.
    v.x += (target - v.x) * 0.5f;
    body_->SetVelocity(v);
    eng::Log::Debug(SpeedProVavoStateName(state));

    float slope = 0;
    if (state == State::running) {
        canDestroyCrate = false;
        slope = GroundStep(currentAngle, gettingUp, groundLayers);
    }
    if (state != State::falling) {
        // Eases an eighth of the way towards the slope, or towards upright when not running.
        // Falling is left out because physics turns the body then, and setting the rotation would
        // fight it.
        currentAngle += ((state == State::running ? slope : 0) - currentAngle) / 8;
        GetObject().SetRotation(currentAngle);
    }

    if (up && hitGround && !down) {
        // Tied to gravity so jumps keep pace as it grows: with a scale of 3.5 the upward speed is
        // 15.75.
        body_->SetVelocity({body_->Velocity().x, body_->GravityScale() * 4.5f});
        hitGround = false;
        show(VavoGraphics::AnimationName::jumpingSide);
        // Standing doubles as the state in the air. hitGround has just been cleared, so the check
        // below keeps it until the runner lands.
        state = State::standing;
    }
    if (state == State::standing) {
        show(VavoGraphics::AnimationName::jumpingSide);
        if (hitGround) state = State::running;
    }

    if (Input2::downDown() && hitGround && !up) {
        eng::Log::Debug(eng::LogText("Slide at ", GetObject().Rotation()));
        // From stage 2 on a slide may break crates; the flag is dropped on the next frame this
        // code runs without a fresh press.
        if (levelCode >= 2) canDestroyCrate = true;
        sliding = true;
        slideOnce = true;
        state = State::sliding;
        state = State::falling;  // a slide tips straight into a fall
    } else if (!Input2::downDown()) {
        slideTimer = 0;
        slideOnce = false;
        canDestroyCrate = false;
    }

    if (state == State::falling) {
        body_->SetFreezeRotation(false);
        body_->SetAngularVelocity(eng::WrapAngle360(GetObject().Rotation()) > 270 ? -150 : 0);
        show(VavoGraphics::AnimationName::standingSide);
        fallTimer -= dt;
        // The fall goes on for as long as down is held, and ends only on the ground.
        if (!down && hitGround) {
            gettingUp = true;
            show(VavoGraphics::AnimationName::runningSide);
            // Takes the angle the fall ended at as the new start, so the easing above continues
            // from there instead of snapping to the angle before the fall.
            currentAngle = eng::WrapAngle180(GetObject().Rotation());
            body_->SetFreezeRotation(true);
            sliding = false;
            state = State::running;
        }
    }

    const float x = GetObject().Position().x;
    // As in SpeedProTest but with shorter gaps: at stage 2 more than 12 units earn 7 XP.
    if (x > distanceTravelled + 10 + static_cast<float>(levelCode)) {
        TrainingGame::AddXP(static_cast<float>(levelCode + 5));
        distanceTravelled = x;
    }
    // The early return at the top compares with this value, which is how it tells a held key from
    // a new press.
    lastFrameUp = up;
    lastFrameDown = down;
    // Gives 3.5 at the start, 3.6 after ten seconds and 4.5 after a hundred; the next jump reads
    // it back from the body.
    body_->SetGravityScale((runningTime / 10 + 5) / 10 + 3);
}

// Reports the landing to Update through hitGround, which a jump clears. A runner in the air goes
// straight back to running here, without waiting for the next frame.
void SpeedProVavo::OnCollisionBegin(const eng::Collision2D&) {
    hitGround = true;
    if (state == State::falling && fallTimer < 1)
        if (auto* puff = GetObject().GetInChildren<VavoAnimation>()) puff->Poof();
    if (state == State::standing) state = State::running;
}

ENG_REGISTER(SpeedProVavo, void, [](eng::TypeBuilder<SpeedProVavo>& t) {
    t.Field("runningVelocityCurve", &SpeedProVavo::runningVelocityCurve)
        .Field("slideSpeedCurve", &SpeedProVavo::slideSpeedCurve)
        .Field("theCamera", &SpeedProVavo::theCamera)
        .Field("groundLayers", &SpeedProVavo::groundLayers);
})
