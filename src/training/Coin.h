#pragma once
// The collectible coin of the trainings (and of the cloud bounce side game): bronze, silver or
// gold by value, bobbing in place, paid out once when the duck touches it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Sprite.h"

class Coin : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(Coin)
  public:
    int coinValue = 1;
    bool floating = false;
    bool autoValue = false;    // value from the training's progress and time played
    bool trainingGame = true;  // pay through the training framework
    bool cloudBounce = false;  // tell the cloud bounce game (which pays its winnings itself)
    std::vector<std::shared_ptr<eng::Sprite>> coinSprites;  // bronze 1-9, silver 10-99, gold 100+

    // The cloud bounce game listens here while it runs.
    static inline std::function<void(int value)> cloudBounceCollect;

    // 0 bronze, 1 silver, 2 gold.
    static int Tier(int value) { return value > 99 ? 2 : value > 9 ? 1 : 0; }
    // How much the coin's particles are scaled: smaller for the cheapest coins.
    static float ParticleScale(int value) { return value <= 1 ? 0.8f : value <= 4 ? 0.9f : 1.0f; }
    // A value from 1 up to (not including) ceil(p * 4 * max(t, 50) / 50 + 1).
    static int AutoValue(float progress, float timePlayed, eng::Random& random);
    // The upper end of AutoValue's range, excluded.
    static int AutoValueBound(float progress, float timePlayed);

    // The payout outside the trainings: the profile's coins, the effect and the coin sound.
    void CollectCoin();
    bool Collected() const { return collected_; }

    void Start() override;
    void Update() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;

  private:
    void SetSprite(int tier);

    eng::Vec3 startPos_;
    float i_ = 0;
    bool collected_ = false;
};
