/*
 * Moves the pieces of a lane game, each behaviour working alone. A shooter counts down a random
 * delay, fires and draws a new delay. An attacker stands still until its spawn time has run out,
 * then gets a walking speed in Update that FixedUpdate turns into motion. The spawner turns a
 * click on its own collider into a grid point and creates the chosen template there.
 */
#include "devtools/diagnostics/LaneDefence.h"

#include <cmath>

#include "devtools/diagnostics/Scaffolding.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"

ENG_REGISTER(Shooter, void, [](eng::TypeBuilder<Shooter>& t) {
    t.Field("minAttackDelay", &Shooter::minAttackDelay)
        .Field("maxAttackDelay", &Shooter::maxAttackDelay)
        .Field("bullet", &Shooter::bullet)
        .Method("RandomAttackDelay", &Shooter::RandomAttackDelay);
})
ENG_REGISTER(Attacker, void, [](eng::TypeBuilder<Attacker>& t) {
    t.Field("autoSpawnDuration", &Attacker::autoSpawnDuration)
        .Field("spawnDuration", &Attacker::spawnDuration)
        .Method("SetMovementSpeed", &Attacker::SetMovementSpeed);
})
ENG_REGISTER(DefenderSpawner, void, [](eng::TypeBuilder<DefenderSpawner>& t) {
    t.Field("defenderList", &DefenderSpawner::defenderList)
        .Field("defenderIndex", &DefenderSpawner::defenderIndex);
})

void Shooter::RandomAttackDelay() {
    attackDelayCount = eng::GlobalRandom().Range(minAttackDelay, maxAttackDelay);
}

void Shooter::Update() {
    attackDelayCount -= eng::Time::deltaTime();
    if (attackDelayCount > 0) return;
    // The next delay is drawn afresh, and time overshot by this frame is not carried over.
    RandomAttackDelay();
    if (attackAnimation) attackAnimation->SetTrigger("Attack");
    // Without a gun point the shot leaves from the shooter's own position and rotation.
    const eng::Object* from = gunPoint ? gunPoint.Get() : &GetObject();
    if (bullet.IsSet()) bullet.Instantiate(from->Position(), from->Rotation());
}

void Attacker::Start() {
    if (rb2d) rb2d->SetKinematic(true);
    // Reads whichever clip is current at this moment, so the spawn clip must already be playing.
    // With the flag off, the configured duration stands.
    if (autoSpawnDuration && thisAnimator) spawnDuration = thisAnimator->CurrentClipLength();
}

void Attacker::Update() {
    if (thisAnimator) {
        currentClip = thisAnimator->CurrentClip();
        currentClipLength = thisAnimator->CurrentClipLength();
        currentClipName = thisAnimator->CurrentClipName();
    }
    if (spawnDuration > 0) {
        spawnDuration -= eng::Time::deltaTime();
        // Zeroed on each waiting frame, so a speed set through SetMovementSpeed during the spawn
        // does not last.
        moveSpeed = {0, 0};
        return;
    }
    // The "isWalk" flag makes this happen once; a speed set after that is kept.
    if (thisAnimator && !thisAnimator->GetBool("isWalk")) {
        thisAnimator->SetBool("isWalk", true);
        eng::Log::Info("Walking");
        moveSpeed = {-1, 0};
    }
}

void Attacker::FixedUpdate() {
    if (rb2d) rb2d->MovePosition(rb2d->Position() + moveSpeed * eng::Time::fixedDeltaTime());
}

eng::Object* DefenderSpawner::PlaceAt(eng::Vec2 world) {
    rawClickPosition = world;
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3. A click at (3.4, -1.6)
    // places at (3, -2).
    roundedX = static_cast<int>(std::lround(world.x));
    roundedY = static_cast<int>(std::lround(world.y));
    // The click fields above are already updated even when the index is refused.
    if (defenderIndex < 0 || defenderIndex >= static_cast<int>(defenderList.size())) {
        eng::Log::Warning("Lane defence: no defender number " + std::to_string(defenderIndex));
        return nullptr;
    }
    return defenderList[defenderIndex].Instantiate(
        eng::Vec3{static_cast<float>(roundedX), static_cast<float>(roundedY), 0}, 0);
}

void DefenderSpawner::Update() {
    if (!eng::Input::Get().GetMouseButtonDown(0)) return;
    const auto pointer = scaffolding::PointerInWorld();
    if (!pointer) return;
    const auto* board = GetObject().Get<eng::Collider2D>();
    // An object with no collider accepts no clicks at all.
    if (board && board->OverlapPoint(pointer->xy())) PlaceAt(pointer->xy());
}
