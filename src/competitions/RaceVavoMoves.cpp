// The racer's moves: running, gliding, swimming, climbing, falling and the jump's take-off, each
// with its probes and the speeds its skill levels give.
#include <algorithm>
#include <cmath>

#include "competitions/RaceVavo.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "looks/VavoGraphics.h"

namespace {
constexpr float kRadToDeg = 57.29578f;

// Seconds since the level loaded. takeOffTime and pinnedTime_ are both stamped from it, so the
// waits in FlyState compare like with like.
float Now() {
    return eng::Time::timeSinceLevelLoad();
}
}  // namespace

// The ground under the feet sets the tilt and grounded, then a second probe ahead decides whether
// to go on running, fly, swim or fall. That second probe also runs while the racer is still
// getting up.
void RaceVavo::RunState(float& targetAngle, bool& grounded) {
    const eng::Vec2 p = Pos();
    if (eng::RaycastHit2D ground = Probe(p + eng::Vec2{0, 0.25f}, p + eng::Vec2{0, -1})) {
        if (ground.object->tag != "Water") {
            // Flat ground has its normal at 90 degrees, which gives a tilt of 0. A 30 degree slope
            // is held to 15.
            targetAngle =
                std::clamp(std::atan2(ground.normal.y, ground.normal.x) * kRadToDeg - 90, -15.0f, 15.0f);
            if (inSlideArea) {
                if (rb) rb->SetAngularVelocity(-100);
                state = State::falling;
            }
            // Moving ground carries its rider through the hierarchy.
            if (ground.body && ground.body->IsKinematic() && GetObject().Parent() != ground.object)
                GetObject().SetParent(ground.object);
            grounded = true;
        }
    }
    if (state != State::running) return;
    if (std::abs(targetAngle - currentAngle) < 5) gettingUp = false;
    if (!gettingUp) {
        const float speed = L(Skills::Skill::speed);
        Animate(static_cast<int>(VavoGraphics::AnimationName::runningSide), speed / 150 + 1);
        float phase = 0;
        if (animator)
            phase = animator->NormalizedTime() - std::floor(animator->NormalizedTime());
        else
            phase = std::fmod(Now() * 2.5f, 1.0f);
        // A footfall at each quarter and three quarters of the run cycle.
        if ((phase_ < 0.25f && phase >= 0.25f) || (phase_ < 0.75f && phase >= 0.75f)) Step();
        phase_ = phase;
        // Adjusted speed 60 gives 60 / 10 + 4 = 10, which peaks at 11.5 in mid-stride. With
        // slideSlower at 0 the same stride gives 3.45.
        lastTargetSpeed =
            (speed / 10 + 4) * runningVelocityCurve.Evaluate(phase) * slideSpeedCurve.Evaluate(slideSlower);
        eng::Vec2 v = Velocity();
        // Half the gap to the target is closed per call: from 2 towards 10 goes 6, 8, 9.
        v.x += (lastTargetSpeed - v.x) / 2;
        SetVelocity(v);
    }
    eng::RaycastHit2D edge = Probe(p + eng::Vec2{0.75f, 1}, p + eng::Vec2{0.75f, -2});
    if (!edge) {
        // With no flying level the racer tumbles for at least two seconds. Others take off only
        // while grounded is set, and pinnedX_ and pinnedTime_ must be seeded here for FlyState's
        // stuck check.
        if (Level(Skills::Skill::flying) < 1) {
            fallTimer = 2;
            state = State::falling;
        } else if (grounded) {
            state = State::flying;
            takeOffTime = Now();
            pinnedX_ = p.x;
            pinnedTime_ = takeOffTime;
        }
    } else if (edge.object->tag == "Water") {
        state = State::swimming;
    }
}

void RaceVavo::FlyState() {
    // A glide pinned on a ledge's corner would push on for ever: it drops instead.
    const float x = Pos().x;
    // Each 0.05 of forward progress renews the half-second allowance.
    if (x > pinnedX_ + 0.05f) {
        pinnedX_ = x;
        pinnedTime_ = Now();
    } else if (Now() - pinnedTime_ > 0.5f) {
        fallTimer = 0.5f;
        state = State::falling;
        pinnedTime_ = Now();
        return;
    }
    const float fly = L(Skills::Skill::flying);
    Animate(static_cast<int>(VavoGraphics::AnimationName::flyingSide), fly / 300 + 1);
    // Velocity is replaced rather than eased, so no falling speed builds up. Adjusted level 60
    // glides at 60 / 20 + 2 = 5, while the sink rate depends on the unadjusted level.
    SetVelocity({fly / 20 + 2, Level(Skills::Skill::flying) < 50 ? -2.5f : -1.5f});
    const eng::Vec2 p = Pos();
    eng::RaycastHit2D land = Probe(p + eng::Vec2{0, 0.25f}, p + eng::Vec2{0, -0.3f});
    if (land && !land.trigger) {
        // The half-second wait keeps the ledge just left from counting as a landing. Water is
        // tested outside it, so it ends the glide at once and overrides running.
        if (Now() - takeOffTime > 0.5f) {
            state = State::running;
            const int level = Level(Skills::Skill::flying);
            // Levels 0 to 24 and 50 to 74 land heavily: a slideSlower of 0 cuts the run's target
            // speed to 0.3 of normal.
            if (level < 25 || (level >= 50 && level < 75)) slideSlower = 0;
        }
        if (land.object->tag == "Water") state = State::swimming;
    }
}

