#pragma once
// A coin lying on the map: walking onto it pays once for good (its id is kept in the profile's
// collectedCoins). A plain coin is worth what the difficulty map says under it; an overridden coin
// keeps the value it was placed with; a jelly coin pays one jelly coin.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class OverworldCoin : public eng::Behaviour {
    ENG_BEHAVIOUR(OverworldCoin)
  public:
    std::string coinId;
    int value = 1;
    bool jelly = false;
    bool ovveride = false;
    // The looks of the 1-, 5- and 10-coin, in this order.
    std::vector<std::string> coinSprites{"CoinBronze", "CoinSilver", "CoinGold"};

    // An overridden coin's placed value brought to 1, 5 or 10, with the look to match.
    void SetSprite();
    // Shows the look of the coin's value (the first sprite renderer on the coin or below it).
    void ShowValue();
    void Collect();

    void Start() override;
    void Update() override;
};
