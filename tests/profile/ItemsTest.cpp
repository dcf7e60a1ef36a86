#include <gtest/gtest.h>

#include <map>

#include "ProfileFixture.h"
#include "engine/math/Noise.h"

using profile_test::ProfileTest;

namespace {
// A small catalogue where a hat and a costume share id 3, and two consumables stack.
class ItemsTest : public ProfileTest {
  protected:
    ItemsTest() {
        UseOwnAssets();
        WriteAsset("Items/Weapon 1", R"({"kind": "Weapon", "id": 1, "name": "Stick", "tier": 2})");
        WriteAsset("Items/Hat 3", R"({"kind": "Hat", "id": 3, "name": "Beanie", "icon": "I/Hat",
            "colourIcon": "I/HatColour", "tier": 5})");
        WriteAsset("Items/Hat 4", R"({"kind": "Hat", "id": 4, "name": "Fez", "differentIcons": true,
            "colourOptions": ["I/F0", "I/F1", "I/F2", "I/F3", "I/F4", "I/F5"]})");
        WriteAsset("Items/Costume 3",
                   R"({"kind": "Costume", "id": 3, "name": "Hoodie", "colourIcon": "I/Hood"})");
        WriteAsset("Items/Apple",
                   R"({"kind": "Consumable", "id": 6, "name": "Apple", "inventoryStackable": true})");
        WriteAsset("Items/Photo", R"({"kind": "QuestItem", "id": 7, "name": "Photo", "viewable": true})");
        WriteAsset("Items/Key", R"({"kind": "QuestItem", "id": 12, "name": "Key"})");
    }
    static const Items::Item* Hat3() { return Items::GetItem<Hat>(3).get(); }
    static const Items::Item* Costume3() { return Items::GetItem<Costume>(3).get(); }
};

class RecordingImage : public Items::SlotImage {
  public:
    bool shown = true;
    std::string sprite, material = "(untouched)";
    eng::Color colour{0, 0, 0, 0};
    void SetShown(bool s) override { shown = s; }
    void SetSprite(const eng::SpriteRef& s) override { sprite = s.Name(); }
    void SetColour(eng::Color c) override { colour = c; }
    void SetMaterial(const eng::MaterialRef& m) override { material = m.Name(); }
};
}  // namespace

TEST_F(ItemsTest, LookupsKeepClassesApart) {
    EXPECT_EQ(Items::items().size(), 7u);
    ASSERT_TRUE(Hat3() && Costume3());
    EXPECT_EQ(Hat3()->name, "Beanie");
    EXPECT_EQ(Costume3()->name, "Hoodie");
    EXPECT_FALSE(Items::GetItem<Weapon>(3));
    EXPECT_TRUE(Items::GetItem<Items::Armour>(3));
    EXPECT_TRUE(Items::GetItem<Items::ShopItem>(6));
    EXPECT_FALSE(Items::GetItem<Items::ShopItem>(7));
    EXPECT_EQ(Items::GetItem(3, ItemType::Costume).get(), Costume3());
    EXPECT_EQ(Items::GetItem(6, ItemType::Consumable)->name, "Apple");
    EXPECT_FALSE(Items::GetItem(3, static_cast<ItemType>(9)));
    EXPECT_TRUE(eng::Log::Contains("Could not find item with id 3 and type 9"));
}

TEST_F(ItemsTest, AddCountRemoveAndStock) {
    const auto apple = Items::GetItem<Consumable>(6);
    EXPECT_EQ(Items::GetStockCount(*apple), 10);
    Items::AddToInventory<Consumable>(6);
    Items::AddToInventory<Consumable>(6);
    EXPECT_TRUE(eng::Log::Contains("Added Apple to inventory"));
    EXPECT_EQ(Items::inventory.size(), 2u);
    EXPECT_EQ(Items::GetCountInInventory<Consumable>(6), 2);
    EXPECT_EQ(Items::GetCountInInventory(apple.get()), 2);
    EXPECT_EQ(Items::StackedCount<Consumable>(6), 2);
    EXPECT_TRUE(eng::Log::Contains("Counted: 2"));
    EXPECT_EQ(Items::GetStockCount(*apple), 8);
    for (int i = 0; i < 9; ++i) Items::AddToInventory(apple);
    EXPECT_EQ(Items::GetStockCount(*apple), -1);

    EXPECT_EQ(Items::GetStockCount(*Hat3()), 1);
    Items::AddToInventory<Hat>(3);
    EXPECT_EQ(Items::GetStockCount(*Hat3()), 0);
    EXPECT_EQ(Items::GetStockCount(*Costume3()), 1) << "a hat and a costume with one id are different items";
    EXPECT_TRUE(Items::InventoryContains(Hat3()));
    EXPECT_FALSE(Items::InventoryContains(Costume3()));
    EXPECT_TRUE(Items::InventoryContainsHatOrCostume());
    EXPECT_FALSE(Items::InventoryContains(nullptr));
    EXPECT_EQ(Items::GetCountInInventory(nullptr), 0);
}

