// The player's duck of "Flying Beginner": glide, dive, climb off a pad, hover, glide on; XP by the
// distance flown; the crash.
#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "training/Ragdoll.h"
#include "training/TrainingGame.h"
#include "trainings/flying/FlyingBeginner.h"

using flying::Has;

namespace {
// Rows run from stage 0 to stage 4. Read them through FlyingStageFor, which keeps the index in
// range.
const FlyingStage kStages[5] = {
    {20, 1, 1, false}, {18, 2, 1, false}, {16, 3, 1, false}, {14, 4, 2, true}, {12, 5, 2, true},
};

const eng::Vec3 kBounceShake{0.15f, 0.15f, 0.15f};
constexpr float kBounceShakeSeconds = 0.075f;
}  // namespace

// Clamps rather than fails: stage -1 reads row 0 and stage 7 reads row 4.
const FlyingStage& FlyingStageFor(int stage) {
    return kStages[stage < 0 ? 0 : stage > 4 ? 4 : stage];
}

// These members belong to the class, not to one duck, so a new run would inherit them from the
// last one. The scene reset registered below calls this.
void FlyingBeginnerVavoV3::ResetStatics() {
    instance = {};
    npcVavoVel = 0;
    canKill = false;
}

// Dives, climbs and the crash use 0, gliding and hovering use 1. The 2 set in Start lasts until
// the first Update that gets past its guard.
void FlyingBeginnerVavoV3::SetAnimation(int value) {
    // The drawing's own animation, which its late pass turns into the animator's parameter.
    if (dg) dg->currentAnimation = static_cast<VavoGraphics::AnimationName>(value);
}

void FlyingBeginnerVavoV3::Start() {
    myCam = CameraFinder::camera();
    instance = eng::Ref<FlyingBeginnerVavoV3>(this);
    levelCode = TrainingGame::GetLevel();
    if (!rb) rb = GetObject().Get<eng::Rigidbody2D>();
    if (!dg) dg = eng::Ref<VavoGraphics>(GetObject().GetInChildren<VavoGraphics>(true));
    state = State::flying;
    startingPosX = GetObject().Position().x;
    canKill = false;
    // Keeps the base speed apart, because Update overwrites xSpeed with base times multiplier.
    // Scaling xSpeed by itself would compound the growth every frame.
    actualXSpeed = xSpeed;
    npcVavoVel = 0;
    SetAnimation(2);
}

// Refused while already diving or on the way up from a normal pad, but allowed out of a glide, a
// hover or a super jump. Returns whether the dive began.
bool FlyingBeginnerVavoV3::Dive() {
    if (state == State::falling || state == State::climbing) return false;
    state = State::falling;
    currentAngle = 0;
    targetAngle = -175;
    // The hover clock restarts here, so a dive that cuts a hover short doesn't shorten the next
    // one.
    timer = 0;
    // Remembered for a later super jump, which levels out against this height.
    diveYPos = GetObject().Position().y;
    if (rb) rb->SetDrag(0);
    return true;
}

void FlyingBeginnerVavoV3::EnterHovering() {
    state = State::hovering;
    // For example, a reading of 350 becomes -10, so the turn back to level covers about 10 degrees
    // instead of 350.
    float angle = GetObject().Rotation();
    // The signed angle, so the duck levels out the short way round.
    currentAngle = angle >= 180 ? angle - 360 : angle;
    targetAngle = 0.1f;
}

// Holds the duck at zero vertical speed for just over a second, then hands it back to the glide.
// Each frame closes a quarter of the remaining angle: from -10 towards 0.1 the first step gives
// -7.475.
void FlyingBeginnerVavoV3::Hover(float dt) {
    canKill = false;
    SetAnimation(1);
    currentAngle += (targetAngle - currentAngle) * 0.25f;
    ExtensionMethods::SetRotation(GetObject(), currentAngle);
    rb->SetVelocity({xSpeed, 0});
    timer += dt;
    if (timer > 1) {
        timer = 0;
        state = State::flying;
    }
}

// Acts only when the flag changes, so Hurt is called once as a dive begins and not on every frame
// of it.
void FlyingBeginnerVavoV3::HoldHurt(bool hurt) {
    if (!dg || dg->hurt == hurt) return;
    if (hurt) {
        dg->Hurt(99, 0, false);
    } else {
        dg->hurt = false;
        dg->UpdateGraphics(false);
    }
}

