/*
 * Drives the duck that balances the tray and runs the round from start to end. Start takes the
 * level, looks up its stage and switches shoes, car, trays and body values to fit. Each Update
 * then moves the duck from the input until TrayPosition::gameOver is set, plays the fall once,
 * waits two seconds, clears the run and ends the game. The run's state is static and shared with
 * the tray, the spawner and the hearts, so it has to be cleared both at the end of a run and when
 * the scene is reset.
 */
#include <algorithm>
#include <cmath>

#include "core/input/Input2.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "looks/VavoGraphics.h"
#include "profile/SaveData.h"
#include "training/Ragdoll.h"
#include "training/TrainingGame.h"
#include "trainings/strength/StrengthBeginner.h"

namespace {
// Walking, standing, car, shoes: the duck's four ways of carrying the tray.
constexpr int kWalk = 0, kStand = 1, kCar = 2, kShoes = 3;

// One row per stage, 0 to 4, with values in the order StrengthStage declares its members. A change
// there must be matched in every row.
const StrengthStage kStages[5] = {
    {false, false, true, true, 10, 0.5f, 1, 0, false}, {false, false, true, true, 10, 0.5f, 1, 0, true},
    {true, false, true, false, 10, 0.2f, 5, 1, false}, {false, true, false, false, 20, 1, 10, 15, false},
    {false, true, false, false, 20, 1, 10, 15, true},
};
}  // namespace

const StrengthStage& StrengthStageFor(int stage) {
    // Levels outside the table use the nearest row: -1 reads row 0 and 7 reads row 4.
    return kStages[std::clamp(stage, 0, 4)];
}

int StrengthStackXP(int stackCount, int stage) {
    // Both divisions drop the remainder. A stack of 65 at stage 3 gives 2 + 1 + 2 = 5, and an
    // empty stack at stage 0 still gives 2.
    return stackCount / 30 + std::clamp(stage, 0, 4) / 2 + 2;
}

void StrengthVavoMovement::Start() {
    instance = eng::Ref<StrengthVavoMovement>(this);
    rb = GetObject().Get<eng::Rigidbody2D>();
    float best = SaveData::currentSaveProfile.bestScores.strength.beginner;
    if (bestLine) {
        // The line is shown only if there is a best score, which is used directly as its height in
        // the world.
        bestLine.Get()->SetActive(best > 0);
        if (best > 0) ExtensionMethods::SetPosY(*bestLine.Get(), best);
    }
    movementSpeed = 0;
    // A run left from the pause menu never reached the end-of-run reset, so every run starts clean.
    TrayPosition::gameOver = false;
    TrayPosition::successStack = false;
    TrayPosition::stackCount = 0;
    SetAnimation(kStand);
    levelCode = TrainingGame::GetLevel();
    const StrengthStage& stage = StrengthStageFor(levelCode);
    if (shadow) shadow.Get()->SetActive(stage.shadow);
    // With sceneTuning set, the speed, acceleration, mass and drag given in the scene stay as they
    // are.
    if (!stage.sceneTuning) {
        runSpeed = stage.runSpeed;
        acceleration = stage.acceleration;
        if (rb) {
            rb->SetMass(stage.mass);
            rb->SetDrag(stage.drag);
        }
    }
    if (shoes) shoes.Get()->SetActive(stage.shoes);
    // The tray and wing for going on foot and the tray on the car exclude each other.
    if (vavoTray) vavoTray.Get()->SetActive(!stage.car);
    if (car) car.Get()->SetActive(stage.car);
    if (carTray) carTray.Get()->SetActive(stage.car);
    if (wing) wing.Get()->SetActive(!stage.car);
    if (stage.shoes) SetAnimation(kStand);
    if (stage.car) {
        SetAnimation(kCar);
        // Lifts the duck by 0.7 for the car.
        GetObject().Translate({0, 0.7f, 0});
    }
}

void StrengthVavoMovement::OnDestroy() {
    // Clears the shared reference only if it still points here, so an old duck that goes late does
    // not wipe out a newer one.
    if (instance.Get() == this) instance = {};
}

void StrengthVavoMovement::SetAnimation(int animation) {
    VavoGraphics* g = vavoGraphics.Get();
    if (!g) return;
    using A = VavoGraphics::AnimationName;
    // Only walking and shoes use the running picture. Standing and car share the still one, which
    // is why the fall in Update can ask for kCar.
    g->currentAnimation = animation == kWalk || animation == kShoes ? A::runningSide : A::standingSide;
}

