// The third version of the beginner swim: the duck stays put and dives or leaps while the water and
// the level pieces scroll past; the emitter, the shark and its warning, the floating coins and the
// camera of the older scenes.
#include <algorithm>
#include <cmath>

#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/math/Angle.h"
#include "engine/math/Random.h"
#include "engine/math/Smooth.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "training/TrainingGame.h"
#include "training/water/PhysicalWater.h"
#include "trainings/swimming/SwimmingBeginnerOld.h"

// Runs a swim in which the duck keeps its place and the scene scrolls at the duck's speed. Update
// picks a target height from the action input and sets the limits by which PhysicsStep then steers
// the body. The emitter adds up the same speed as distance and spawns the next level piece,
// sometimes with a shark and its warning, once enough has passed. Props, camera and emitter find
// the duck through the shared instance that Start sets, and test it because it can be empty. The
// spawnCoins flag carries the emitter's choice to the coin spawners.
eng::Rigidbody2D* SwimmingBeginnerVavoV3::Body() const {
    return GetObject().Get<eng::Rigidbody2D>();
}

void SwimmingBeginnerVavoV3::Start() {
    instance = eng::Ref<SwimmingBeginnerVavoV3>(this);
}

void SwimmingBeginnerVavoV3::Update() {
    FrameStep(eng::Time::deltaTime(), Input2::action());
}

void SwimmingBeginnerVavoV3::FrameStep(float dt, bool held) {
    // Holding wins over a pending leap: the duck heads for -6.5, just below the -6 that arms
    // readyToJump in PhysicsStep, and aims for 7 only on release. If it is let go before -6, it
    // just returns to the surface at 0.
    targetY = held ? -6.5f : readyToJump ? 7 : 0;
    for (auto& ref : waters) {
        PhysicalWater* w = ref.Get();
        if (!w) continue;
        ExtensionMethods::MoveX(w->GetObject(), -speed * dt);
        // A tile that has scrolled past -75 goes 100 units back to the right: -75.5 becomes 24.5,
        // so the overshoot is kept.
        if (w->GetObject().Position().x < -75) ExtensionMethods::MoveX(w->GetObject(), 100);
    }
    // Both limits follow the speed: 10 allows a velocity change of 2 per physics step and a
    // vertical speed of 20.
    maxAcceleration = speed / 5;
    maxSpeed = 2 * speed;
    if (eng::Camera* cam = CameraFinder::camera();
        cam && GetObject().Position().x < ExtensionMethods::BottomLeft(*cam).x - 0.5f)
        TrainingGame::EndGame();
}

void SwimmingBeginnerVavoV3::FixedUpdate() {
    PhysicsStep();
}

void SwimmingBeginnerVavoV3::PhysicsStep() {
    eng::Rigidbody2D* rb = Body();
    if (!rb) return;
    const float y = GetObject().Position().y;
    GetObject().SetRotation(7.5f * y);
    eng::Vec2 v = rb->Velocity();
    // Crossing the surface from well above or well below sends a wave along it.
    if ((aboveWater && y < 0) || (belowWater && y > 0)) {
        for (auto& ref : waters)
            if (PhysicalWater* w = ref.Get()) w->CreateWave(GetObject().Position(), -0.25f * v.y, false);
        // Cleared so that one crossing makes one wave; a duck bobbing within one unit of the
        // surface makes no more until it passes 1 or -1 again.
        aboveWater = belowWater = false;
    }
    if (y > 1) aboveWater = true;
    if (y < -1) belowWater = true;
    if (falling) {
        // A fall gains half of maxAcceleration per step and ignores targetY, so the input cannot
        // steer the duck until it is below the surface.
        v.y -= maxAcceleration / 2;
        if (y < 0) falling = false;
    } else {
        // A damped pull towards targetY: the distance asks for speed and the present speed counts
        // against it. At rest at 0 with a target of -6.5 it asks for -8.125, which at speed 10 is
        // cut to -2.
        float change = std::clamp(((targetY - y) * 5 - v.y) * 0.25f, -maxAcceleration, maxAcceleration);
        v.y = std::clamp(v.y + change, -maxSpeed, maxSpeed);
        v.x = 0;
    }
    rb->SetVelocity(v);
    if (y < -6) readyToJump = true;
    // Reaching the top uses up the leap, so the next one needs a new dive below -6.
    if (y >= 7) {
        readyToJump = false;
        falling = true;
    }
}

// ---- the emitter ----

const std::vector<BeginnerSwimObjectEmitter::LevelBits>& BeginnerSwimObjectEmitter::ChooseList(
    int stage, eng::Random& random) const {
    switch (std::clamp(stage, 0, 4)) {
        case 0:
            return easy;
        case 1:
            return random.Chance(0.5f) ? easy : medium;
        case 2:
            if (random.Chance(0.3f)) return easy;
            // This draw only covers what the first one leaves: 30% easy, then 24.5% medium and
            // 45.5% cave.
            return random.Chance(0.35f) ? medium : cave;
        case 3:
            return cave;
        default: {
            // Both 3 and 4 mean caveSmash, which makes it twice as likely as each of the other
            // lists.
            int pick = random.RangeInclusive(0, 4);
            return pick == 0 ? easy : pick == 1 ? medium : pick == 2 ? cave : caveSmash;
        }
    }
}

