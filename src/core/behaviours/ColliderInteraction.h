#pragma once
// Health and damage between the side game's bodies and bullets: each trigger overlap hurts at most
// once per cooldown; the layers of the kinds decide who can hit whom.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/physics/Contacts.h"

class ColliderInteraction : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(ColliderInteraction)
  public:
    enum class ThisIs { PlayerBody = 0, PlayerBullet = 1, EnemyBody = 2, EnemyBullet = 3 };
    static int LayerOf(ThisIs kind);

    ThisIs thisIs = ThisIs::PlayerBody;
    float health = 100;
    int bulletHealth = 1;
    float damage = 50;
    float collisionCooldown = 0.25f;
    float collisionCDCount = 0;
    eng::TemplateRef deathVFX;
    eng::ObjectLink colliderPosition;  // where the death effect goes; its own object when unset
    ThisIs otherType = ThisIs::PlayerBody;
    eng::Handle<ColliderInteraction> otherColliderInteraction;
    float otherDamage = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerBegin(const eng::Collision2D& c) override { Overlap(c); }
    void OnTriggerStay(const eng::Collision2D& c) override { Overlap(c); }

    float GiveDamage() const { return damage; }
    void Death();
    void SetChildLayer(int layerNum);
    bool IsBullet() const { return thisIs == ThisIs::PlayerBullet || thisIs == ThisIs::EnemyBullet; }

  private:
    void Overlap(const eng::Collision2D& c);
};