void StrengthVavoMovement::Update() {
    if (eng::Time::timeScale() < 0.5f) return;
    VavoGraphics* g = vavoGraphics.Get();
    // A good stack makes the duck happy for a little over one second, then the flag and the timer
    // are cleared for the next one.
    if (TrayPosition::successStack) {
        if (g) g->happy = true;
        timer += eng::Time::deltaTime();
        if (timer > 1) {
            TrayPosition::successStack = false;
            if (g) g->happy = false;
            timer = 0;
        }
    }
    if (!TrayPosition::gameOver) Move();
    // vavoTrip lets the fall start only once, though gameOver stays set for the two seconds that
    // follow.
    if (TrayPosition::gameOver && !vavoTrip) {
        vavoTrip = true;
        if (g) {
            g->autoUpdate = true;
            g->hurt = true;
        }
        SetAnimation(kCar);
        if (rb) {
            // Rotation is released first, as a frozen body would not turn with the spin set next.
            rb->SetFreezeRotation(false);
            rb->SetAngularVelocity(-100);
        }
        if (auto* ragdoll = GetObject().Get<Ragdoll>()) ragdoll->RagDoll(0);
    }
    if (TrayPosition::gameOver) {
        deathTimer += eng::Time::deltaTime();
        if (deathTimer >= 2) {
            ResetVariables();
            TrainingGame::EndGame();
            TrayPosition::gameOver = false;
        }
    }
    if (shadow) {
        eng::Object* s = shadow.Get();
        ExtensionMethods::SetPosX(*s, GetObject().Position().x);
        // The shadow's angle follows x at 7.5 degrees per unit, so at x = 4 it stands at 30.
        s->SetRotation(GetObject().Position().x * 7.5f);
    }
}

void StrengthVavoMovement::Move() {
    if (!rb) return;
    // On a gamepad the stick scales the top speed: half a push with runSpeed 10 allows 5. Other
    // input always counts as full.
    const float s = Input2::gamepadMode ? std::abs(Input2::horizontal()) : 1.0f;
    const bool left = Input2::left() || Input2::horizontal() < -0.01f || Input2::ScreenSegment(0, 0.5f);
    const bool right = Input2::right() || Input2::horizontal() > 0.01f || Input2::ScreenSegment(0.5f, 1);
    const bool carStage = levelCode >= 3;
    VavoGraphics* g = vavoGraphics.Get();
    bool speedingLeft = false;
    eng::Vec2 v = rb->Velocity();
    // Holding both direction keys cancels both branches and lets the duck coast. If both halves of
    // the screen are pressed, left wins because it is tested first.
    if (left && !Input2::right()) {
        goingLeft = true;
        // Speed is added per frame while below the limit, so the last step may pass it a little:
        // -9.8 with a step of 0.5 ends at -10.3.
        if (movementSpeed > -s * runSpeed) {
            movementSpeed -= acceleration;
            speedingLeft = true;
        }
        // Only the sideways speed is replaced; the vertical part stays with physics.
        rb->SetVelocity({movementSpeed, v.y});
        if (g) {
            // The legs keep pace with the speed: 10 gives 1.5. On shoes the same speed gives
            // 0.375, which is raised to the minimum of 0.4.
            g->animationSpeed =
                std::clamp(std::abs(movementSpeed) * (levelCode == 2 ? 0.25f : 1) * 0.15f, 0.4f, 2.5f);
            // In the car stages the duck is not turned west, so it goes on facing east when
            // rolling back.
            if (levelCode < 3) g->direction = VavoGraphics::Direction::west;
            FaceShoes(-1);
        }
        SetAnimation(levelCode < 2 ? kWalk : levelCode == 2 ? kShoes : kCar);
    } else if (right && !Input2::left()) {
        goingRight = true;
        if (movementSpeed < s * runSpeed) movementSpeed += acceleration;
        rb->SetVelocity({movementSpeed, v.y});
        if (g) {
            g->animationSpeed =
                std::clamp(std::abs(movementSpeed) * (levelCode == 2 ? 0.25f : 1) * 0.15f, 0.4f, 2.5f);
            g->direction = VavoGraphics::Direction::east;
            FaceShoes(1);
        }
        SetAnimation(levelCode < 2 ? kWalk : levelCode == 2 ? kShoes : kCar);
    } else {
        // Let go: the body's own drag slows it, and the next press starts from that speed.
        movementSpeed = v.x;
        SetAnimation(carStage ? kCar : kStand);
    }
    const float dt = eng::Time::deltaTime();
    // The first two stages speed up by time, up to the maxima. The later ones gain a small fixed
    // amount each frame with no cap.
    if (levelCode < 2) {
        runSpeed = std::min(maxRunSpeed, runSpeed + runSpeedIncreasePerSecond * dt);
        acceleration = std::min(maxAcceleration, acceleration + accelerationIncreasePerSecond * dt);
    } else {
        runSpeed += 0.0005f;
        acceleration += 0.00005f;
    }
    if (carStage) {
        // For the car the direction comes from the real velocity, not from the key, because it may
        // still roll one way while being pushed the other.
        const float vx = rb->Velocity().x;
        goingLeft = vx < 0;
        goingRight = vx > 0;
        eng::ParticleSystem* smoke = breakSmoke.Get();
        // Below 0.01 the car counts as standing: it has no direction and the dust stops.
        if (std::abs(vx) < 0.01f) {
            goingLeft = goingRight = false;
            if (smoke) smoke->Stop();
        }
        SetAnimation(kCar);
        // Braking: pushing against the way the car rolls kicks up dust.
        if (smoke && ((speedingLeft && goingRight) || (!speedingLeft && goingLeft)) && !smoke->IsPlaying())
            smoke->Play();
        // The body leans with the speed, 2 degrees at a speed of 10.
        if (carBody) carBody.Get()->SetLocalRotation(vx / 5);
    }
}

