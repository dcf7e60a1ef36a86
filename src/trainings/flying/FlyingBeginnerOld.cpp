// The two earlier Flying Beginner players.
#include "trainings/flying/FlyingBeginnerOld.h"

#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/CameraShake.h"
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

// Drives the duck for the two earlier players and builds a world for each. V1 sets the forward
// speed by hand every frame and leaves the height to gravity, whose scale it switches between
// gliding, sinking and diving. V2 flies with gravity off and sets the whole velocity from a state
// machine: contacts with pads and the floor change the state, and the next fixed step acts on it.
// OldWorld assembles the same course for either player.
void FlyingBeginnerVavo::Start() {
    if (!rb) rb = GetObject().Get<eng::Rigidbody2D>();
    if (vavoAnimation) vavoAnimation->currentAnimation = VavoGraphics::AnimationName::flyingSide;
    if (rb) rb->SetGravityScale(0);
    levelCode = TrainingGame::GetLevel();
    dead = false;
}

void FlyingBeginnerVavo::Update() {
    if (!rb || eng::Time::timeScale() < 0.5f) return;
    currentVel = travelVelocity * (superJump ? 1.5f : 1);
    rb->SetVelocity({currentVel, rb->Velocity().y});
    // All four values compound by a small share each frame until the speed reaches 25. From the
    // default 8 that takes about 2280 frames, by which time timeUntilFall has shrunk from 1.2 to
    // about 0.38.
    if (travelVelocity < 25) {
        travelVelocity += travelVelocity / 2000;
        timeUntilFall -= timeUntilFall / 2000;
        fallingGravityScale += fallingGravityScale / 3333;
        divingGravityScale += divingGravityScale / 3000;
    }
    if (!dead) ExtensionMethods::SetRotation(GetObject(), rb->Velocity().y * 3);
    if (Input2::actionDown() && !diving) {
        diving = true;
        dived = false;
    }
    // The dive is over once dived is set and the duck no longer rises. Clearing newFallTime gives
    // it a fresh glide without gravity before it sinks again.
    if (dived && rb->Velocity().y <= 0) {
        superJump = diving = dived = false;
        newFallTime = 0;
    }
    if (diving) {
        // The check above has already ended any dive that stopped rising, so dived here means the
        // duck is on its way up. It then feels 0.8 of the pull: 2.4 for the default 3.
        rb->SetGravityScale(divingGravityScale * (dived ? 0.8f : 1));
    } else {
        newFallTime += eng::Time::deltaTime();
        rb->SetGravityScale(newFallTime > timeUntilFall ? fallingGravityScale : 0);
    }
    if (dead && vavoAnimation) {
        vavoAnimation->currentAnimation = VavoGraphics::AnimationName::jumpingSide;
        vavoAnimation->Hurt(99, 0, false);
        rb->SetDrag(2);
        rb->SetAngularDrag(3);
    }
}

void FlyingBeginnerVavoV2::ResetStatics() {
    state = State::flying;
    instance = {};
    npcVavoVel = 0;
    canKill = false;
}

void FlyingBeginnerVavoV2::Start() {
    if (!rb) rb = GetObject().Get<eng::Rigidbody2D>();
    levelCode = TrainingGame::GetLevel();
    instance = eng::Ref<FlyingBeginnerVavoV2>(this);
    npcVavoVel = 0;
    canKill = false;
    if (vavoAnimation) vavoAnimation->currentAnimation = VavoGraphics::AnimationName::flyingSide;
    if (rb) rb->SetGravityScale(0);
    yPosBeforeDive = GetObject().Position().y;
    state = State::flying;
    vel = {travelVelocity, 0};
    startingPosX = GetObject().Position().x;
}

// The contact sets State::dead and this does the rest once FixedUpdate finds it. The duck is
// pushed back at 5 while its fall speed is kept, and gravity, off during the flight, returns so
// that the body drops.
void FlyingBeginnerVavoV2::Dead() {
    rb->SetVelocity({-5, rb->Velocity().y});
    TrainingGame::EndGameInSeconds(2);
    canKill = false;
    rb->SetDrag(1);
    rb->SetGravityScale(2);
    if (vavoAnimation) vavoAnimation->Hurt(99, 0, false);
    if (auto* ragdoll = GetObject().Get<Ragdoll>()) ragdoll->RagDoll(100);
}

