/*
 * Contacts only lower counters here; a later Update turns an empty counter into removal. Awake
 * puts the object and its children on the layer for its kind, and Start arms the cooldown that
 * Update counts down in game time. Overlap, reached from both trigger begin and trigger stay,
 * takes the loss on its own side only: the other object has its own Overlap and its own cooldown.
 */
#include "core/behaviours/ColliderInteraction.h"

#include "engine/physics/Physics.h"

int ColliderInteraction::LayerOf(ThisIs kind) {
    switch (kind) {
        case ThisIs::PlayerBody:
            return 9;
        case ThisIs::PlayerBullet:
            return 10;
        case ThisIs::EnemyBody:
            return 12;
        case ThisIs::EnemyBullet:
            return 13;
    }
    return 0;
}

// The layout step places each kind on its layer; with no editor it runs when the object wakes.
void ColliderInteraction::Awake() {
    SetChildLayer(LayerOf(thisIs));
}

void ColliderInteraction::Start() {
    // The cooldown starts full, so a new object ignores overlaps for its first 0.25 s at the
    // default setting.
    collisionCDCount = collisionCooldown;
    if (IsBullet())
        if (auto* body = GetObject().Get<eng::Rigidbody2D>()) body->SetNeverSleep(true);
}

void ColliderInteraction::Update() {
    collisionCDCount -= eng::Time::deltaTime();
    Death();
}

void ColliderInteraction::Death() {
    // Keeps the death effect from spawning again once the object is marked destroyed.
    if (GetObject().IsDestroyed()) return;
    if (!IsBullet() && health <= 0) {
        if (deathVFX.IsSet()) {
            eng::Object* at = colliderPosition ? colliderPosition.Get() : &GetObject();
            deathVFX.Instantiate(at->Position(), 0);
        }
        GetEngine().Destroy(&GetObject());
    } else if (IsBullet() && bulletHealth <= 0) {
        GetEngine().Destroy(&GetObject());
    }
}

void ColliderInteraction::SetChildLayer(int layerNum) {
    GetObject().layer = layerNum;
    for (eng::Object* child : GetObject().Children()) child->layer = layerNum;
}

void ColliderInteraction::Overlap(const eng::Collision2D& c) {
    if (collisionCDCount > 0) return;
    // Restarted before the lookup, so touching something without this behaviour uses up the
    // cooldown too.
    collisionCDCount = collisionCooldown;
    auto* other = c.otherObject ? c.otherObject->GetInParent<ColliderInteraction>() : nullptr;
    otherColliderInteraction = other;
    if (!other) return;
    otherDamage = other->GiveDamage();
    // A bullet loses one point per counted overlap, whatever the other's damage. A body with
    // health 100 hit for 50 drops to 50, then to 0, and Death removes it.
    if (IsBullet())
        bulletHealth -= 1;
    else
        health -= otherDamage;
}

ENG_REGISTER(ColliderInteraction, void, [](eng::TypeBuilder<ColliderInteraction>& t) {
    t.Field("thisIs", &ColliderInteraction::thisIs)
        .Field("health", &ColliderInteraction::health)
        .Field("bulletHealth", &ColliderInteraction::bulletHealth)
        .Field("damage", &ColliderInteraction::damage)
        .Field("collisionCooldown", &ColliderInteraction::collisionCooldown)
        .Field("deathVFX", &ColliderInteraction::deathVFX)
        .Field("colliderPosition", &ColliderInteraction::colliderPosition)
        .Method("Death", &ColliderInteraction::Death)
        .Method("SetChildLayer", &ColliderInteraction::SetChildLayer);
})