TEST_F(ItemsTest, RemovingTakesTheFirstOrAllAndLogsWhenNothingMatched) {
    for (int i = 0; i < 3; ++i) Items::AddToInventory<Consumable>(6);
    Items::inventory[0].mastery = 0.1f;
    Items::RemoveFromInventory<Consumable>(6, false);
    ASSERT_EQ(Items::inventory.size(), 2u);
    EXPECT_EQ(Items::inventory[0].mastery, 0);
    Items::RemoveFromInventory<Consumable>(6, true);
    EXPECT_TRUE(Items::inventory.empty());
    Items::AddToInventory<Hat>(3);
    Items::RemoveFromInventory<Costume>(3, false);
    EXPECT_EQ(Items::inventory.size(), 1u);
    EXPECT_TRUE(eng::Log::Contains("Cannot remove from inventory - Costume with id 3 not found"));
}

TEST_F(ItemsTest, UniquesListsAndQuestItems) {
    Items::AddToInventory<Consumable>(6);
    Items::AddToInventory<Hat>(3);
    Items::AddToInventory<Consumable>(6);
    Items::inventory[0].mastery = 0.7f;
    auto uniques = Items::GetInventoryUniques<Consumable>();
    ASSERT_EQ(uniques.size(), 1u);
    EXPECT_FLOAT_EQ(uniques[0]->mastery, 0.7f);
    EXPECT_EQ(Items::GetInventoryUniques<Items::Armour>().size(), 1u);
    EXPECT_TRUE(Items::ListContains(Hat3(), Items::inventory));
    EXPECT_FALSE(Items::ListContains(Costume3(), Items::inventory));

    EXPECT_TRUE(Items::InventoryContainsQuestItems(std::vector<int>{}));
    EXPECT_TRUE(Items::InventoryContainsQuestItems(std::vector<eng::AssetRef<QuestItem>>{}));
    EXPECT_FALSE(Items::InventoryContainsQuestItems(std::vector<int>{12}));
    Items::AddToInventory<QuestItem>(12);
    EXPECT_TRUE(Items::InventoryContainsQuestItems(std::vector<int>{12}));
    EXPECT_TRUE(Items::InventoryContainsQuestItems(std::vector{eng::AssetRef<QuestItem>("Items/Key")}));
    EXPECT_FALSE(Items::InventoryContainsQuestItems(std::vector{eng::AssetRef<QuestItem>("Items/Photo")}));
    EXPECT_TRUE(Items::InventoryContains<QuestItem>(std::vector<int>{12}));
    EXPECT_EQ(Items::StackedCount<QuestItem>(12), 0) << "the key does not stack";
}

TEST_F(ItemsTest, TheLastViewableItemIsRemembered) {
    Items::AddToInventory<QuestItem>(7);
    EXPECT_EQ(InventoryScrollPanel::currentViewableItem->name, "Photo");
    Items::AddToInventory<QuestItem>(12);
    EXPECT_FALSE(InventoryScrollPanel::currentViewableItem);
}

TEST_F(ItemsTest, EquipIsAToggleOnTheLiveLook) {
    VavoAppearance& look = SaveData::currentSaveProfile.appearance;
    Items::Equip(Hat3(), 2);
    EXPECT_EQ(look.hatID, 3);
    EXPECT_EQ(look.hatColourID, 2);
    EXPECT_TRUE(Items::IsEquipped(Hat3()));
    EXPECT_FALSE(Items::IsEquipped(Costume3()));
    Items::Equip(Hat3(), 4);
    EXPECT_EQ(look.hatID, 0);
    EXPECT_EQ(look.hatColourID, 2) << "taking a hat off keeps its colour";
    Items::Equip(Hat3(), 1);
    Items::Equip(Items::GetItem<Hat>(4).get(), 5);
    EXPECT_EQ(look.hatID, 4);
    EXPECT_EQ(look.hatColourID, 5);
    Items::Equip(Costume3(), 3);
    EXPECT_EQ(look.costumeID, 3);
    EXPECT_EQ(look.costumeColourID, 3);
    Items::Equip(Items::GetItem<Weapon>(1).get(), 0);
    EXPECT_EQ(look.weaponID, 1);
    Items::Equip(Items::GetItem<Consumable>(6).get(), 0);
    Items::Equip(nullptr, 0);
    EXPECT_EQ(look.weaponID, 1);
}