void FlyingBeginnerVavoV2::FixedUpdate() {
    if (!rb) return;
    const float dt = eng::Time::deltaTime();
    // Some changes below are per step and not scaled by dt, such as the 0.005 of speed and the
    // pull of a sixteenth, so a step without time must not reach them.
    if (dt <= 0) return;
    if (state == State::dead) {
        Dead();
        return;
    }
    eng::Object& duck = GetObject();
    ExtensionMethods::SetRotation(duck, rb->Velocity().y * 3);
    // While the timer lasts, vel.x gains 0.005 a step up to 20, which takes 2400 steps from 8.
    // timeUntilFall is derived from the timer and shrinks from 1.33 to 0 over 100 seconds, so the
    // duck sinks ever sooner. divingSpeed follows travelVelocity, not vel.x, and stays at 21.33
    // for a travelVelocity of 8.
    if (xSpeedTimer > 0) {
        xSpeedTimer -= dt;
        if (vel.x < 20) vel.x += 0.005f;
        fallingSpeed = 0.5f;
        divingSpeed = travelVelocity * 2.6666667f;
        timeUntilFall = xSpeedTimer / 75;
    }
    const float y = duck.Position().y;
    // Above the starting height every state but a super jump turns back to flying, which also ends
    // a climb that passes it. Each step removes a sixteenth of the excess: 1.6 too high comes down
    // by 0.1.
    if (y > yPosBeforeDive && state != State::superJumping) {
        state = State::flying;
        duck.SetPosition({duck.Position().x, y - (y - yPosBeforeDive) / 16, duck.Position().z});
        vel.y = 0;
    }
    if (Input2::actionDown() && state != State::diving && state != State::superJumping) {
        state = State::diving;
        hitPad = false;
        divingTimer = 0;
    }
    switch (state) {
        case State::flying:
            rb->SetVelocity(vel);
            canKill = false;
            fallingTimer += dt;
            if (fallingTimer > timeUntilFall) {
                falling = true;
                fallingTimer = 0;
                actualFallSpeed = fallingSpeed;
                state = State::falling;
            }
            break;
        case State::falling:
            // The sink starts at fallingSpeed and grows by 2 percent a step, doubling in about 35
            // steps.
            actualFallSpeed += actualFallSpeed / 50;
            rb->SetVelocity({vel.x, -actualFallSpeed});
            canKill = false;
            break;
        case State::diving:
            divingTimer += dt;
            // With the default curve the dive opens at a fifth of divingSpeed and reaches all of
            // it after 0.6 seconds: 4.27, then 21.33.
            vel.y = -divingSpeed * divingCurve.Evaluate(divingTimer);
            rb->SetVelocity(vel);
            canKill = true;
            break;
        case State::superJumping:
            // Here divingTimer is a share of superJumpTime from 0 to 1, not seconds. With the
            // default curve the climb starts at 1.2 times divingSpeed, 25.6, and fades to 0.
            divingTimer += dt / superJumpTime;
            vel.y = divingSpeed * 1.2f * superJumpCurve.Evaluate(divingTimer);
            rb->SetVelocity(vel);
            canKill = true;
            if (divingTimer >= 1) {
                divingTimer = 0;
                state = State::flying;
            }
            break;
        case State::returning:
            // The dive played backwards: divingTimer runs down from the time the dive lasted, so
            // each climbing speed mirrors a diving one and the duck regains the height it lost. A
            // dive of 0.4 seconds climbs for 0.4.
            vel.y = divingSpeed * divingCurve.Evaluate(divingTimer) + (falling ? fallingSpeed : 0);
            divingTimer -= dt;
            canKill = true;
            rb->SetVelocity(vel);
            if (divingTimer <= 0) {
                state = State::flying;
                fallingTimer = 0;
            }
            break;
        default:
            break;
    }
    if (levelCode >= 3) RivalClock(dt);
    // The step is 20 units at stage 0 and 12 at stage 4. Integer division makes the pay 1, 1, 2, 2
    // and 3 for stages 0 to 4.
    if (duck.Position().x > startingPosX + 20 - 2 * static_cast<float>(levelCode)) {
        TrainingGame::AddXP(static_cast<float>(levelCode / 2 + 1));
        startingPosX = duck.Position().x;
    }
}

void FlyingBeginnerVavoV2::RivalClock(float dt) {
    spawnVavoTimer += dt;
    if (spawnVavoTimer <= timeToSpawnNpc) return;
    timeToSpawnNpc = static_cast<float>(eng::GlobalRandom().Range(3, 6));
    spawnVavoTimer = 0;
    // SpawnRival writes the new rival's speed into npcVavoVel.
    flying::SpawnRival(npcVavo, GetObject().Position(), rb->Velocity().x, CameraFinder::camera(), npcVavoVel);
}

