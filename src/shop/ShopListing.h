#pragma once
// The grid shop's rules without its screen: which goods a shop of a kind lists for a duck of an
// average level, their order, where each tile stands, the prices shown and charged, and what the
// buy button says.
#include <optional>
#include <string>
#include <vector>

#include "engine/data/AssetStore.h"
#include "engine/math/Vec.h"
#include "profile/Items.h"
#include "shop/ShopState.h"

namespace shop_listing {

using ShopItems = std::vector<eng::AssetPtr<Items::ShopItem>>;

// Every shop item of the catalogue whose level the duck has reached (average level at least the
// item's shop level - 20) and that is for sale, then those of the shop's kind.
ShopItems Listed(ShopState::Type type, float averageLevel,
                 const std::vector<eng::AssetPtr<Items::Item>>& catalogue);
// The shop's title, or nothing for the kinds that list no goods (dye, salon).
std::optional<std::string> Title(ShopState::Type type);
// The items for sale, dearest first; equal prices keep their order.
ShopItems Ordered(const ShopItems& items);
// Tile i of the grid: four to a row, each row 25 further left than the one above.
eng::Vec2 TilePosition(int i);
// Shops sell at twice the catalogue price (bronze units).
inline int Price(const Items::ShopItem& item) {
    return 2 * item.price;
}
// "3 in stock".
std::string StockText(int stock);
// "BUY", "TOO EXPENSIVE" or "OUT OF STOCK" (the last that applies).
std::string ButtonLabel(int coins, int price, int stock);
// "+12.5", "+12": a float in general format with at most seven significant digits.
std::string Plus(float value);

}  // namespace shop_listing