void BeginnerSwimObjectEmitter::Start() {
    levelCode = static_cast<float>(TrainingGame::GetLevel());
}

void BeginnerSwimObjectEmitter::Update() {
    if (eng::Time::Paused()) return;
    auto* duck = SwimmingBeginnerVavoV3::instance.Get();
    Advance((duck ? duck->speed : 0) * eng::Time::deltaTime());
}

void BeginnerSwimObjectEmitter::Advance(float scrolled) {
    distance += scrolled;
    if (distance > X) Spawn();
}

void BeginnerSwimObjectEmitter::Spawn() {
    auto& random = eng::GlobalRandom();
    const int stage = static_cast<int>(levelCode);
    const std::vector<LevelBits>& list = ChooseList(stage, random);
    if (list.empty()) {
        eng::Log::Warning("BeginnerSwimObjectEmitter: no level piece for this stage");
        X = distance + 30;
        return;
    }
    currentLevel = list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
    // extraX still holds the previous piece's value here, so a cave widens the gap after its
    // successor: a cave at distance 100 sets X to 190, and an ordinary piece there sets it to 230.
    // With these two lines swapped, the 10 would go to the cave's own gap.
    X = distance + (currentLevel.cavePiece ? 90 : 30) + extraX;
    extraX = currentLevel.cavePiece ? 10 : 0;
    float right = 10;
    if (eng::Camera* cam = CameraFinder::camera()) right = ExtensionMethods::TopRight(*cam).x;
    GetObject().SetPosition({right + 4, 0, -1});
    // Set before the piece is created, as SpawnCoinSwimming::Start reads this shared flag; one
    // draw decides for the piece's coins together.
    spawnCoins = random.Chance(0.5f);
    currentObject = eng::ObjectRef(eng::Templates::Instantiate(currentLevel.piece, GetObject().Position()));
    objectSpawned = true;
    if (stage >= 1 && currentLevel.sharkPossible && random.Chance(0.5f)) {
        float x = GetObject().Position().x + 40 + static_cast<float>(random.Range(0, 20));
        eng::Templates::Instantiate(shark, {x, -5, 0});
        eng::Templates::Instantiate(warning, {right - 2, -4.75f, -3});
    }
    TrainingGame::AddXP(2 + 1.5f * static_cast<float>(stage));
}

// ---- the props ----

void SwimmingBeginnerShark::Update() {
    auto* rb = GetObject().Get<eng::Rigidbody2D>();
    auto* duck = SwimmingBeginnerVavoV3::instance.Get();
    if (!rb) return;
    const float s = duck ? duck->speed : SwimmingBeginnerVavoV2::speed;
    // At speed 10 a shark swims at -15 and gains on the scroll, while a body without the flag
    // keeps to -10 and its own vertical speed.
    if (shark)
        rb->SetVelocity({-s * 1.5f, 0});
    else
        rb->SetVelocity({-s, rb->Velocity().y});
    // Gone once far behind the view, so a long run does not keep every shark it ever met.
    if (eng::Camera* cam = CameraFinder::camera();
        cam && GetObject().Position().x < ExtensionMethods::BottomLeft(*cam).x - 30)
        GetEngine().Destroy(&GetObject());
}

void SpawnCoinSwimming::Start() {
    if (!BeginnerSwimObjectEmitter::spawnCoins) return;
    eng::Object* made = eng::Templates::Instantiate(coin, GetObject().Position());
    if (!made) return;
    eng::Log::Info("SpawnCoinSwimming");
    auto* rb = made->Get<eng::Rigidbody2D>();
    if (!rb) rb = made->AddBehaviour<eng::Rigidbody2D>();
    rb->SetBodyType(eng::BodyType::Dynamic);
    rb->SetConstraints(eng::FreezePositionY | eng::FreezeRotation);
    rb->SetDrag(1);
    // Added after the body, since its Start reads the gravity scale from it.
    made->AddBehaviour<inWaterBobbing>();
}

void inWaterBobbing::Start() {
    if (auto* rb = GetObject().Get<eng::Rigidbody2D>()) originalGravity = rb->GravityScale();
}