void RaceVavo::SwimState() {
    if (auto* b = bubbleParticles.Get(); b && !b->IsPlaying()) b->Play();
    Animate(static_cast<int>(VavoGraphics::AnimationName::swimmingSide));
    const float target = L(Skills::Skill::swimming) / 15 + 4;
    eng::Vec2 v = Velocity();
    v.x += (target - v.x) / 2;
    SetVelocity(v);
    const eng::Vec2 p = Pos();
    eng::RaycastHit2D shore = Probe(p + eng::Vec2{0.75f, 1}, p + eng::Vec2{0.75f, -2});
    // A probe that finds nothing leaves the racer swimming; dry ground has to be hit.
    if (shore && shore.object->tag != "Water") state = State::running;
}

void RaceVavo::ClimbState(float& targetAngle) {
    Animate(static_cast<int>(VavoGraphics::AnimationName::climbingSide));
    const eng::Vec2 p = Pos();
    if (eng::RaycastHit2D wall = Probe(p + eng::Vec2{0, 0.5f}, p + eng::Vec2{2, 0.5f})) {
        const eng::Vec2 n = wall.normal;
        eng::Vec2 v = Velocity();
        // An upright wall facing the racer has n.x = -1, so strength 40 aims at 40 / 20 + 3 = 5
        // and a climb speed of 1 becomes 3. The small push in x presses the racer towards the
        // wall.
        v.y += (-n.x) * (L(Skills::Skill::strength) / 20 + 3 - v.y) / 2;
        v.x += 0.2f;
        SetVelocity(v);
        // An upright wall gives 180 - 180 = 0. A normal at -135 degrees gives -315, which the next
        // line turns into 45.
        targetAngle = std::atan2(n.y, n.x) * kRadToDeg - 180;
        if (targetAngle < -180) targetAngle += 360;
    } else {
        // No wall at chest height means the top is reached: the racer is thrown forward and
        // tumbles, faster from strength level 50.
        eng::Vec2 v = Velocity();
        SetVelocity({v.x + 5, v.y});
        FreeRotation();
        fallTimer = 1.5f;
        state = State::falling;
        if (rb) rb->SetAngularVelocity(Level(Skills::Skill::strength) < 50 ? -350.0f : -500.0f);
        targetAngle = 0;
    }
}

void RaceVavo::FallState() {
    FreeRotation();
    Animate(static_cast<int>(VavoGraphics::AnimationName::standingSide));
    sliding = true;
    if (inSlideArea) SetColliderMaterial(slideMaterial);
    if (VavoGraphics* g = vavoGraphics.Get(); g && !g->blinking) g->Hurt(0.2f, 0, false);
    fallTimer -= eng::Time::deltaTime();
    const eng::Vec2 v = Velocity();
    const float angular = rb ? rb->AngularVelocity() : 0;
    // Slow movement, a spent timer and little spin must all hold at once, or the racer would stand
    // up in mid-tumble. Water below ends the fall without these conditions.
    if (std::hypot(v.x, v.y) < 1 && fallTimer < 0 && std::abs(angular) < 50) {
        GetUp(State::running);
        return;
    }
    const eng::Vec2 p = Pos();
    eng::RaycastHit2D water = Probe(p + eng::Vec2{0, 0.75f}, p + eng::Vec2{0, -2});
    if (water && water.object->tag == "Water") GetUp(State::swimming);
}

void RaceVavo::JumpReady() {
    if (state != State::jumping) return;
    jumpCrouch = 0;
    const int level = Level(Skills::Skill::jumping);
    // The unadjusted level picks the state and the adjusted one the launch speed.
    if (level > 50) {
        state = State::standing;
    } else {
        fallTimer = 2;
        state = State::falling;
    }
    if (level <= 0) {
        FreeRotation();
        SetVelocity({1, 0});
        if (rb) rb->SetAngularVelocity(-100);
    } else {
        const float l = L(Skills::Skill::jumping);
        // Adjusted level 100 gives half of (8, 15) plus (4, 8), a take-off of (8, 15.5).
        SetVelocity(eng::Vec2{8, 15} * (l / 200) + eng::Vec2{4, 8});
    }
}