void FlyingBeginnerVavoV3::Update() {
    // Below half speed the whole step is skipped, so the hover and rival clocks, the speed growth,
    // XP and a pending crash all wait.
    if (eng::Time::timeScale() < 0.5f || !rb) return;
    const float dt = eng::Time::deltaTime();
    eng::Object& duck = GetObject();

    // Forward speed is set afresh each frame, while vertical speed is left to gravity and the
    // bounces.
    rb->SetVelocity({xSpeed, rb->Velocity().y});
    xSpeed = actualXSpeed * multiplier;
    // Grows by 0.5 for each minute of play. It also scales gravity in dives and climbs, so these
    // quicken along with the forward speed.
    multiplier += dt / 120;

    // Dive changes the state before the switch below, so the falling case already applies on the
    // frame of the press.
    if (Input2::actionDown()) {
        Dive();
    } else if (state == State::flying) {
        canKill = false;
        SetAnimation(1);
        rb->SetGravityScale(0.1f);
        rb->SetDrag(0.2f);
    } else {
        rb->SetDrag(0);
    }

    HoldHurt(state == State::falling);  // hurt eyes while diving
    const float vy = rb->Velocity().y;
    switch (state) {
        case State::falling:
            canKill = true;
            SetAnimation(0);
            // The nose tips over only once the duck is really sinking. Each frame covers a
            // sixteenth of the way to -175, so from 0 the first step is about -10.9.
            if (vy < 0) {
                currentAngle += (targetAngle - currentAngle) * 0.0625f;
                ExtensionMethods::SetRotation(duck, currentAngle);
            }
            rb->SetGravityScale(multiplier * 4);
            rb->SetVelocity({xSpeed, vy});
            break;
        case State::climbing:
        case State::superJumping: {
            const bool super = state == State::superJumping;
            canKill = true;
            // The tilt follows the vertical speed: 5 units a second up gives 80 degrees, and at
            // the peak it is 0, ready for the hover.
            ExtensionMethods::SetRotation(duck, vy * 16);
            SetAnimation(0);
            rb->SetGravityScale(multiplier * (super ? 3 : 3.2f));
            // A super jump may coast up past its dive's start; it levels out once back below it.
            const bool levelled = !super || duck.Position().y <= diveYPos || duck.Position().y < 8;
            // With a dive begun at 12 and a peak at 15, a super jump levels out at 12. With a dive
            // begun at 3, it levels out as soon as it sinks below 8. A normal climb does so at its
            // peak.
            if (vy <= 0 && levelled) EnterHovering();
            break;
        }
        default:
            break;
    }
    // Kept after the switch so that a duck which has just levelled out hovers in the same frame.
    if (state == State::hovering) Hover(dt);

    // Stored after the state has set its velocities. IncomingYVelocity compares it with the speed
    // found at the next pad contact.
    lastYVelocity_ = rb->Velocity().y;
    if (levelCode >= 3) RivalClock(dt);
    PayXP();
    // OnCollisionBegin raises this flag and DeathSequence lowers it, so one crash contact plays
    // the sequence once.
    if (dead) DeathSequence();
    WaterScenery();
}

// Pays once per stretch of 20 units less 2 per stage, so 14 at stage 3. The next stretch starts
// from the current x, so overshoot isn't carried over: paid at 20.4 on stage 0, the next is due
// past 40.4. A stage without an entry in xpMultipliers pays 1.
bool FlyingBeginnerVavoV3::PayXP() {
    const int stage = TrainingGame::GetLevel();
    const float x = GetObject().Position().x;
    if (x <= startingPosX + 20 - 2 * static_cast<float>(stage)) return false;
    const int i = stage < 0 ? 0 : stage > 4 ? 4 : stage;
    TrainingGame::AddXP(i < static_cast<int>(xpMultipliers.size()) ? xpMultipliers[i] : 1);
    startingPosX = x;
    return true;
}

void FlyingBeginnerVavoV3::DeathSequence() {
    SetAnimation(0);
    TrainingGame::EndGameInSeconds(2);
    if (dg) dg->hurt = true;
    GetObject().layer = flying::kFallenLayer;
    // The direct children are moved to the fallen layer too, since setting the parent's layer
    // covers only the parent object here.
    for (eng::Object* child : GetObject().Children()) child->layer = flying::kFallenLayer;
    if (rb) rb->SetAngularDrag(0.5f);
    eng::Templates::Instantiate(starsTemplate, GetObject().Position());
    const float spin = static_cast<float>(eng::GlobalRandom().Range(200, 400));
    if (auto* ragdoll = GetObject().Get<Ragdoll>()) ragdoll->RagDoll(spin);
    dead = false;
}