TEST_F(ItemsTest, StoredInventoryRoundTrip) {
    Items::AddToInventory<Weapon>(1);
    Items::AddToInventory<Hat>(3);
    Items::AddToInventory<Consumable>(6);
    Items::AddToInventory<QuestItem>(12);
    Items::inventory[1].mastery = 0.5f;
    Items::inventory[1].colourID = 2;
    SaveData::InventoryData data;
    data.UpdateData();
    ASSERT_EQ(data.inventory.size(), 4u);
    EXPECT_EQ(data.inventory[0].type, ItemType::Weapon);
    EXPECT_EQ(data.inventory[1].type, ItemType::Hat);
    EXPECT_EQ(data.inventory[2].type, ItemType::Consumable);
    EXPECT_EQ(data.inventory[3].type, ItemType::QuestItem);
    EXPECT_EQ(data.inventory[0].colourID, -1);

    auto rebuilt = data.ToOwnedItems();
    ASSERT_EQ(rebuilt.size(), 4u);
    for (size_t i = 0; i < rebuilt.size(); ++i) {
        EXPECT_EQ(rebuilt[i].item, Items::inventory[i].item);
        EXPECT_EQ(rebuilt[i].mastery, Items::inventory[i].mastery);
        EXPECT_EQ(rebuilt[i].colourID, Items::inventory[i].colourID);
    }
    EXPECT_FALSE(rebuilt[1].mastered());
    rebuilt[1].mastery = 1;
    EXPECT_TRUE(rebuilt[1].mastered());
}

TEST_F(ItemsTest, DefaultArmourColourFollowsTheNameAndTheNoise) {
    auto expected = [](int id, int code, float k) {
        int n = code ? id * code : id;
        float x = k * static_cast<float>(n) / 17.0f;
        return std::clamp(static_cast<int>(std::floor(eng::PerlinNoise(x, x * 1.7f) * 7.0f)), 0, 5);
    };
    const auto& hat = *Items::GetItem<Hat>(3);
    const auto& costume = *Items::GetItem<Costume>(3);
    SaveData::currentSaveProfile.name = "Quackers";
    EXPECT_EQ(Items::GetArmourColour(hat), expected(3, 'Q', 2.5f));
    EXPECT_EQ(Items::GetArmourColour(costume), expected(3, 'Q', 1.0f));
    SaveData::currentSaveProfile.name = "";
    EXPECT_EQ(Items::GetArmourColour(hat), expected(3, 0, 2.5f));
    SaveData::currentSaveProfile.name = "\u00c9lodie";
    EXPECT_EQ(Items::GetArmourColour(hat), expected(3, 0xC9, 2.5f));
    std::map<int, int> seen;
    for (char c = 'A'; c <= 'Z'; ++c) {
        SaveData::currentSaveProfile.name = std::string(1, c);
        int colour = Items::GetArmourColour(hat);
        EXPECT_GE(colour, 0);
        EXPECT_LE(colour, 5);
        ++seen[colour];
    }
    EXPECT_GT(seen.size(), 2u) << "names should spread over the palette";
}

