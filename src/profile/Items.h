#pragma once
// Everything the duck can own: the item catalogue (data assets under "Items", told apart by their
// class), the live inventory, and the rules that shops, the bag, battles and quests share. All of
// it is static and lives for the whole run.
//
//   Items::AddToInventory<Hat>(6);
//   if (Items::InventoryContains<QuestItem>(23)) ...
//   int stock = Items::GetStockCount(*Items::GetItem<Consumable>(1));
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetStore.h"
#include "engine/data/Refs.h"
#include "engine/math/Color.h"
#include "profile/ItemGraphics.h"
#include "profile/ItemType.h"

class Hat;
class Costume;
class Weapon;
class Consumable;
class QuestItem;

class Items {
  public:
    using ItemType = ::ItemType;
    enum class Element : int { none = 0, water = 1, ice = 2, fire = 3, electricity = 4 };

    class Item : public eng::Asset {
        ENG_ASSET(Item)
      public:
        int id = 0;  // unique within its class only
        std::string name;
        bool inventoryStackable = false;
        bool viewable = false;  // a quest item the player can look at once received
        std::string description;
        eng::SpriteRef icon;
        ENG_RECORD_EXTENDS(eng::Asset, id, name, inventoryStackable, viewable, description, icon)
    };

    class ShopItem : public Item {
        ENG_ASSET(ShopItem)
      public:
        int price = 0;  // bronze units
        int shopLevel = 0;
        int tier = 1;  // 1..5, picks the border colour
        bool availableToBuy = true;
        ENG_RECORD_EXTENDS(Item, price, shopLevel, tier, availableToBuy)
    };

    class Armour : public ShopItem {
        ENG_ASSET(Armour)
      public:
        eng::SpriteRef colourIcon;  // the part of the icon that takes the item's colour
        float protection = 0;
        Element resistance = Element::none;
        Element weakness = Element::none;
        bool differentIcons = false;
        std::vector<eng::SpriteRef> colourOptions;  // one icon variant per colour id
        ItemGraphics graphics;
        ENG_RECORD_EXTENDS(ShopItem, colourIcon, protection, resistance, weakness, differentIcons,
                           colourOptions, graphics)

        // A blank armour outside the catalogue, for a duck that wears nothing in that slot.
        static eng::AssetPtr<Armour> EmptyElementalArmour(Element resistance, Element weakness);
    };

    // One inventory entry. Entries are never merged: three of a consumable are three entries.
    struct OwnedItem {
        eng::AssetPtr<Item> item;
        float mastery = 0;  // raised by battles
        int colourID = -1;  // chosen colour of a hat or costume; -1 until chosen
        bool mastered() const { return mastery >= 1; }
    };

    // An image of a shop, bag or dye-shop tile, as far as the item rules below touch it.
    class SlotImage {
      public:
        virtual ~SlotImage() = default;
        virtual void SetShown(bool shown) = 0;
        virtual void SetSprite(const eng::SpriteRef& sprite) = 0;
        virtual void SetColour(eng::Color colour) = 0;
        // An unset reference means the default material.
        virtual void SetMaterial(const eng::MaterialRef& material) = 0;
    };

    // The catalogue in load order; loaded on first use (an empty folder is tried again next time).
    static const std::vector<eng::AssetPtr<Item>>& items();
    // Forgets the loaded catalogue (after the asset store changed, in tests).
    static void ForgetCatalogue();

    // The live inventory, in order of acquisition; replaced whole when a profile is loaded.
    static inline std::vector<OwnedItem> inventory;
    // Border colours, index = tier - 1.
    static const std::vector<eng::Color> tierColours;
    static const eng::MaterialRef& rainbowMaterial();

    template <typename T>
    static eng::AssetPtr<T> GetItem(int id);
    static eng::AssetPtr<Item> GetItem(int id, ItemType type);