void inWaterBobbing::FixedUpdate() {
    auto* rb = GetObject().Get<eng::Rigidbody2D>();
    if (!rb) return;
    const float y = GetObject().Position().y;
    // Gravity pulls towards the surface from either side. Within 0.1 of it the last sign stays, so
    // the object swings through instead of switching right at zero.
    if (y < -0.1f) rb->SetGravityScale(-std::fabs(originalGravity));
    if (y > 0.1f) rb->SetGravityScale(std::fabs(originalGravity));
    eng::Vec2 v = rb->Velocity();
    const bool resting = std::fabs(v.y) < 0.1f && std::fabs(y) < 0.2f;
    if (!resting) {
        // The clamp keeps asin within its domain when the vertical speed passes 10; a speed of 5
        // gives 30 degrees.
        GetObject().SetRotation(std::asin(std::clamp(v.y / 10, -1.0f, 1.0f)) * eng::kRadToDeg);
        auto* duck = SwimmingBeginnerVavoV3::instance.Get();
        rb->SetVelocity({duck ? -duck->speed : 0, v.y});
    }
    if (eng::Camera* cam = CameraFinder::camera();
        deSpawn && cam &&
        GetObject().Position().x < ExtensionMethods::BottomLeft(*cam).x - distanceLeftUntilDespawn)
        GetEngine().Destroy(&GetObject());
}

void SharkWarning::Start() {
    // Faster swims get a shorter warning: a speed of 5 gives 2 seconds. The floor of 0.1 prevents
    // a division by zero and limits the time to 100 seconds.
    destroyTime = 10 / std::max(SwimmingBeginnerVavoV2::speed, 0.1f);
}

void SharkWarning::Update() {
    const float dt = eng::Time::deltaTime();
    age_ += dt;
    blink_ += dt;
    if (blink_ >= destroyTime / 8) {
        blink_ = 0;
        // Only the children blink; the object itself stays active and keeps the time. With a
        // destroyTime of 2 they switch every quarter second.
        for (eng::Object* child : GetObject().Children()) child->SetActive(!child->ActiveSelf());
    }
    if (eng::Camera* cam = CameraFinder::camera())
        GetObject().SetPosition({ExtensionMethods::TopRight(*cam).x - 2, -4.75f, -3});
    if (age_ >= destroyTime) GetEngine().Destroy(&GetObject());
}

// ---- the camera ----

void swimmingCamera::Start() {
    hurt = 0;
    smoothTime = 0.1f;
    if (eng::Object* t = target.Get()) targetPosition = t->Position();
}

void swimmingCamera::FixedUpdate() {
    const float dt = eng::Time::fixedDeltaTime();
    // With a duck to follow, follow it; a V3 duck stays put, so the view scrolls at its speed.
    if (eng::Object* t = target.Get())
        targetPosition = t->Position();
    else if (auto* duck = SwimmingBeginnerVavoV3::instance.Get())
        targetPosition.x += duck->speed * dt;
    eng::Vec3 goal = targetPosition + offset + eng::Vec3{hurt, 0, 0};
    eng::Vec3 p = GetObject().Position();
    // velocity carries the smoothing from one step to the next; z is not smoothed and takes the
    // goal's value directly.
    eng::Vec3 next{eng::SmoothDamp(p.x, goal.x, velocity.x, smoothTime, dt),
                   eng::SmoothDamp(p.y, goal.y, velocity.y, smoothTime, dt), goal.z};
    next.x = std::clamp(next.x, left, right);
    next.y = std::clamp(next.y, bottom, top);
    GetObject().SetPosition(next);
}

// These statics outlive the scene's objects and would otherwise carry over into the next run.
ENG_SCENE_STATE_RESET("Swimming Beginner V3", "Swimming Beginner V3", [] {
    SwimmingBeginnerVavoV3::instance = {};
    BeginnerSwimObjectEmitter::spawnCoins = false;
    swimmingCamera::hurt = 0;
});

ENG_REGISTER(SwimmingBeginnerVavoV3, void, [](eng::TypeBuilder<SwimmingBeginnerVavoV3>& t) {
    t.Field("speed", &SwimmingBeginnerVavoV3::speed);
})
ENG_REGISTER(BeginnerSwimObjectEmitter, void, [](eng::TypeBuilder<BeginnerSwimObjectEmitter>& t) {
    t.Field("shark", &BeginnerSwimObjectEmitter::shark);
    t.Field("warning", &BeginnerSwimObjectEmitter::warning);
})
ENG_REGISTER(swimmingCamera, void, [](eng::TypeBuilder<swimmingCamera>& t) {
    t.Field("target", &swimmingCamera::target);
    t.Field("offset", &swimmingCamera::offset);
    t.Field("smoothTime", &swimmingCamera::smoothTime);
})
ENG_REGISTER(SwimmingBeginnerShark, void, [](eng::TypeBuilder<SwimmingBeginnerShark>& t) {
    t.Field("shark", &SwimmingBeginnerShark::shark);
})
ENG_REGISTER(SpawnCoinSwimming, void,
             [](eng::TypeBuilder<SpawnCoinSwimming>& t) { t.Field("coin", &SpawnCoinSwimming::coin); })
ENG_REGISTER(inWaterBobbing, void, [](eng::TypeBuilder<inWaterBobbing>& t) {
    t.Field("distanceLeftUntilDespawn", &inWaterBobbing::distanceLeftUntilDespawn);
    t.Field("deSpawn", &inWaterBobbing::deSpawn);
})
ENG_REGISTER(SharkWarning, void, nullptr)