TEST_F(ItemsTest, SlotImagesStoreTheFirstShownColourOfAnOwnedPiece) {
    SaveData::currentSaveProfile.name = "Pip";
    const auto& hat = *Items::GetItem<Hat>(3);
    int d = Items::GetArmourColour(hat);
    RecordingImage icon, shadow, colour, secondShadow, overlay;
    Items::SetArmourColour(hat, icon, shadow, colour, secondShadow, overlay);
    EXPECT_EQ(icon.sprite, "I/Hat");
    EXPECT_EQ(shadow.sprite, "I/Hat");
    EXPECT_EQ(colour.sprite, "I/HatColour");
    EXPECT_TRUE(colour.shown && secondShadow.shown);
    EXPECT_FALSE(overlay.shown);
    EXPECT_EQ(colour.colour, hat.graphics.colours[d]);

    Items::AddToInventory<Hat>(3);
    Items::SetArmourColour(hat, icon, shadow, colour, secondShadow, overlay);
    EXPECT_EQ(Items::inventory[0].colourID, d);
    int other = (d + 1) % 6;
    Items::inventory[0].colourID = other;
    Items::SetArmourColour(hat, icon, shadow, colour, secondShadow, overlay);
    EXPECT_EQ(colour.colour, hat.graphics.colours[other]);
    EXPECT_EQ(Items::inventory[0].colourID, other);

    RecordingImage appleIcon, a2, appleColour, appleShadow, a5;
    Items::SetArmourColour(*Items::GetItem<Consumable>(6), appleIcon, a2, appleColour, appleShadow, a5);
    EXPECT_EQ(appleIcon.sprite, "ImageMissing");
    EXPECT_FALSE(appleColour.shown || appleShadow.shown);

    const auto& fez = *Items::GetItem<Hat>(4);
    RecordingImage f1, f2, fezColour, fezShadow, fezOverlay;
    Items::SetArmourColour(fez, f1, f2, fezColour, fezShadow, fezOverlay);
    EXPECT_EQ(fezColour.colour, eng::Color::White());
    EXPECT_TRUE(fezOverlay.shown);
    EXPECT_EQ(fezOverlay.sprite, "I/F" + std::to_string(Items::GetArmourColour(fez)));
    EXPECT_FALSE(fezShadow.shown);
}

TEST_F(ItemsTest, BordersFollowTheTier) {
    RecordingImage border;
    Items::ColourBorder(*Items::GetItem<Weapon>(1), border, eng::SpriteRef("Rainbow"),
                        eng::SpriteRef("Plain"));
    EXPECT_EQ(border.colour, Items::tierColours[1]);
    EXPECT_EQ(border.sprite, "Plain");
    EXPECT_EQ(border.material, "");
    Items::ColourBorder(*Items::GetItem<Hat>(3), border, eng::SpriteRef("Rainbow"), eng::SpriteRef("Plain"));
    EXPECT_EQ(border.sprite, "Rainbow");
    EXPECT_EQ(border.material, "RainbowBorder");
    RecordingImage untouched;
    Items::ColourBorder(*Items::GetItem<QuestItem>(12), untouched, eng::SpriteRef("Rainbow"),
                        eng::SpriteRef("Plain"));
    EXPECT_EQ(untouched.sprite, "");
    EXPECT_EQ(untouched.material, "(untouched)");
    EXPECT_EQ(Items::tierColours.size(), 5u);
    EXPECT_EQ(Items::tierColours[2], (eng::Color{1, 0.2f, 0.889f, 1}));
}

TEST_F(ItemsTest, PaletteLookupsAndBlanks) {
    EXPECT_EQ(Items::GetHatColour(3, 1), eng::Color::Red());
    EXPECT_EQ(Items::GetCostumeColour(3, 5), (eng::Color{1, 0.9215686f, 0.01568628f, 1}));
    EXPECT_EQ(Items::GetHatColour(99, 1), eng::Color::White());
    EXPECT_EQ(Items::GetHatColour(3, 6), eng::Color::White());
    auto blank = Hat::EmptyElementalHat(Items::Element::fire, Items::Element::water);
    EXPECT_EQ(blank->tier, 1);
    EXPECT_TRUE(blank->availableToBuy);
    EXPECT_EQ(blank->resistance, Items::Element::fire);
    EXPECT_EQ(blank->weakness, Items::Element::water);
    EXPECT_TRUE(blank->Is<Hat>());
    EXPECT_TRUE(Costume::EmptyElementalCostume(Items::Element::ice, Items::Element::none)->Is<Costume>());
    auto weapon = Weapon::EmptyElementalWeapon(Items::Element::ice, Items::Element::electricity);
    EXPECT_EQ(weapon->attackHitCount, 1);
    EXPECT_EQ(weapon->specialElement, Items::Element::electricity);
    VavoAppearance look;
    look.GetWeaponName();
    EXPECT_EQ(look.weaponName, "Unarmed");
    look.weaponID = 1;
    look.GetWeaponName();
    EXPECT_EQ(look.weaponName, "Stick");
}

TEST_F(ItemsTest, AFolderWithSomethingElseLogsIt) {
    WriteAsset("Items/Stray", R"({"kind": "Quest", "id": 1})");
    EXPECT_EQ(Items::items().size(), 7u);
    EXPECT_TRUE(eng::Log::Contains("the folder \"Items\" should hold items only"));
}
