#pragma once
// "CloudBounce": an overworld side game. The duck bounces on clouds for 30 seconds while the
// player steers it left and right to catch coins. Before the cloud bounce quest is done a play is
// free and 100 coins win the quest's step; afterwards a play costs 100 coins and its catch is paid
// out by the prize chest.
#include <vector>

#include "core/tween/UIAnimationGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Random.h"
#include "engine/physics/Contacts.h"
#include "training/CountdownDisplay.h"

namespace eng {
class Rigidbody2D;
class Text;
}  // namespace eng

class CloudBounce : public eng::Behaviour {
    ENG_BEHAVIOUR(CloudBounce)
  public:
    static constexpr int kQuest = 20;
    static constexpr int kTarget = 100;  // coins a free play must catch, and the price of a paid one
    static constexpr float kMaxSpeed = 15;
    static constexpr float kSteer = 0.5f;
    static constexpr float kMarkerHeight = 6.75f;

    // Coins caught in the current play; the scene's start sets it to 0.
    static inline int coins = 0;

    eng::Ref<eng::Rigidbody2D> vavo;
    eng::ObjectLink vavoBody;
    std::string coinTemplate = "Cloud Bounce Coin";
    eng::ObjectLink menu;
    UIAnimationGroup menuAnimation;
    eng::ObjectLink targetBox;
    eng::ObjectLink offscreenIndicator, offscreenIndicatorVavo;
    eng::Ref<eng::Text> coinText, startButtonText;
    eng::ObjectLink notEnoughCoins;  // the note shown when a retry finds the purse short
    CountdownDisplay countdown{30};
    std::vector<int> coinValues;
    int i = 0;
    bool started = false;

    CloudBounce();

    void BeginButton();
    void Begin();
    void CollectCoin(int value);
    void RetryButton();
    void QuitButton();
    void GameOver();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Where a new coin may go: the view inset 3 units at the sides and 2 at top and bottom, at
    // most 9.6 units either side of the centre. `topRight` is the view's top-right corner.
    static eng::Vec2 CoinSpot(eng::Vec2 topRight, eng::Random& random);

  private:
    bool over_ = false;
};

class CloudBounceCloud : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(CloudBounceCloud)
  public:
    bool bottom = false;

    // The duck's velocity after a cloud's bounce: a downward duck leaves a bottom cloud upward at
    // 10 unless it falls faster than that, and never leaves any cloud slower than 10.
    static eng::Vec2 Bounce(eng::Vec2 velocity, bool bottomCloud);

    void OnCollisionBegin(const eng::Collision2D& collision) override;
};
