// The tower duck: runs by itself, turns at the walls, jumps a storey on a tap and dies on spikes or
// on falling into the trigger that climbs with it.
#include <cmath>

#include "core/audio/SFX.h"
#include "core/behaviours/CameraFollow.h"
#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/anim/Animator.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingGame.h"
#include "trainings/jumping/JumpingBeginner.h"

namespace jumping_duck {
constexpr float kFallCap = 24;
// Accepts null and answers false, so the contact handlers can pass otherObject on unchecked.
bool NameHas(const eng::Object* o, const char* part) {
    return o && o->name.find(part) != std::string::npos;
}
}  // namespace jumping_duck

void JumpingBeginnerVavo::Start() {
    instance = eng::Ref<JumpingBeginnerVavo>(this);
    currentSpeed = xVel;
    if (!rb) rb = GetObject().Get<eng::Rigidbody2D>();
    levelCode = TrainingGame::GetLevel();
    const eng::Vec3 p = GetObject().Position();
    xpPosition = {p.x, p.y};
    // Starting at the duck's own height means the trigger is never placed lower than where the run
    // began.
    deathTriggerY = p.y;
    // The callback finds the duck through instance on each call instead of capturing this one, and
    // reports "not dead" when there is none.
    SmoothFollow::targetDead = [] {
        JumpingBeginnerVavo* duck = instance.Get();
        return duck && duck->dead;
    };
    eng::Camera* cam = CameraFinder::camera();
    // The limit is 5:3. A 4:3 screen (1.33) gets the wider view, a 16:9 one (1.78) keeps the
    // scene's setting.
    if (cam && cam->Aspect() < 1.6666666f) {
        // Narrow screens see more of the tower so both walls stay in view.
        cam->orthographicSize = 10.5f;
        if (auto* follow = cam->GetObject().Get<SmoothFollow>()) {
            follow->bottom = 1.1f;
            follow->Start();
        }
    }
}

// A clip of 0.9 seconds gives a jump of 0.6. With 0, Jump skips its loop and ends at once, so it
// never divides by this length.
float JumpingBeginnerVavo::JumpLength() const {
    VavoGraphics* look = vavoAnimation.Get();
    if (!look || !look->animator) return 0;
    return look->animator->ClipLength("JumpRoll") / 1.5f;
}

// Scales the run speed to the stride. The animation time counts whole cycles too, so only its
// fraction is used: 3.25 reads the curve at 0.25. A jump takes a flat half instead, whatever the
// clip shows.
float JumpingBeginnerVavo::RunFactor() const {
    if (jumping) return 0.5f;
    VavoGraphics* look = vavoAnimation.Get();
    if (!look || !look->animator) return runVelocityCurve.Evaluate(0);
    const float t = look->animator->NormalizedTime();
    return runVelocityCurve.Evaluate(t - std::floor(t));
}

