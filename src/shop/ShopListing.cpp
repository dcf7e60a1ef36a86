/*
 * Turns a catalogue into the goods of one kind of shop and works out the texts and tile positions
 * its screen needs. Listed filters by level, sale flag and kind, leaving the kind to Keeps;
 * Ordered then sorts such a list by the doubled price. The functions keep no state of their own
 * and take everything as arguments, so they can be called in any order.
 */
#include "shop/ShopListing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace shop_listing {
namespace {
bool Keeps(ShopState::Type type, const Items::ShopItem& item) {
    using T = ShopState::Type;
    // Null for anything that is not a consumable, so the battle and race cases test it before
    // reading its type.
    const Consumable* consumable = item.As<Consumable>();
    switch (type) {
        case T::weapons:
            return item.Is<Weapon>();
        case T::battle:
            return consumable && consumable->type == Consumable::Type::battle;
        case T::race:
            return consumable && consumable->type == Consumable::Type::race;
        case T::armour:
            return item.Is<Items::Armour>();
        case T::items:
            return consumable != nullptr;
        case T::dye:
        case T::salon:
            return false;
    }
    return false;
}
}  // namespace

ShopItems Listed(ShopState::Type type, float averageLevel,
                 const std::vector<eng::AssetPtr<Items::Item>>& catalogue) {
    ShopItems out;
    for (const auto& item : catalogue) {
        if (!item) {
            eng::Log::Warning("Shop: the catalogue holds an empty entry; it is skipped");
            continue;
        }
        auto shopItem = std::dynamic_pointer_cast<const Items::ShopItem>(item);
        if (!shopItem) continue;
        // A shop level of 30 needs an average of at least 10. Written as a negated >=, the test
        // also skips every item when the average is not a number.
        if (!(averageLevel >= static_cast<float>(shopItem->shopLevel - 20)) || !shopItem->availableToBuy)
            continue;
        if (Keeps(type, *shopItem)) out.push_back(shopItem);
    }
    return out;
}

std::optional<std::string> Title(ShopState::Type type) {
    using T = ShopState::Type;
    switch (type) {
        case T::weapons:
            return "<sprite=0> WEAPON SHOP";
        case T::battle:
            return "<sprite=1> BATTLE SHOP";
        case T::race:
            return "<sprite=3> RACE SHOP";
        case T::armour:
            return "<sprite=4> HAT & COSTUME SHOP";
        case T::items:
            return "<sprite=3> ITEMS SHOP";
        case T::dye:
        case T::salon:
            return std::nullopt;
    }
    return std::nullopt;
}

ShopItems Ordered(const ShopItems& items) {
    ShopItems out;
    for (const auto& item : items)
        if (item && item->availableToBuy) out.push_back(item);
    // Empty entries were dropped above, so the comparison can dereference both sides.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return Price(*a) > Price(*b); });
    return out;
}

eng::Vec2 TilePosition(int i) {
    // Tile 5 falls in row 1, column 1: x is 190 - 25 = 165 and y is -300.
    const int row = i / 4;
    return {static_cast<float>((i % 4) * 190 - row * 25), static_cast<float>(-row * 300)};
}

std::string StockText(int stock) {
    return std::to_string(stock) + " in stock";
}

std::string ButtonLabel(int coins, int price, int stock) {
    std::string label = "BUY";
    if (coins < price) label = "TOO EXPENSIVE";
    // Checked after the price so that it wins when both apply. Only exactly 0 counts as out of
    // stock.
    if (stock == 0) label = "OUT OF STOCK";
    return label;
}

std::string Plus(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return std::string("+") + buffer;
}

}  // namespace shop_listing
