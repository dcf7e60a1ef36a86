/*
 * Loads the item catalogue, finds items by their saved type and builds blank elemental gear. The
 * catalogue is one shared list, filled from the asset folder on first use. A lookup by type picks
 * the matching class and hands over to the template lookup, which walks that list. Blank gear is
 * made afresh on each call and does not enter the list.
 */
#include "profile/Items.h"

#include "engine/core/Log.h"

// Nested kinds are named through aliases: the registration macro builds a name from the class.
using ItemAsset = Items::Item;
using ShopItemAsset = Items::ShopItem;
using ArmourAsset = Items::Armour;

ENG_ASSET_KIND(ItemAsset, eng::Asset, "Item")
ENG_ASSET_KIND(ShopItemAsset, ItemAsset, "ShopItem")
ENG_ASSET_KIND(ArmourAsset, ShopItemAsset, "Armour")
ENG_ASSET_KIND(Hat, ArmourAsset, "Hat")
ENG_ASSET_KIND(Costume, ArmourAsset, "Costume")
ENG_ASSET_KIND(Weapon, ShopItemAsset, "Weapon")
ENG_ASSET_KIND(Consumable, ShopItemAsset, "Consumable")
ENG_ASSET_KIND(QuestItem, ItemAsset, "QuestItem")

namespace {
constexpr std::string_view kFolder = "Items";

std::vector<eng::AssetPtr<Items::Item>>& Catalogue() {
    static std::vector<eng::AssetPtr<Items::Item>> catalogue;
    return catalogue;
}

// Shared by plain armour, hats and costumes. It runs while the piece is still mutable, because
// callers receive a pointer to const. Id and protection keep their default of 0.
template <typename A>
void MakeBlankArmour(A& armour, Items::Element resistance, Items::Element weakness) {
    armour.tier = 1;
    armour.availableToBuy = true;
    armour.resistance = resistance;
    armour.weakness = weakness;
}
}  // namespace

// Tier 2 reads index 1, the blue; tiers 1 and 5 are both plain white.
const std::vector<eng::Color> Items::tierColours = {
    {1, 1, 1, 1}, {0.177f, 0.332f, 0.735f, 1}, {1, 0.2f, 0.889f, 1}, {1, 0.885f, 0, 1}, {1, 1, 1, 1},
};

const eng::MaterialRef& Items::rainbowMaterial() {
    static const eng::MaterialRef material("RainbowBorder");
    return material;
}

const std::vector<eng::AssetPtr<Items::Item>>& Items::items() {
    auto& catalogue = Catalogue();
    if (!catalogue.empty()) return catalogue;
    for (const auto& asset : eng::GetAssets().LoadFolder(kFolder)) {
        // An asset of another kind is logged and skipped, so no entry of the list is null and
        // lookups can read the id without a check.
        if (auto item = std::dynamic_pointer_cast<const Item>(asset))
            catalogue.push_back(std::move(item));
        else
            eng::Log::Error(eng::LogText("Asset \"", asset->Path(), "\" is a ", asset->Kind().name,
                                         "; the folder \"Items\" should hold items only"));
    }
    return catalogue;
}

void Items::ForgetCatalogue() {
    // Empties the same list that items() returned by reference, so iterators into it end here.
    // Inventory entries share ownership of their items and keep them alive.
    Catalogue().clear();
}

eng::AssetPtr<Items::Item> Items::GetItem(int id, ItemType type) {
    // Ids repeat between classes, so the type must choose the class first. A number outside the
    // enumeration matches no case and ends in the logged null below.
    switch (type) {
        case ItemType::Weapon:
            return GetItem<Weapon>(id);
        case ItemType::Hat:
            return GetItem<Hat>(id);
        case ItemType::Costume:
            return GetItem<Costume>(id);
        case ItemType::QuestItem:
            return GetItem<QuestItem>(id);
        case ItemType::Consumable:
            return GetItem<Consumable>(id);
    }
    eng::Log::Error(eng::LogText("Could not find item with id ", id, " and type ", static_cast<int>(type)));
    return nullptr;
}

eng::AssetPtr<Items::Armour> Items::Armour::EmptyElementalArmour(Element resistance, Element weakness) {
    auto armour = std::make_shared<Armour>();
    MakeBlankArmour(*armour, resistance, weakness);
    return armour;
}

eng::AssetPtr<Hat> Hat::EmptyElementalHat(Items::Element resistance, Items::Element weakness) {
    auto hat = std::make_shared<Hat>();
    MakeBlankArmour(*hat, resistance, weakness);
    return hat;
}

eng::AssetPtr<Costume> Costume::EmptyElementalCostume(Items::Element resistance, Items::Element weakness) {
    auto costume = std::make_shared<Costume>();
    MakeBlankArmour(*costume, resistance, weakness);
    return costume;
}

eng::AssetPtr<Weapon> Weapon::EmptyElementalWeapon(Items::Element element, Items::Element specialElement) {
    // Damage stays 0, so a mastered blank weapon still hits for the minimum bonus: 0 + 3 = 3.
    auto weapon = std::make_shared<Weapon>();
    weapon->element = element;
    weapon->specialElement = specialElement;
    return weapon;
}
