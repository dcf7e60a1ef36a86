/*
 * Drives one racer, the player's or a rival's, as a state machine on top of a physics body. Start
 * binds the body, drawing and stats; the first collision makes the racer ready, and from then on
 * Update runs the step for the current state while collisions and triggers switch between states.
 * Physics turns the body while it is falling or frozen, and in the other states Update eases it
 * towards a target angle. Only the player spends the shared Race::energy and Race::boost, and
 * falls asleep when both run out. Finish stops the steering and leaves the rest to two routines.
 */
#include "competitions/RaceVavo.h"

#include <algorithm>
#include <cmath>

#include "competitions/Arena.h"
#include "competitions/Race.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "engine/anim/Animator.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "looks/VavoGraphics.h"
#include "profile/SaveData.h"

namespace {
// Brings an angle into -180 to 180: 350 becomes -10 and -270 becomes 90. GetUp relies on it so
// that the body rights itself the short way round.
float Angle180(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

float Now() {
    return eng::Time::timeSinceLevelLoad();
}
}  // namespace

int RaceVavo::Level(Skills::Skill skill) const {
    return VavoStats::GetLevel(stats.GetXP(skill));
}

// The player's bonus is 50 levels whether one or both of the flags are set; rivals get the plain
// level.
float RaceVavo::Adjusted(float baseLevel) const {
    return isPlayer && (Race::boosting || Race::coffeeBoost) ? baseLevel + 50 : baseLevel;
}

eng::Vec2 RaceVavo::Pos() const {
    eng::Vec3 p = GetObject().Position();
    return {p.x, p.y};
}

eng::Vec2 RaceVavo::Velocity() const {
    return rb ? rb->Velocity() : eng::Vec2{};
}

void RaceVavo::SetVelocity(eng::Vec2 v) {
    if (rb) rb->SetVelocity(v);
}

eng::Vec2 RaceVavo::HeadPoint() const {
    if (VavoGraphics* g = vavoGraphics.Get(); g && g->head) {
        // The eye looks out from the head as the rig stands at full width across: the courses were
        // laid out for that reach, so drawing the duck narrower does not change how it races.
        const eng::Object& rig = g->GetObject();
        const float across = std::abs(rig.LocalScale().x);
        eng::Vec3 local = GetObject().InverseTransformPoint(g->head->Position());
        // Undoes the rig's width about the rig's own x. With the rig at 0.1, the head at 0.5 and a
        // width of 0.8, the eye sits at 0.1 + 0.4 / 0.8 = 0.6. Dividing by the absolute width
        // keeps a mirrored rig's head on its own side.
        if (across > 0) local.x = rig.LocalPosition().x + (local.x - rig.LocalPosition().x) / across;
        const eng::Vec3 p = GetObject().TransformPoint(local);
        return {p.x, p.y};
    }
    return Pos() + eng::Vec2{0.2f, 2.0f};
}

// Leaves out the racer's own body, which the line could otherwise strike first. Without a physics
// world the result is empty and counts as no hit.
eng::RaycastHit2D RaceVavo::Probe(eng::Vec2 from, eng::Vec2 to) const {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    if (!world) return {};
    eng::QueryFilter filter(groundLayers);
    filter.Ignore(rb);
    return world->Linecast(from, to, filter);
}

void RaceVavo::Animate(int animation, float speed) {
    VavoGraphics* g = vavoGraphics.Get();
    if (!g) return;
    g->currentAnimation = static_cast<VavoGraphics::AnimationName>(animation);
    // A negative speed means keep the present one; 0 is a real speed and is applied.
    if (speed >= 0) g->animationSpeed = speed;
}

void RaceVavo::FreeRotation() {
    if (rb) rb->SetFreezeRotation(false);
}

void RaceVavo::FreezeRotation() {
    if (rb) rb->SetFreezeRotation(true);
}

void RaceVavo::SetColliderMaterial(const eng::PhysicsMaterial2D& material) {
    for (eng::Collider2D* c : GetObject().GetAll<eng::Collider2D>())
        if (!c->IsTrigger()) c->SetMaterial(material);
}

// Ends a fall and hands the rotation back to Update. currentAngle was not updated during the fall,
// so it is read from the body here; otherwise the racer would snap to its old angle. While
// gettingUp is set, walls do not start a climb and jump points are ignored.
void RaceVavo::GetUp(State next) {
    state = next;
    gettingUp = true;
    inSlideArea = false;
    SetColliderMaterial(normalMaterial);
    currentAngle = Angle180(GetObject().Rotation());
    FreezeRotation();
    if (rb) rb->SetAngularVelocity(0);
}

void RaceVavo::Start() {
    state = State::running;
    rb = GetObject().Get<eng::Rigidbody2D>();
    if (!vavoGraphics) vavoGraphics = GetObject().GetInChildren<VavoGraphics>(true);
    if (VavoGraphics* g = vavoGraphics.Get()) animator = g->animator;
    if (isPlayer) {
        // Replaces whatever stats the player's object carried. This has to come before the drawing
        // is given its copy below.
        stats =
            Arena::inArena ? SaveData::currentSaveProfile.avatarStats : SaveData::currentSaveProfile.stats;
        id = 0;
    }
    if (VavoGraphics* g = vavoGraphics.Get()) g->stats = stats;
    FreezeRotation();
    SetColliderMaterial(normalMaterial);
}

// Returns false while time is paused. In the tutorial Update calls this even then, so a rush can
// be clicked and paid for before the racer moves again.
bool RaceVavo::PlayerPart() {
    Race* race = Race::instance.Get();
    if (race && race->BoostClicked()) {
        Race::energy -= 0.2f;
        if (VavoGraphics* g = vavoGraphics.Get()) g->Hurt(0.5f, 0, true);
        Input2::Vibrate(Input2::VibrationType::small);
    }
    // Sleep needs both amounts used up, happens once, and cannot come after Finish, which sets
    // stopEnergyDecrease. The large fallTimer also keeps OnCollisionBegin from treating the
    // sleeper's landing as a bonk.
    if (Race::energy <= 0 && Race::boost <= 0 && !stopEnergyDecrease && !asleep) {
        Invoke("ShutEyes", 0.1f);
        fallTimer = 999;
        state = State::falling;
        if (VavoGraphics* g = vavoGraphics.Get()) g->Blink(999);
        if (auto* z = zParticles.Get()) z->Play();
        Invoke("ShowSleepMessage", 1);
        asleep = true;
    }
    return !eng::Time::Paused();
}

// The order of the steps counts: the moving states run first, then the look ahead may turn them
// into a climb, and falling comes last so that a fall begun earlier in the frame is handled at
// once.
void RaceVavo::Update() {
    if (state == State::finished) GetObject().SetRotation(0);
    const bool paused = eng::Time::Paused();
    Race* race = Race::instance.Get();
    const bool tutorialPlayer = isPlayer && race && race->tutorial;
    if (!ready || asleep || finished || (paused && !tutorialPlayer)) return;
    if (isPlayer && !PlayerPart()) return;

    float targetAngle = 0;
    bool grounded = false;
    if (state == State::running) RunState(targetAngle, grounded);
    if (state == State::flying) FlyState();
    if (state == State::swimming) {
        SwimState();
    } else if (auto* b = bubbleParticles.Get(); b && b->IsPlaying()) {
        b->Stop();
    }

    bool skipToFall = false;
    eng::Vec2 head = HeadPoint();
    // Looks one unit along world x, however the body is tilted. A solid hit starts a climb even
    // from a jump's crouch, while a trigger does not.
    if (eng::RaycastHit2D eye = Probe(head, head + eng::Vec2{1, 0})) {
        if (state == State::falling)
            skipToFall = true;
        else if (state != State::frozen && !gettingUp && !eye.trigger)
            state = State::climbing;
    }
    if (!skipToFall) {
        if (state == State::climbing) ClimbState(targetAngle);
        if (state == State::jumping) {
            Animate(static_cast<int>(VavoGraphics::AnimationName::jumpingSide),
                    L(Skills::Skill::strength) / 50 + 0.5f);
            // The racer is held still while it crouches; after one second the jump is released
            // from here.
            SetVelocity({0, 0});
            jumpCrouch += eng::Time::deltaTime();
            if (jumpCrouch > 1) JumpReady();
        }
    }
    if (state == State::falling) {
        FallState();
    } else {
        sliding = false;
    }

    slideSlower = std::min(1.0f, slideSlower + eng::Time::deltaTime());
    if (state != State::falling && state != State::frozen) {
        // Covers an eighth of the remaining angle each frame: from 0 towards 40 it goes to 5, then
        // to 9.375. Falling and frozen bodies are left out because this would fight the physics
        // that turns them.
        currentAngle += (targetAngle - currentAngle) * 0.125f;
        GetObject().SetRotation(currentAngle);
    }
}

// Poses the head during a slide only. It expects the head to be the first child of the drawing's
// first child, and leaves the pose alone if either is absent.
void RaceVavo::LateUpdate() {
    if (!sliding) return;
    VavoGraphics* g = vavoGraphics.Get();
    if (!g) return;
    eng::Object* graphics = g->GetObject().Child(0);
    eng::Object* head = graphics ? graphics->Child(0) : nullptr;
    if (!head) return;
    float local = std::fmod(g->GetObject().LocalRotation() + 360.0f, 360.0f);
    head->SetRotation(0);
    head->SetLocalRotation(std::clamp(local, -25.0f, 90.0f));
}

void RaceVavo::OnCollisionBegin(const eng::Collision2D& c) {
    ready = true;
    const float now = Now();
    const eng::Vec2 rel = c.relativeVelocity;
    // A bonk needs a fall with its timer under 1, an impact faster than 5, and 3 seconds since the
    // last one. Trip sets the timer to 2, so the first touch after tripping does not count.
    if (state == State::falling && fallTimer < 1 && std::hypot(rel.x, rel.y) > 5 && now - lastBonk > 3) {
        eng::Vec2 at = c.FirstPoint();
        if (stars.IsSet()) stars.Instantiate(eng::Vec3{at.x, at.y, -1});
        float a = eng::GlobalRandom().Range(0.0f, 6.2831853f);
        eng::ShakeCamera(eng::Vec3{std::cos(a) * 0.1f, std::sin(a) * 0.1f, 0}, 0.2f);
        lastBonk = now;
        if (isPlayer) Input2::Vibrate(Input2::VibrationType::medium);
    }
    // Standing ends at the next touch: on the slide layer inside a slide area the racer tips over,
    // anywhere else it runs. Celebrate waits for that change to running.
    if (state == State::standing) {
        if (inSlideArea && c.otherObject && c.otherObject->layer == kSlideFallLayer) {
            if (rb) rb->SetAngularVelocity(-100);
            state = State::falling;
        } else {
            state = State::running;
        }
    }
    if (c.otherObject && c.otherObject->tag == "Water") {
        if (state != State::frozen) state = State::swimming;
    } else if (state == State::swimming) {
        state = State::running;
    }
    // A body sliding over the points touches them again and again; one touch hurts once.
    if (isPlayer && c.otherObject && c.otherObject->name.find("Spike") != std::string::npos &&
        now - lastSpike > 0.5f) {
        lastSpike = now;
        // Boost drops to the halved energy, so any rush above it is lost too: energy 0.8 with
        // boost 1 leaves both at 0.4.
        Race::energy /= 2;
        Race::boost = Race::energy;
        if (VavoGraphics* g = vavoGraphics.Get()) g->Hurt(2, 1, false);
    }
}

void RaceVavo::OnCollisionStay(const eng::Collision2D& c) {
    if (state == State::falling && inSlideArea && slideParticles.IsSet()) {
        eng::Vec2 at = c.FirstPoint();
        slideParticles.Instantiate(eng::Vec3{at.x, at.y, -1});
    }
}

// A jump point is ignored by a racer that is standing, falling, frozen or getting up. "Killer"
// sends it back from any state.
void RaceVavo::OnTriggerBegin(const eng::Collision2D& t) {
    if (!t.otherObject) return;
    if (t.otherObject->tag == "JumpPoint") {
        if (state != State::standing && state != State::falling && state != State::frozen && !gettingUp) {
            state = State::jumping;
            jumpCrouch = 0;
        }
    } else if (t.otherObject->tag == "Killer") {
        ResetToStart();
    }
}

void RaceVavo::ResetToStart() {
    GetUp(State::running);
    eng::ShakeCamera(eng::Vec3{0.15f, 0.15f, 0.15f}, 0.15f);
    Input2::Vibrate(Input2::VibrationType::strong);
    eng::Vec3 start{};
    if (Race* race = Race::instance.Get()) start = race->playerStartPosition();
    // Detached first, so that a moving parent cannot carry the racer away from the start.
    if (GetObject().Parent()) GetObject().SetParent(nullptr);
    GetObject().SetPosition(start);
    SetVelocity({0, 0});
    // The object was moved directly, so the physics world is brought up to date at once.
    if (eng::PhysicsWorld* world = eng::PhysicsWorld::Current()) world->SyncTransforms();
}

// Freezes the racer at half its speed inside a block that slides and tumbles with it. Rotation is
// freed because Update does not steer a frozen body. The handle is stored before Unfreeze starts,
// which needs it to remove the block two seconds later.
void RaceVavo::Ice() {
    state = State::frozen;
    SetVelocity(Velocity() * 0.5f);
    Animate(static_cast<int>(VavoGraphics::AnimationName::standingSide));
    FreeRotation();
    eng::Object* block = icePrefab.IsSet() ? icePrefab.Instantiate(&GetObject(), false) : nullptr;
    if (!block) block = GetEngine().CreateObject("Ice", &GetObject());
    block->SetLocalPosition({0, 0.8f, 0});
    block->SetLocalRotation(0);
    auto* box = block->AddBehaviour<eng::BoxCollider2D>();
    box->SetOffset({0, 1.31f});
    box->SetSize({2.12f, 3.09f});
    box->SetEdgeRadius(0.2f);
    box->SetMaterial(slideMaterial);
    ice = block;
    StartRoutine(Unfreeze());
}

eng::Routine RaceVavo::Unfreeze() {
    eng::WaitSeconds wait{2};
    co_await wait;
    if (eng::Object* block = ice.Get()) GetEngine().DestroyImmediate(block);
    ice.Reset();
    // The racer comes out of the ice falling, so it still has to get up before it runs.
    state = State::falling;
}

// Adds to the present spin instead of replacing it: 30 plus a trip of 100 gives 130.
void RaceVavo::Trip(float angularVelocity) {
    FreeRotation();
    if (rb) rb->SetAngularVelocity(rb->AngularVelocity() + angularVelocity);
    fallTimer = 2;
    state = State::falling;
}

// Later calls do nothing, so crossing the line twice celebrates once. With finished set, Update
// returns early and cannot override the poses set by the routines.
void RaceVavo::Finish() {
    if (finished) return;
    finished = true;
    stopEnergyDecrease = true;
    StartRoutine(Celebrate());
}

eng::Routine RaceVavo::Celebrate() {
    // Holds the racer in standing until a collision turns it to running, so one that finishes in
    // the air lands before it celebrates.
    while (state != State::running) {
        state = State::standing;
        co_await eng::NextFrame();
    }
    eng::Vec2 v = Velocity();
    SetVelocity({v.x * 0.5f, v.y});
    state = State::standing;
    Animate(static_cast<int>(VavoGraphics::AnimationName::runningSide));
    StartRoutine(DelayCelebration());
}

eng::Routine RaceVavo::DelayCelebration() {
    SetVelocity({0, 0});
    eng::WaitSeconds wait{0.2f};
    co_await wait;
    Animate(static_cast<int>(VavoGraphics::AnimationName::celebrationHop));
    state = State::finished;
    GetObject().SetRotation(0);
    if (VavoGraphics* g = vavoGraphics.Get()) {
        // Stops what the drawing still has running, so that an earlier expression cannot cut the
        // happy one short.
        g->StopAllRoutines();
        g->Happy(999);
    }
}

// Calls itself again every 0.1 seconds until counter reaches 10. Counted from 0 that is ten calls,
// about the second that passes before ShowSleepMessage.
void RaceVavo::ShutEyes() {
    counter += 1;
    if (VavoGraphics* g = vavoGraphics.Get()) g->hurt = true;
    if (counter <= 9) Invoke("ShutEyes", 0.1f);
}

void RaceVavo::ShowSleepMessage() {
    // The notice is switched on before the default selection is made, so that its buttons are
    // already active.
    if (eng::Object* notice = sleepMessage.Get()) notice->SetActive(true);
    eng::Time::SetTimeScale(0);
    GamepadSelectionController::SelectDefault();
}

void RaceVavo::Step() {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    if (!world) return;
    const eng::Vec2 p = Pos();
    eng::QueryFilter filter(terrainLayer);
    filter.Ignore(rb);
    // Checks from just above the feet to one unit below, so dirt flies only when terrain is close
    // underfoot.
    if (world->Linecast(p + eng::Vec2{0, 0.25f}, p + eng::Vec2{0, -1}, filter))
        if (auto* dirt = dirtParticles.Get()) dirt->Play();
}

// Invoke finds ShutEyes and ShowSleepMessage by these strings, so a method renamed here must be
// renamed in those calls too.
ENG_REGISTER(RaceVavo, void, [](eng::TypeBuilder<RaceVavo>& t) {
    t.Field("isPlayer", &RaceVavo::isPlayer)
        .Field("id", &RaceVavo::id)
        .Field("stats", &RaceVavo::stats)
        .Field("fallTimer", &RaceVavo::fallTimer)
        .Field("stars", &RaceVavo::stars)
        .Field("icePrefab", &RaceVavo::icePrefab)
        .Field("slideParticles", &RaceVavo::slideParticles)
        .Method("Finish", &RaceVavo::Finish)
        .Method("Trip", &RaceVavo::Trip)
        .Method("Ice", &RaceVavo::Ice)
        .Method("ShutEyes", &RaceVavo::ShutEyes)
        .Method("ShowSleepMessage", &RaceVavo::ShowSleepMessage)
        .Method("Step", &RaceVavo::Step)
        .Method("JumpReady", &RaceVavo::JumpReady);
})
