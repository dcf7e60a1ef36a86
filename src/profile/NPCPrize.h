#pragma once
// One reward, as an NPC, a quest or a won challenge pays it (spelled NPC::Prize by the story).
#include <string>

#include "engine/data/Record.h"
#include "engine/data/Refs.h"
#include "profile/ItemType.h"

struct NPCPrize {
    enum class Type : int { coins = 0, item = 1, jellyCoin = 2, arcadeTicket = 3 };

    Type type = Type::coins;
    int amount = 0;  // coins in bronze units, or a number of tickets
    ItemType itemType = ItemType::Weapon;
    int itemId = 0;
    int coinTier = 0;  // 0 bronze, 1 silver, 2 gold: set on the coins the prize chest splits out
    ENG_RECORD(type, amount, itemType, itemId)

    NPCPrize() = default;
    explicit NPCPrize(int coinAmount) : amount(coinAmount) {}

    // The reward's display text ("3 Silver Coins", "Jelly Coin", an item's name).
    std::string ToString() const;
    // An item's catalogue icon, else the coin, jelly coin or ticket sprite.
    eng::SpriteRef GetIcon() const;
};
