#include "story/NPC.h"

#include "engine/core/Log.h"
#include "profile/Items.h"

namespace {
std::string Counted(int count, const char* what, bool plural) {
    return std::to_string(count) + what + (plural ? "s" : "");
}
}  // namespace

std::string NPC::Prize::ToString() const {
    switch (type) {
        case PrizeType::item: {
            auto item = Items::GetItem(itemId, itemType);
            if (item) return item->name;
            eng::Log::Error(
                eng::LogText("Prize: no item with id ", itemId, " and type ", static_cast<int>(itemType)));
            return "";
        }
        case PrizeType::jellyCoin:
            return "Jelly Coin";
        case PrizeType::arcadeTicket:
            return Counted(amount, " Arcade Ticket", amount != 1);
        case PrizeType::coins:
            break;
    }
    if (amount >= 100) return Counted(amount / 100, " Gold Coin", amount >= 200);
    if (amount >= 10) return Counted(amount / 10, " Silver Coin", amount >= 20);
    return Counted(amount, " Bronze Coin", amount >= 2);
}

eng::SpriteRef NPC::Prize::GetIcon() const {
    switch (type) {
        case PrizeType::item: {
            auto item = Items::GetItem(itemId, itemType);
            return item ? item->icon : eng::SpriteRef("ImageMissing");
        }
        case PrizeType::arcadeTicket:
            return eng::SpriteRef("Arcade Ticket");
        case PrizeType::jellyCoin:
            return eng::SpriteRef("CoinJelly");
        case PrizeType::coins:
            break;
    }
    if (amount >= 100) return eng::SpriteRef("CoinGold");
    if (amount >= 10) return eng::SpriteRef("CoinSilver");
    return eng::SpriteRef("CoinBronze");
}

ENG_REGISTER(NPC, void, [](eng::TypeBuilder<NPC>& t) {
    t.Field("id", &NPC::id);
    t.Field("interruptCurrentDialogue", &NPC::interruptCurrentDialogue);
    t.Field("overrideName", &NPC::overrideName);
    t.Field("npcName", &NPC::npcName);
    t.Field("stats", &NPC::stats);
    t.Field("prizes", &NPC::prizes);
    t.Field("moveAfterBeaten", &NPC::moveAfterBeaten);
    t.Field("amountToMove", &NPC::amountToMove);
    t.Field("battleArena", &NPC::battleArena);
    t.Field("raceArea", &NPC::raceArea);
    t.Field("interactable", &NPC::interactable);
    t.Field("autoSpeak", &NPC::autoSpeak);
})
