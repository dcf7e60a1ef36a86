// What a storey is made of: one-way floors, floors that crumble once stood on, windows that smash
// as the duck runs through them and the odd coin.
#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "training/Coin.h"
#include "training/TrainingGame.h"
#include "trainings/jumping/JumpingBeginner.h"

// Runs the moving parts of a storey. Floors compare the duck's height with their own every frame
// and turn solid or passable to match. The crumbling floor borrows that test until it breaks,
// while a contact starts a countdown whose length depends on the duck's current speed. Windows
// pick one hole picture at the start and swap pane for debris when something enters their trigger.
// The coin spawner makes its choice in Start and places the coin in its first Update.
void SolidFloor::OneWay(eng::Object& floor) {
    auto* box = floor.Get<eng::BoxCollider2D>();
    JumpingBeginnerVavo* duck = JumpingBeginnerVavo::instance.Get();
    if (!box || !duck) return;
    // Strictly above counts, so a duck level with the floor can still pass. For a floor at y 3, a
    // duck at 4 lands on it and a duck at 2 goes up through it.
    const bool above = duck->GetObject().Position().y > floor.Position().y;
    // The trigger flag must be the opposite of above. Equal values mean it is out of date, so the
    // collider is touched only when the duck changes sides.
    if (box->IsTrigger() == above) box->SetTrigger(!above);
}

void SolidFloor::Update() {
    OneWay(GetObject());
}

// Seconds from first contact to the break, shorter as the climb speeds up: 2 s at speed 10, 1 s at
// speed 20. A speed of zero or less counts as 10, which also keeps the division valid. Update asks
// again each frame, so a change of speed moves the limit of a countdown already running.
float destroyFloorAfterContact::BreakTime() const {
    const float speed = JumpingBeginnerVavo::currentSpeed > 0 ? JumpingBeginnerVavo::currentSpeed : 10;
    return 20 / speed;
}

void destroyFloorAfterContact::Update() {
    // The test has to stop after the break, or a duck above would make the falling floor solid
    // again.
    if (!broken) SolidFloor::OneWay(GetObject());
    if (!startDestruction) return;
    if (doOnce) {
        doOnce = false;
        for (eng::Object* child : GetObject().Children())
            if (auto* dust = child->Get<eng::ParticleSystem>()) dust->Play();
    }
    timer += eng::Time::deltaTime();
    eng::ShakeCamera({0.05f, 0.05f, 0.05f}, 0.0125f);
    // Opacity drops by half a unit per second, so a floor breaking after 2 s is fully faded and
    // one breaking after 1 s is still half visible.
    if (eng::SpriteRenderer* floor = mainFloor.Get()) floor->color = {1, 1, 1, 1 - 0.5f * timer};
    Input2::Vibrate(Input2::VibrationType::tiny);
    if (timer >= BreakTime()) {
        if (!GetObject().Get<eng::Rigidbody2D>()) GetObject().AddBehaviour<eng::Rigidbody2D>();
        broken = true;
        if (auto* box = GetObject().Get<eng::BoxCollider2D>()) box->SetTrigger(true);
        if (!GetObject().Children().empty()) GetEngine().Destroy(GetObject().Children().front());
        // Together with broken, this ends the countdown for good: later frames return early and
        // new contacts are ignored.
        startDestruction = false;
        // Out of sight long before this; nothing is left falling for ever.
        GetEngine().Destroy(&GetObject(), 4);
    }
}

// Touching the floor again before it breaks replays the dust but leaves timer alone, so hopping on
// it wins no extra time.
void destroyFloorAfterContact::OnCollisionBegin(const eng::Collision2D&) {
    if (broken) return;
    startDestruction = true;
    doOnce = true;
}

void HoleGraphics::Start() {
    if (holes.empty()) return;
    // The draw runs from 0 to size - 1, so it is a valid index, and the empty list has to be ruled
    // out first.
    holeID = static_cast<int>(eng::GlobalRandom().Below(static_cast<uint32_t>(holes.size())));
    for (size_t i = 0; i < holes.size(); ++i)
        if (eng::Object* hole = holes[i].Get()) hole->SetActive(static_cast<int>(i) == holeID);
}

void HoleGraphics::OnTriggerBegin(const eng::Collision2D&) {
    if (eng::Object* o = door.Get()) o->SetActive(true);
    if (eng::Object* o = pane.Get()) o->SetActive(false);
    if (eng::Object* o = glassParticles.Get()) o->SetActive(true);
    // The switches above give the same result however often they run; the sound and the rumble
    // must happen once.
    if (smashed) return;
    smashed = true;
    if (holeID == 0) {
        SFX::Play("Glass Smash", GetObject().Position(), true, 1, 2);
        Input2::Vibrate(Input2::VibrationType::veryStrong);
    } else if (holeID == 2) {
        Input2::Vibrate(Input2::VibrationType::veryStrong);
    }
}

void CoinSpawnerJumpingBeg::Start() {
    if (eng::GlobalRandom().Value() < 0.2f) {
        levelCode = TrainingGame::GetLevel();
        willCoinSpawn = true;
    }
}

void CoinSpawnerJumpingBeg::Update() {
    if (!willCoinSpawn || !doOnce) return;
    // Cleared before anything can fail, so a missing place or template means no coin rather than a
    // new try each frame.
    doOnce = false;
    eng::Object* place = eng::GlobalRandom().Value() <= 0.3f ? coin1.Get() : coin2.Get();
    if (!place) return;
    eng::Object* coin = eng::Templates::Instantiate(coinTemplate, place->Position());
    if (!coin) return;
    if (auto* c = coin->Get<Coin>()) {
        c->autoValue = false;
        // Worth grows by one for every two levels: level 0 gives 1, level 4 gives 3.
        c->coinValue = levelCode / 2 + 1;
    }
    ExtensionMethods::SetScaleXY(*coin, 2);
    // Walks the whole tree below the coin with its own stack, since particle objects may sit
    // deeper than the direct children.
    std::vector<eng::Object*> below(coin->Children().begin(), coin->Children().end());
    while (!below.empty()) {
        eng::Object* o = below.back();
        below.pop_back();
        if (o->name.find("Particle") != std::string::npos)
            ExtensionMethods::SetScaleXY(*o, 2 * o->LocalScale().x);
        below.insert(below.end(), o->Children().begin(), o->Children().end());
    }
    // The coin goes with its storey when the climb leaves it behind.
    coin->SetParent(&GetObject(), true);
}

ENG_REGISTER(SolidFloor, void, nullptr)
ENG_REGISTER(destroyFloorAfterContact, void, [](eng::TypeBuilder<destroyFloorAfterContact>& t) {
    t.Field("timer", &destroyFloorAfterContact::timer);
})
ENG_REGISTER(HoleGraphics, void, [](eng::TypeBuilder<HoleGraphics>& t) {
    t.Field("holes", &HoleGraphics::holes);
    t.Field("pane", &HoleGraphics::pane);
    t.Field("door", &HoleGraphics::door);
    t.Field("glassParticles", &HoleGraphics::glassParticles);
})
ENG_REGISTER(CoinSpawnerJumpingBeg, void, [](eng::TypeBuilder<CoinSpawnerJumpingBeg>& t) {
    t.Field("coin1", &CoinSpawnerJumpingBeg::coin1);
    t.Field("coin2", &CoinSpawnerJumpingBeg::coin2);
    t.Field("coin3", &CoinSpawnerJumpingBeg::coin3);
    t.Field("coinTemplate", &CoinSpawnerJumpingBeg::coinTemplate);
})