// A living duck handles taps, speed, the trigger and XP; a dead one only tips over. The contact
// handlers just set flags, and the wall and floor timers at the end act on them in both cases.
void JumpingBeginnerVavo::Update() {
    if (eng::Time::timeScale() < 0.5f) return;
    VavoGraphics* look = vavoAnimation.Get();
    if (!dead) {
        // A tap during a jump is remembered in jumpSoon and starts the next jump as soon as one is
        // possible. A tap in mid-fall, with neither jumping nor canJump set, is dropped.
        if (Input2::actionDown() || jumpSoon) {
            if (jumping) {
                jumpSoon = true;
            } else if (canJump) {
                // Set before the routine starts, so RunFactor already gives the jump's half speed
                // on this frame.
                jumping = true;
                jumpSoon = false;
                StartRoutine(Jump());
            }
        }
        // The sideways speed is factor * xVel * 2: at an xVel of 10 that is 18 for a factor of
        // 0.9, and 10 during a jump.
        const float factor = RunFactor();
        if (look)
            look->direction =
                vavoDirection == 1 ? VavoGraphics::Direction::east : VavoGraphics::Direction::west;
        // Falls are capped at a speed no floor can be stepped through at.
        if (rb)
            rb->SetVelocity({factor * xVel * 2.0f * static_cast<float>(vavoDirection),
                             std::max(rb->Velocity().y, -jumping_duck::kFallCap)});

        const eng::Vec3 p = GetObject().Position();
        deathTriggerY = std::max(deathTriggerY, p.y);
        if (eng::Object* trigger = deathTrigger.Get()) trigger->SetPosition({0, deathTriggerY, 0});
        // Height is measured from the last rewarded position, not from fixed floor lines. A start
        // at -3.15 pays first at 0.85, and the mark then moves to wherever the duck is on that
        // frame.
        if (p.y >= xpPosition.y + jumping::kStoreyHeight) {
            const int stage = TrainingGame::GetLevel();
            // Stages outside 0 to 4 use the nearest end, so stage 7 pays the fifth multiplier. The
            // size test covers a list set up with fewer entries.
            const size_t i = static_cast<size_t>(std::clamp(stage, 0, 4));
            TrainingGame::AddXP(i < xpMultipliers.size() ? xpMultipliers[i] : 1.0f);
            xpPosition = {p.x, p.y};
            // One step per rewarded storey: going from 10 to 30 takes 160 of them.
            if (xVel < 30) xVel += 0.125f;
        }
        currentSpeed = xVel;
        // Legs quicken along with the run: about 1.33 times normal at an xVel of 10, twice at 30.
        if (look) look->animationSpeed = xVel / 30 + 1;
    } else {
        if (doOnce2) {
            doOnce2 = false;
            Die();
        }
        deathTimer += eng::Time::deltaTime();
        // The curve's value becomes a quarter turn towards the side the duck was running to: at 1
        // it is -90 degrees when heading east and 90 when heading west.
        ExtensionMethods::SetRotation(
            GetObject(), deathCurve.Evaluate(deathTimer) * static_cast<float>(vavoDirection) * -90);
    }

    // Turning here and not in the collision handler means several wall contacts between two frames
    // still flip the direction only once; two flips would send the duck back into the wall.
    if (justOneWall) {
        vavoDirection = -vavoDirection;
        justOneWall = false;
    }
    if (hitWall) {
        directionTimer += eng::Time::deltaTime();
        if (directionTimer > 2 / xVel) {
            hitWall = false;
            directionTimer = 0;
        }
    }
    // Leaving a floor does not forbid jumping at once: a tap within the next 0.2 seconds still
    // works. Touching a floor again clears stopJump and with it the countdown.
    if (stopJump) {
        stopJumpTimer += eng::Time::deltaTime();
        if (stopJumpTimer > 0.2f) {
            stopJump = false;
            stopJumpTimer = 0;
            canJump = false;
        }
    } else {
        stopJumpTimer = 0;
    }
}

// Runs once, on the first update that finds the duck dead. From then on Update no longer sets the
// velocity, so the drag set here is what slows the body.
void JumpingBeginnerVavo::Die() {
    if (VavoGraphics* look = vavoAnimation.Get()) {
        look->Hurt(5, 0, false);
        look->currentAnimation = VavoGraphics::AnimationName::standingSide;
        look->animationSpeed = 0;
    }
    TrainingGame::EndGameInSeconds(1);
    if (rb) {
        rb->SetDrag(0.4f);
        rb->SetFreezeRotation(false);
    }
    deathTimer = 0;
}

// Moves the duck up by hand, one step per frame, while Update keeps driving it sideways. Heights
// are relative to the take-off point: with the scene's curve the peak of 1.16 lies 4.64 above it
// and the end of 1.03 lies 4.12 above, just over the next floor.
eng::Routine JumpingBeginnerVavo::Jump() {
    canJump = false;
    VavoGraphics* look = vavoAnimation.Get();
    if (look) look->currentAnimation = VavoGraphics::AnimationName::jumpRoll;
    const float startY = GetObject().Position().y;
    const float length = JumpLength();
    float t = 0;
    while (t < length) {
        t += eng::Time::deltaTime();
        // The rig is fetched again on each pass, since it may have gone while the routine was
        // waiting for the next frame.
        if (t > 0.1f && (look = vavoAnimation.Get())) {
            look->currentAnimation = VavoGraphics::AnimationName::runningSide;
            // The run does not turn the rig, so the start of the roll is taken back here.
            look->GetObject().SetLocalRotation(0);
        }
        // Death in mid-jump stops the placing by hand, and the body falls from where it is.
        if (dead) break;
        const float y = startY + jumpCurve.Evaluate(t / length) * jumping::kStoreyHeight;
        // The climb is placed by hand, so the fall speed gathered meanwhile is dropped.
        if (rb) {
            ExtensionMethods::SetPosY(*rb, y);
            ExtensionMethods::SetVelocityY(*rb, 0);
        } else {
            ExtensionMethods::SetPosY(GetObject(), y);
        }
        co_await eng::NextFrame();
    }
    // Reached after a finished jump and a broken-off one alike. If it stayed set, no further jump
    // could start and the run would stay at half speed.
    jumping = false;
}

