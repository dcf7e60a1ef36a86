#pragma once
// An NPC of the overworld. For now it carries the reward record that quests, races and the prize
// chest pay out; the NPC's own behaviour grows on this class.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/data/Record.h"
#include "engine/data/Refs.h"
#include "profile/ItemType.h"

class NPC : public eng::Behaviour {
  public:
    enum class PrizeType : int { coins = 0, item = 1, jellyCoin = 2, arcadeTicket = 3 };

    // One reward.
    struct Prize {
        PrizeType type = PrizeType::coins;
        int amount = 0;  // coins in bronze units, or a number of tickets
        ItemType itemType = ItemType::Weapon;
        int itemId = 0;
        ENG_RECORD(type, amount, itemType, itemId)

        Prize() = default;
        explicit Prize(int coinAmount) : amount(coinAmount) {}

        // The reward's display text ("3 Silver Coins", "Jelly Coin", an item's name).
        std::string ToString() const;
        // An item's catalogue icon, else the coin, jelly coin or ticket sprite.
        eng::SpriteRef GetIcon() const;
    };
};