void FlyingBeginnerVavoV2::OnTriggerBegin(const eng::Collision2D& trigger) {
    eng::Object* touched = trigger.otherObject;
    if (!touched || touched->IsDestroyed()) return;
    eng::Object* pad = flying::PadRoot(touched);
    // A copy, since the pad may be destroyed below while its name is still being tested.
    const std::string name = pad->name;
    if (Has(name, "Pad")) {
        eng::ShakeCamera(eng::Vec3{0.15f, 0.15f, 0.15f}, 0.075f);
        hitPad = true;
        if (!sidePad) {
            // A "Jump Pad" breaks under the duck, while a "Moving Jump Pad" holds both words and
            // stays whole.
            if (Has(name, "Jump") && !Has(name, "Moving")) {
                eng::Templates::Instantiate(brokenJumpPad, pad->Position());
                eng::Destroy(pad);
            }
            if (Has(name, "Coin")) TrainingGame::CollectCoin(levelCode + 1, GetObject().Position());
            if (Has(name, "Super")) {
                state = State::superJumping;
                divingTimer = 0;
                eng::Templates::Instantiate(brokenJumpPad, pad->Position());
                eng::Destroy(pad);
            } else {
                state = State::returning;
            }
        }
    } else if (Has(name, "Broken")) {
        eng::Destroy(pad);
    }
}

void FlyingBeginnerVavoV2::OnCollisionBegin(const eng::Collision2D& collision) {
    eng::Object* other = collision.otherObject;
    if (!other) return;
    if (Has(other->name, "Floor")) {
        if (vavoAnimation) vavoAnimation->currentAnimation = VavoGraphics::AnimationName::standingSide;
        eng::ShakeCamera(eng::Vec3(ExtensionMethods::OnUnitCircle() * 0.4f, 0), 0.2f);
        state = State::dead;
        eng::Templates::Instantiate(stars, eng::Vec3(collision.FirstPoint(), GetObject().Position().z));
    } else if (Has(other->name, "Pad")) {
        // This stops a later touch of the pad's trigger from replacing State::dead with returning.
        sidePad = true;
        if (vavoAnimation) {
            vavoAnimation->hurt = true;
            vavoAnimation->currentAnimation = VavoGraphics::AnimationName::standingSide;
        }
        state = State::dead;
        eng::Templates::Instantiate(stars, other->Position());
    }
}

// Statics outlive a scene, so the reset keeps the last run's state and player reference out of the
// next one.
ENG_SCENE_STATE_RESET("Flying Beginner V2", "Flying Beginner V2 run",
                      [] { FlyingBeginnerVavoV2::ResetStatics(); });
ENG_SCENE_STATE_RESET("Flying Beginner V1", "Flying Beginner V1 run",
                      [] { FlyingBeginnerVavo::dead = false; });

ENG_REGISTER(FlyingBeginnerVavo, void, [](eng::TypeBuilder<FlyingBeginnerVavo>& t) {
    t.Field("travelVelocity", &FlyingBeginnerVavo::travelVelocity);
    t.Field("timeUntilFall", &FlyingBeginnerVavo::timeUntilFall);
    t.Field("fallingGravityScale", &FlyingBeginnerVavo::fallingGravityScale);
    t.Field("divingGravityScale", &FlyingBeginnerVavo::divingGravityScale);
})
ENG_REGISTER(FlyingBeginnerVavoV2, void, [](eng::TypeBuilder<FlyingBeginnerVavoV2>& t) {
    t.Field("travelVelocity", &FlyingBeginnerVavoV2::travelVelocity);
    t.Field("superJumpTime", &FlyingBeginnerVavoV2::superJumpTime);
    t.Field("divingCurve", &FlyingBeginnerVavoV2::divingCurve);
    t.Field("superJumpCurve", &FlyingBeginnerVavoV2::superJumpCurve);
})

namespace {
// Player must have the members rb and vavoAnimation. The duck is bound to the camera before Snap,
// which takes its first view from it.
template <typename Player>
Player* OldWorld(eng::Engine& e, const eng::ScreenSetup& screen) {
    flying::Course course = flying::BuildCourse(e, screen);
    VavoGraphics* rig = nullptr;
    eng::Object* duck = flying::BuildDuckBody(e, "Vavo", {0, flying::kDuckStartY, 0}, &rig);
    auto* player = duck->AddBehaviour<Player>();
    player->rb = duck->Get<eng::Rigidbody2D>();
    player->vavoAnimation = eng::Ref<VavoGraphics>(rig);
    course.floor->AddBehaviour<MoveFloor>()->vavo.Bind(duck);
    course.camera->vavo.Bind(duck);
    course.camera->Snap();
    flying::BuildSpawner(e, flying::kPadBaseY);
    return player;
}
}  // namespace

FlyingBeginnerVavo* BuildFlyingBeginnerV1World(eng::Engine& e, const eng::ScreenSetup& screen) {
    return OldWorld<FlyingBeginnerVavo>(e, screen);
}

FlyingBeginnerVavoV2* BuildFlyingBeginnerV2World(eng::Engine& e, const eng::ScreenSetup& screen) {
    FlyingBeginnerVavoV2* player = OldWorld<FlyingBeginnerVavoV2>(e, screen);
    // BuildDuckBody puts a Ragdoll on every duck, so Get finds one here.
    player->GetObject().Get<Ragdoll>()->behaviours.emplace_back(player);
    return player;
}
