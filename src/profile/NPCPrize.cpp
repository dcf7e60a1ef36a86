/*
 * Gives a reward its display text and its icon, each chosen by the reward's type. Items are looked
 * up in the catalogue on each call; coins leave the switch and are shown in the largest unit that
 * their bronze amount fills.
 */
#include "profile/NPCPrize.h"

#include "engine/core/Log.h"
#include "profile/Items.h"

namespace {
std::string Counted(int count, const char* what, bool plural) {
    return std::to_string(count) + what + (plural ? "s" : "");
}
}  // namespace

std::string NPCPrize::ToString() const {
    switch (type) {
        case Type::item: {
            auto item = Items::GetItem(itemId, itemType);
            if (item) return item->name;
            eng::Log::Error(
                eng::LogText("Prize: no item with id ", itemId, " and type ", static_cast<int>(itemType)));
            return "";
        }
        // The amount plays no part in this text.
        case Type::jellyCoin:
            return "Jelly Coin";
        case Type::arcadeTicket:
            return Counted(amount, " Arcade Ticket", amount != 1);
        case Type::coins:
            break;
    }
    // Whole division names one unit only: 250 reads "2 Gold Coins" and 199 reads "1 Gold Coin".
    // The plural starts at two full units, hence 200 here and 20 for silver.
    if (amount >= 100) return Counted(amount / 100, " Gold Coin", amount >= 200);
    if (amount >= 10) return Counted(amount / 10, " Silver Coin", amount >= 20);
    return Counted(amount, " Bronze Coin", amount >= 2);
}

eng::SpriteRef NPCPrize::GetIcon() const {
    switch (type) {
        case Type::item: {
            auto item = Items::GetItem(itemId, itemType);
            // An id missing from the catalogue gives a placeholder sprite, without a log entry.
            return item ? item->icon : eng::SpriteRef("ImageMissing");
        }
        case Type::arcadeTicket:
            return eng::SpriteRef("Arcade Ticket");
        case Type::jellyCoin:
            return eng::SpriteRef("CoinJelly");
        case Type::coins:
            break;
    }
    if (amount >= 100) return eng::SpriteRef("CoinGold");
    if (amount >= 10) return eng::SpriteRef("CoinSilver");
    return eng::SpriteRef("CoinBronze");
}
