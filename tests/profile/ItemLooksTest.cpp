/*
 * Checks how catalogue items show on the duck and in item slots: what Equip writes into the live
 * profile's appearance, which of six colours a hat or costume gets, and how slot images and
 * borders are filled. The default colour is derived from the item id and the first letter of the
 * profile name, and it gives way to the colour stored in an owned entry. Tests that depend on it
 * therefore set the profile name first. Results on images are read back from RecordingImage
 * objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "ItemsFixture.h"
#include "engine/math/Noise.h"

using profile_test::ItemsTest;
using profile_test::RecordingImage;
TEST_F(ItemsTest, EquipIsAToggleOnTheLiveLook) {
    VavoAppearance& look = SaveData::currentSaveProfile.appearance;
    Items::Equip(Hat3(), 2);
    EXPECT_EQ(look.hatID, 3);
    EXPECT_EQ(look.hatColourID, 2);
    EXPECT_TRUE(Items::IsEquipped(Hat3()));
    EXPECT_FALSE(Items::IsEquipped(Costume3()));
    // Equipping the worn hat again takes it off: hatID drops to 0 and the 4 passed here is
    // ignored.
    Items::Equip(Hat3(), 4);
    EXPECT_EQ(look.hatID, 0);
    EXPECT_EQ(look.hatColourID, 2) << "taking a hat off keeps its colour";
    Items::Equip(Hat3(), 1);
    // A different hat replaces the worn one directly, with no need to take the first off.
    Items::Equip(Items::GetItem<Hat>(4).get(), 5);
    EXPECT_EQ(look.hatID, 4);
    EXPECT_EQ(look.hatColourID, 5);
    Items::Equip(Costume3(), 3);
    EXPECT_EQ(look.costumeID, 3);
    EXPECT_EQ(look.costumeColourID, 3);
    Items::Equip(Items::GetItem<Weapon>(1).get(), 0);
    EXPECT_EQ(look.weaponID, 1);
    // Neither a consumable nor a null item may disturb the weapon that is already held.
    Items::Equip(Items::GetItem<Consumable>(6).get(), 0);
    Items::Equip(nullptr, 0);
    EXPECT_EQ(look.weaponID, 1);
}

TEST_F(ItemsTest, DefaultArmourColourFollowsTheNameAndTheNoise) {
    // Works the colour out separately from Items. An empty name has code 0, and then n is the id
    // alone, so the id still counts. For hat 3 and 'Q' (81), n is 243 and x is 2.5 * 243 / 17,
    // about 35.74. The scaled noise is floored and clamped, so a 6 or 7 lands on the last colour,
    // 5.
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
    // The accented letter takes two bytes in UTF-8; the formula must use its code point 0xC9, not
    // the first byte 0xC3.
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

    // Showing an owned hat for the first time writes the default d into its inventory entry; after
    // that the stored colour wins and is not overwritten.
    Items::AddToInventory<Hat>(3);
    Items::SetArmourColour(hat, icon, shadow, colour, secondShadow, overlay);
    EXPECT_EQ(Items::inventory[0].colourID, d);
    // Picks a colour that differs from d and stays in 0..5, wrapping 5 round to 0, so a stored
    // colour can be told from the default.
    int other = (d + 1) % 6;
    Items::inventory[0].colourID = other;
    Items::SetArmourColour(hat, icon, shadow, colour, secondShadow, overlay);
    EXPECT_EQ(colour.colour, hat.graphics.colours[other]);
    EXPECT_EQ(Items::inventory[0].colourID, other);

    // The apple has no icon and no colour layer, so it gets the fallback sprite, and the layers,
    // which start as shown, have to be hidden.
    RecordingImage appleIcon, a2, appleColour, appleShadow, a5;
    Items::SetArmourColour(*Items::GetItem<Consumable>(6), appleIcon, a2, appleColour, appleShadow, a5);
    EXPECT_EQ(appleIcon.sprite, "ImageMissing");
    EXPECT_FALSE(appleColour.shown || appleShadow.shown);

    // With differentIcons the hat swaps whole sprites instead of tinting one: the colour layer
    // turns white and the overlay shows the sprite at the colour's index.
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
    // Tiers count from 1 while tierColours counts from 0, so the tier 2 stick takes entry 1.
    Items::ColourBorder(*Items::GetItem<Weapon>(1), border, eng::SpriteRef("Rainbow"),
                        eng::SpriteRef("Plain"));
    EXPECT_EQ(border.colour, Items::tierColours[1]);
    EXPECT_EQ(border.sprite, "Plain");
    EXPECT_EQ(border.material, "");
    Items::ColourBorder(*Items::GetItem<Hat>(3), border, eng::SpriteRef("Rainbow"), eng::SpriteRef("Plain"));
    EXPECT_EQ(border.sprite, "Rainbow");
    EXPECT_EQ(border.material, "RainbowBorder");
    // A plain quest item must leave the image's sprite and material alone, which the recorder's
    // start values reveal.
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
    // An unknown id and an index one past the six colours both fall back to white.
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
    // Fills weaponName from weaponID, so it has to be called again after the id changes.
    look.GetWeaponName();
    EXPECT_EQ(look.weaponName, "Unarmed");
    look.weaponID = 1;
    look.GetWeaponName();
    EXPECT_EQ(look.weaponName, "Stick");
}