void StrengthVavoMovement::FaceShoes(float side) {
    // The shoes are drawn toe first to the east; they turn with the duck.
    if (eng::Object* s = shoes.Get()) s->SetLocalScale({side, 1, 1});
}

// Static, so the scene reset can call it without a duck. It leaves gameOver alone, which Update
// clears after ending the game.
void StrengthVavoMovement::ResetVariables() {
    StackItemSpawn::StackedSpeed = 0;
    StackItemSpawn::lastPiecePos = {};
    TrayPosition::stackCount = 0;
    TrayPosition::lives = 3;
    movementSpeed = 0;
}

ENG_SCENE_STATE_RESET("Strength Beginner", "Strength Beginner run", [] {
    StrengthVavoMovement::ResetVariables();
    TrayPosition::ResetStatics();
    // The shared references are emptied too, so nothing keeps pointing at objects of the scene
    // that was left.
    StrengthVavoMovement::instance = {};
    LivesLost::instance = {};
});

ENG_REGISTER(StrengthVavoMovement, void, [](eng::TypeBuilder<StrengthVavoMovement>& t) {
    t.Field("shoes", &StrengthVavoMovement::shoes);
    t.Field("lShoe", &StrengthVavoMovement::lShoe);
    t.Field("rShoe", &StrengthVavoMovement::rShoe);
    t.Field("car", &StrengthVavoMovement::car);
    t.Field("vavoTray", &StrengthVavoMovement::vavoTray);
    t.Field("carTray", &StrengthVavoMovement::carTray);
    t.Field("wing", &StrengthVavoMovement::wing);
    t.Field("shadow", &StrengthVavoMovement::shadow);
    t.Field("bestLine", &StrengthVavoMovement::bestLine);
    t.Field("carBody", &StrengthVavoMovement::carBody);
    // These are the scene's values; Start overwrites runSpeed and acceleration for stages without
    // sceneTuning.
    t.Field("runSpeed", &StrengthVavoMovement::runSpeed);
    t.Field("acceleration", &StrengthVavoMovement::acceleration);
    t.Field("runSpeedIncreasePerSecond", &StrengthVavoMovement::runSpeedIncreasePerSecond);
    t.Field("maxRunSpeed", &StrengthVavoMovement::maxRunSpeed);
    t.Field("accelerationIncreasePerSecond", &StrengthVavoMovement::accelerationIncreasePerSecond);
    t.Field("maxAcceleration", &StrengthVavoMovement::maxAcceleration);
})