void JumpingBeginnerVavo::OnCollisionBegin(const eng::Collision2D& collision) {
    const eng::Object* other = collision.otherObject;
    if (jumping_duck::NameHas(other, "Wall")) {
        hitWall = true;
        justOneWall = true;
        const eng::Vec2 at = collision.FirstPoint();
        eng::Templates::Instantiate(bumpParticles, {at.x, at.y, -1});
        if (VavoGraphics* look = vavoAnimation.Get()) look->Hurt(0.4f, 0.25f, false);
        SFX::Play("Hit 4", GetObject().Position(), false, 1, 1);
        Input2::Vibrate(Input2::VibrationType::small);
    }
    if (jumping_duck::NameHas(other, "Floor") || jumping_duck::NameHas(other, "Disintegrating")) {
        // Brushing a floor during the climb must not cut the roll short.
        if (!jumping)
            if (VavoGraphics* look = vavoAnimation.Get())
                look->currentAnimation = VavoGraphics::AnimationName::runningSide;
        stopJump = false;
        // This can happen in mid-jump as well; Update tests jumping first, so it doesn't allow a
        // second jump in the air.
        canJump = true;
    }
    if (dead) eng::ShakeCamera({0.15f, 0.15f, 0.15f}, 0.075f);
}

// Repeats the reset while contact lasts. Leaving one floor piece while standing on another would
// otherwise let the countdown take the jump away.
void JumpingBeginnerVavo::OnCollisionStay(const eng::Collision2D& collision) {
    if (jumping_duck::NameHas(collision.otherObject, "Floor") ||
        jumping_duck::NameHas(collision.otherObject, "Disintegrating")) {
        stopJump = false;
        canJump = true;
    }
}

// Only starts the countdown in Update; canJump itself stays as it is until that runs out.
void JumpingBeginnerVavo::OnCollisionEnd(const eng::Collision2D& collision) {
    if (jumping_duck::NameHas(collision.otherObject, "Floor")) stopJump = true;
}

// Marks the duck dead and leaves the rest to Update, so touching several spikes still ends the run
// only once. Spikes match on part of the name, the death trigger on its whole name.
void JumpingBeginnerVavo::OnTriggerBegin(const eng::Collision2D& trigger) {
    const eng::Object* other = trigger.otherObject;
    if (jumping_duck::NameHas(other, "Spike")) {
        dead = true;
        eng::ShakeCamera({0.15f, 0.15f, 0.15f}, 0.075f);
        Input2::Vibrate(Input2::VibrationType::veryStrong);
    } else if (other && other->name == "Death Trigger") {
        dead = true;
    }
}

// Each run's duck writes these anew on its first frame; until then the floors see no duck.
ENG_SCENE_STATE_RESET("Jumping Beginner", "Jumping Beginner duck", [] {
    JumpingBeginnerVavo::instance = {};
    JumpingBeginnerVavo::currentSpeed = 10;
});

ENG_REGISTER(JumpingBeginnerVavo, void, [](eng::TypeBuilder<JumpingBeginnerVavo>& t) {
    t.Field("deathTrigger", &JumpingBeginnerVavo::deathTrigger);
    t.Field("bumpParticles", &JumpingBeginnerVavo::bumpParticles);
    t.Field("jumpCurve", &JumpingBeginnerVavo::jumpCurve);
    t.Field("deathCurve", &JumpingBeginnerVavo::deathCurve);
    t.Field("runVelocityCurve", &JumpingBeginnerVavo::runVelocityCurve);
    t.Field("xVel", &JumpingBeginnerVavo::xVel);
    t.Field("xpMultipliers", &JumpingBeginnerVavo::xpMultipliers);
})