// The first wait is the registered timeToSpawnNpc. After each spawn a new wait between 3 and 6
// seconds is drawn.
void FlyingBeginnerVavoV3::RivalClock(float dt) {
    spawnVavoTimer += dt;
    if (spawnVavoTimer <= timeToSpawnNpc) return;
    timeToSpawnNpc = static_cast<float>(eng::GlobalRandom().Range(3, 6));
    spawnVavoTimer = 0;
    flying::SpawnRival(npcVavo, GetObject().Position(), rb->Velocity().x, myCam, npcVavoVel);
}

void FlyingBeginnerVavoV3::WaterScenery() {
    if (!myCam) return;
    const float right = myCam->ViewportToWorldPoint({1, 1, 0}).x;
    const float left = myCam->ViewportToWorldPoint({0, 0, 0}).x;
    // Water placed at x 50 shows while the view's right edge is past 48 and its left edge has not
    // passed 70. Empty links are skipped.
    for (auto& link : waterBodies) {
        eng::Object* water = link.Get();
        if (!water) continue;
        const float x = water->Position().x;
        if (right > x - 2 && !water->ActiveSelf()) water->SetActive(true);
        if (left > x + 20 && water->ActiveSelf()) water->SetActive(false);
    }
}

void FlyingBeginnerVavoV3::OnTriggerBegin(const eng::Collision2D& trigger) {
    eng::Object* touched = trigger.otherObject;
    if (!touched || touched->IsDestroyed() || !rb) return;
    eng::Object* pad = flying::PadRoot(touched);
    // A copy, because the pad may be destroyed partway through while later branches still test its
    // name.
    const std::string name = pad->name;
    const eng::Vec3 at = GetObject().Position();
    const eng::Vec3 padAt = pad->Position();
    if (!dead) {
        if (Has(name, "Pad") && !Has(name, "Super")) {
            SFX::Play("Bounce", at, true, 1, 1);
            // Falling at -12 becomes climbing at 12. A second pad met in the same frame still
            // gives its effects but leaves the speed alone.
            if (FirstBounceThisFrame()) rb->SetVelocity({xSpeed, -IncomingYVelocity()});
            // Kept so that MetTopOrUnderside can restore the climb if the pad's solid base then
            // slows the duck.
            bounceSpeed_ = rb->Velocity().y;
            SetAnimation(0);
            targetAngle = 0;
            state = State::climbing;
            eng::ShakeCamera(kBounceShake, kBounceShakeSeconds);
            eng::Templates::Instantiate(smokeTemplate, padAt - eng::Vec3{0, 0, 1});
            Input2::Vibrate(Input2::VibrationType::medium);
        }
        if (Has(name, "Jump") && !Has(name, "Moving") && !pad->IsDestroyed()) {
            eng::Templates::Instantiate(brokenJumpPad, padAt - eng::Vec3{0, 0.3f, 0});
            eng::Destroy(pad);
        }
        if (Has(name, "Coin")) TrainingGame::CollectCoin(levelCode + 1, at);
        if (Has(name, "Super") && !pad->IsDestroyed()) {
            SFX::Play("Bounce", at, true, 1.2f, 1);
            eng::Templates::Instantiate(brokenJumpPad, padAt);
            // Half as strong again as a normal pad: falling at -12 sends the duck up at 18.
            if (FirstBounceThisFrame()) rb->SetVelocity({xSpeed, -1.5f * IncomingYVelocity()});
            bounceSpeed_ = rb->Velocity().y;
            SetAnimation(0);
            targetAngle = 0;
            state = State::superJumping;
            eng::ShakeCamera(kBounceShake, kBounceShakeSeconds);
            eng::Templates::Instantiate(smokeTemplate, padAt - eng::Vec3{0, 0, 1});
            eng::Destroy(pad);
            Input2::Vibrate(Input2::VibrationType::medium);
        }
    }
    // Outside the check on dead, so a duck that has just crashed can still shatter these pads.
    if (Has(name, "Broken") && !pad->IsDestroyed()) {
        SFX::Play("Crash Wood 2", at, false, 1, 1);
        flying::ShatterBrokenPad(*pad, rb->Velocity().y, smokeTemplate, brokenL, brokenR);
        Input2::Vibrate(Input2::VibrationType::strong);
    }
}

