#pragma once
// A coin lying on the map: walking onto it pays once for good (its id, made from where it lies, is
// kept in the profile's collectedCoins). A plain coin is worth what the difficulty map says under it;
// an overridden coin keeps the value it was placed with; a jelly coin pays one jelly coin.
// Coins are many, so each looks for the view only about once a second and does nothing while away.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"

class OverworldCoin : public eng::Behaviour {
    ENG_BEHAVIOUR(OverworldCoin)
  public:
    float i = 0;  // bobbing phase
    eng::Vec3 startPos;
    // The drawn coin that bobs; child 0 when the scene names none.
    eng::Ref<eng::Object> coinGraphic;
    eng::Ref<eng::Object> shadow;
    eng::TemplateRef coinCollectFX{"CoinCollectFX"};
    // The looks of the 1-, 5- and 10-coin, in this order.
    std::vector<std::string> coinSprites{"CoinBronze", "CoinSilver", "CoinGold"};
    int value = 1;
    bool jelly = false;
    bool ovveride = false;
    bool onScreen = false;
    float screenCheck = 0;

    // "X Y": world x and twice world y, each rounded to the nearest whole number (halves to even).
    std::string CoinID() const;
    static std::string CoinID(eng::Vec2 world);
    // An overridden coin's placed value brought to 1, 5 or 10, with the look to match.
    void SetSprite();
    // Shows the look of the coin's value (the first sprite renderer on the coin or below it).
    void ShowValue();
    void Collect();

    void Start() override;
    void Update() override;

  private:
    eng::Object* Graphic() const;
};