    static void AddToInventory(const eng::AssetPtr<Item>& item);
    template <typename T>
    static void AddToInventory(int id) {
        AddToInventory(GetItem<T>(id));
    }
    template <typename T>
    static void RemoveFromInventory(int id, bool removeAll);
    // Entries point into `inventory` and stay valid until it changes.
    template <typename T>
    static OwnedItem* GetFromInventory(int id);
    static OwnedItem* GetFromInventory(int id, ItemType type);
    template <typename T>
    static bool InventoryContains(int id) {
        return GetFromInventory<T>(id) != nullptr;
    }
    static bool InventoryContains(const Item* item);
    template <typename T>
    static bool InventoryContains(const std::vector<int>& ids);
    static bool InventoryContainsQuestItems(const std::vector<eng::AssetRef<QuestItem>>& questItems);
    static bool InventoryContainsQuestItems(const std::vector<int>& questItemIds);
    static bool InventoryContainsHatOrCostume();
    template <typename T>
    static int GetCountInInventory(int id);
    static int GetCountInInventory(const Item* item);
    template <typename T>
    static int StackedCount(int id);
    static bool ListContains(const Item* item, const std::vector<OwnedItem>& list);
    template <typename T>
    static std::vector<OwnedItem*> GetInventoryUniques();

    // How many a shop may still sell: a wearable once, a consumable up to ten carried.
    static int GetStockCount(const Item& item);
    static bool IsEquipped(const Item* item);
    // A toggle on the live look: a worn item comes off, another goes on (with `colourID`).
    static void Equip(const Item* item, int colourID);
    // The colour a hat or costume takes until dyed, fixed per player name and item.
    static int GetArmourColour(const Armour& armour);
    static eng::Color GetHatColour(int armourID, int colourID);
    static eng::Color GetCostumeColour(int armourID, int colourID);
    static void SetArmourColour(const Item& selectedItem, SlotImage& mainIcon, SlotImage& mainShadow,
                                SlotImage& mainColour, SlotImage& secondShadow,
                                SlotImage& auxilleryIconOverlay);
    static void ColourBorder(const Item& item, SlotImage& border, const eng::SpriteRef& rainbowBorder,
                             const eng::SpriteRef& normalBorder);

  private:
    template <typename T>
    static bool EntryIs(const OwnedItem& entry, int id) {
        return entry.item && entry.item->id == id && entry.item->template Is<T>();
    }
    static void LogNotRemoved(const std::string& className, int id);
    static void LogCounted(int count);
};

class Hat : public Items::Armour {
    ENG_ASSET(Hat)
  public:
    static eng::AssetPtr<Hat> EmptyElementalHat(Items::Element resistance, Items::Element weakness);
};

class Costume : public Items::Armour {
    ENG_ASSET(Costume)
  public:
    static eng::AssetPtr<Costume> EmptyElementalCostume(Items::Element resistance, Items::Element weakness);
};

class Weapon : public Items::ShopItem {
    ENG_ASSET(Weapon)
  public:
    enum class EffectType : int { none = 0, daze = 1, freeze = 2, trip = 3, magic = 4 };
    struct SpecialEffect {
        EffectType effectType = EffectType::none;
        float chance = 0;  // 0..1
        float length = 0;  // seconds
        ENG_RECORD(effectType, chance, length)
    };

    int attackHitCount = 1;
    int specialAttackHitCount = 1;
    float damage = 0;
    float specialDamage = 0;
    float cooldown = 0;
    float specialCooldown = 0;
    Items::Element element = Items::Element::none;
    Items::Element specialElement = Items::Element::none;
    SpecialEffect normalEffect;
    SpecialEffect specialEffect;
    ENG_RECORD_EXTENDS(Items::ShopItem, attackHitCount, specialAttackHitCount, damage, specialDamage,
                       cooldown, specialCooldown, element, specialElement, normalEffect, specialEffect)

    static eng::AssetPtr<Weapon> EmptyElementalWeapon(Items::Element element, Items::Element specialElement);
};

class Consumable : public Items::ShopItem {
    ENG_ASSET(Consumable)
  public:
    enum class Type : int { battle = 0, race = 1, quest = 2 };
    Type type = Type::battle;
    float cooldown = 0;
    ENG_RECORD_EXTENDS(Items::ShopItem, type, cooldown)
};

class QuestItem : public Items::Item {
    ENG_ASSET(QuestItem)
};

#include "profile/ItemsInventory.h"