void FlyingBeginnerVavoV3::OnCollisionBegin(const eng::Collision2D& collision) {
    eng::Object* other = collision.otherObject;
    if (!other || !rb) return;
    const std::string& name = other->name;
    if (Has(name, "Floor")) {
        if (auto* dust = dirtParticles.Get() ? dirtParticles.Get()->Get<eng::ParticleSystem>() : nullptr)
            dust->Play();
        else
            eng::Log::Info("MISSING DIRT PARTICLES");
    }
    // Must come before the crash code, or a late contact with a pad's top after a good bounce
    // would end the flight.
    if (Has(name, "Pad") && MetTopOrUnderside(collision)) return;
    // Only a hit on the side gets here, and it throws the duck backwards.
    if (Has(name, "Pad")) rb->SetVelocity({-10, rb->Velocity().y});
    // Touching another duck is harmless, and a crash already under way isn't started again.
    if (Has(name, "Vavo") || dead) return;
    // The floor, the side of a pad and anything else solid end the flight alike.
    eng::ShakeCamera(kBounceShake, kBounceShakeSeconds);
    SetAnimation(0);
    dead = true;
    rb->SetDrag(1);
    rb->SetGravityScale(1);
    // Lets the body tumble. The ragdoll and the end of the game follow in DeathSequence, from
    // Update.
    rb->SetFreezeRotation(false);
    Input2::Vibrate(Input2::VibrationType::veryStrong);
}

bool FlyingBeginnerVavoV3::FirstBounceThisFrame() {
    // Two pads met at once (a moving pad sliding over another) turn the duck round once, not back.
    const uint64_t frame = eng::Time::frameCount();
    // Asking also claims the frame, so call this only when about to turn the duck round.
    if (bounceFrame_ == frame) return false;
    bounceFrame_ = frame;
    return true;
}

float FlyingBeginnerVavoV3::IncomingYVelocity() const {
    // The pad's top is reported a step after the duck enters it, so a fast dive may already rest on
    // the base: the fall it came in with is the one to turn round.
    const float vy = rb->Velocity().y;
    // With -15 stored and 0 now, the result is -15. With -14 now the duck is still falling fast,
    // so -14 is used.
    return lastYVelocity_ < 0 && vy > lastYVelocity_ && std::fabs(vy) < 0.5f ? lastYVelocity_ : vy;
}

// Not a pure test: on a top contact during a climb it also restores the bounce speed. For a base
// from y 2 to 3, a duck centred at 1.5 is underneath, at 2.5 at the side and at 3 on top.
bool FlyingBeginnerVavoV3::MetTopOrUnderside(const eng::Collision2D& collision) {
    // Meeting the base from above or below is the bounce arriving late, not a crash into its side.
    if (!collision.otherCollider) return false;
    const eng::Bounds2D box = collision.otherCollider->Bounds();
    const eng::Vec3 at = GetObject().Position();
    if (at.x < box.min.x || at.x > box.max.x) return false;  // a corner is the side
    const float y = at.y;
    if (y < box.min.y) return true;
    if (y < box.max.y) return false;
    // A bounce of 12 that the base has stopped to 0 goes back to 12, and a faster speed is kept.
    if (state == State::climbing || state == State::superJumping)
        rb->SetVelocity({xSpeed, std::max(bounceSpeed_, std::fabs(rb->Velocity().y))});
    return true;
}

void FlyingBeginnerVavoV3::OnCollisionEnd(const eng::Collision2D& collision) {
    if (!collision.otherObject || !Has(collision.otherObject->name, "Floor")) return;
    if (auto* dust = dirtParticles.Get() ? dirtParticles.Get()->Get<eng::ParticleSystem>() : nullptr)
        dust->Stop();
}

ENG_SCENE_STATE_RESET("Flying Beginner", "Flying Beginner run", [] { FlyingBeginnerVavoV3::ResetStatics(); });

// Run state such as levelCode, startingPosX and actualXSpeed is left out of this list, as Start
// fills it in.
ENG_REGISTER(FlyingBeginnerVavoV3, void, [](eng::TypeBuilder<FlyingBeginnerVavoV3>& t) {
    t.Field("xSpeed", &FlyingBeginnerVavoV3::xSpeed);
    t.Field("timeToSpawnNpc", &FlyingBeginnerVavoV3::timeToSpawnNpc);
    t.Field("starsTemplate", &FlyingBeginnerVavoV3::starsTemplate);
    t.Field("npcVavo", &FlyingBeginnerVavoV3::npcVavo);
    t.Field("brokenJumpPad", &FlyingBeginnerVavoV3::brokenJumpPad);
    t.Field("brokenL", &FlyingBeginnerVavoV3::brokenL);
    t.Field("brokenR", &FlyingBeginnerVavoV3::brokenR);
    t.Field("smokeTemplate", &FlyingBeginnerVavoV3::smokeTemplate);
    t.Field("xpMultipliers", &FlyingBeginnerVavoV3::xpMultipliers);
})
