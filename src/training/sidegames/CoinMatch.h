#pragma once
// The coin matching game: a thrower at the foot of the screen throws soft coloured coins up into a
// pile (their gravity is reversed and halved). Five or more touching coins of one colour pop
// together, with every grey coin touching them; pops in quick succession double a shared
// multiplier. It has no end, no save and no reward.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class SoftCoin;
namespace eng {
class Camera;
class SpriteRenderer;
}  // namespace eng

class JCoin : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(JCoin)
  public:
    enum class Colour : int { red = 0, green = 1, blue = 2, purple = 3, grey = 4 };
    struct CoinInfo {
        std::string material;  // unused by the skin drawn here; kept with the colour's record
        std::string sprite;
        eng::Color colour = eng::Color::White();
    };

    Colour colour = Colour::red;
    std::vector<CoinInfo> coinInfos;
    std::string coinFX = "Coin Match Pop", explosionFX = "Coin Match Burst", points = "Coin Match Points";
    std::vector<eng::Ref<JCoin>> touchingCoins, touchingGreys;
    bool dead = false;
    float settleTime = 0;

    static inline float multiplier = 1;
    static inline float multiplierTime = 0;
    static inline int lineSize = 0;
    static void ResetStatics();
    // The colours' records, as the scene sets them.
    static std::vector<CoinInfo> DefaultInfos();

    void Init(Colour newColour, float newSettleTime);
    // This coin's connected group of same-coloured touching coins, itself first, each once.
    std::vector<JCoin*> GetAllTouchingCoins();
    void Die();
    void ActuallyDie();
    // The throw's trail goes once the coin has settled into the pile.
    void DropTrail();
    // Another coin's part began or stopped touching this coin's trigger.
    void Touch(JCoin* other, bool begin);

    void Start() override;
    void Update() override;
    void OnTriggerBegin(const eng::Collision2D& c) override;
    void OnTriggerEnd(const eng::Collision2D& c) override;

  private:
    std::map<JCoin*, int> contacts_;  // a coin touches through several parts at once
};

class CoinThrower : public eng::Behaviour {
    ENG_BEHAVIOUR(CoinThrower)
  public:
    std::string coinTemplate = "Coin Match Coin", coinCollectFX = "CoinCollectFX";
    eng::Ref<eng::SpriteRenderer> guide;
    std::vector<eng::ObjectRef> coins;
    eng::ObjectRef coin;
    eng::Vec3 mouseStart{};
    bool thrown = false;
    int startAmount = 100;
    float seed = 0, scale = 0.07f, i = 0;
    eng::Vec2 throwVector{0, 3};
    eng::Camera* camera = nullptr;

    // A colour still on the board, or (after 100 misses) a reload of the scene and any colour.
    JCoin::Colour RandomColour();
    void Reset();
    // The aim from a pull: upwards, at most 45 degrees from vertical.
    static eng::Vec2 AimFrom(eng::Vec2 pull);

    void Start() override;
    void Update() override;

  private:
    JCoin* MakeCoin(JCoin::Colour colour, float settle, eng::Vec2 at);
    void Throw();
};
