#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Noise.h"
#include "profile/Items.h"
#include "profile/SaveData.h"

namespace {
// The first character of a UTF-8 name as a 16-bit code unit (the high surrogate past U+FFFF).
int FirstCodeUnit(const std::string& name) {
    if (name.empty()) return 0;
    auto byte = [&](size_t i) { return i < name.size() ? static_cast<unsigned char>(name[i]) : 0u; };
    unsigned lead = byte(0);
    unsigned cp = lead;
    if (lead >= 0xF0 && name.size() >= 4)
        cp =
            ((lead & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
    else if (lead >= 0xE0 && name.size() >= 3)
        cp = ((lead & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    else if (lead >= 0xC0 && name.size() >= 2)
        cp = ((lead & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
    if (cp > 0xFFFF) cp = 0xD800 + ((cp - 0x10000) >> 10);
    return static_cast<int>(cp);
}

eng::Color PaletteColour(const Items::Armour* armour, const char* what, int armourID, int colourID) {
    if (!armour) {
        eng::Log::Error(eng::LogText("No ", what, " with id ", armourID, " in the catalogue; white is used"));
        return eng::Color::White();
    }
    const auto& colours = armour->graphics.colours;
    if (colourID < 0 || colourID >= static_cast<int>(colours.size())) {
        eng::Log::Error(eng::LogText("The ", what, " ", armourID, " has ", colours.size(),
                                     " colours, not colour ", colourID, "; white is used"));
        return eng::Color::White();
    }
    return colours[static_cast<size_t>(colourID)];
}
}  // namespace

bool Items::IsEquipped(const Item* item) {
    if (!item) return false;
    const VavoAppearance& look = SaveData::currentSaveProfile.appearance;
    if (item->Is<Weapon>()) return item->id == look.weaponID;
    if (item->Is<Hat>()) return item->id == look.hatID;
    if (item->Is<Costume>()) return item->id == look.costumeID;
    return false;
}

void Items::Equip(const Item* item, int colourID) {
    if (!item) return;
    VavoAppearance& look = SaveData::currentSaveProfile.appearance;
    bool worn = IsEquipped(item);
    if (item->Is<Weapon>()) {
        look.weaponID = worn ? 0 : item->id;
    } else if (item->Is<Hat>()) {
        look.hatID = worn ? 0 : item->id;
        if (!worn) {
            look.hatColourID = colourID;
            eng::Log::Debug("saved hat id");
        }
    } else if (item->Is<Costume>()) {
        look.costumeID = worn ? 0 : item->id;
        if (!worn) look.costumeColourID = colourID;
    }
}

int Items::GetArmourColour(const Armour& armour) {
    const std::string& name = SaveData::currentSaveProfile.name;
    int n = name.empty() ? armour.id : armour.id * FirstCodeUnit(name);
    float k = armour.Is<Costume>() ? 1.0f : 2.5f;
    float x = k * static_cast<float>(n) / 17.0f;
    float y = x * 1.7f;
    int colour = static_cast<int>(std::floor(eng::PerlinNoise(x, y) * 7.0f));
    return std::clamp(colour, 0, 5);
}

eng::Color Items::GetHatColour(int armourID, int colourID) {
    return PaletteColour(GetItem<Hat>(armourID).get(), "hat", armourID, colourID);
}

eng::Color Items::GetCostumeColour(int armourID, int colourID) {
    return PaletteColour(GetItem<Costume>(armourID).get(), "costume", armourID, colourID);
}

void Items::SetArmourColour(const Item& selectedItem, SlotImage& mainIcon, SlotImage& mainShadow,
                            SlotImage& mainColour, SlotImage& secondShadow, SlotImage& auxilleryIconOverlay) {
    eng::SpriteRef sprite = selectedItem.icon.IsSet() ? selectedItem.icon : eng::SpriteRef("ImageMissing");
    auxilleryIconOverlay.SetShown(false);
    mainIcon.SetSprite(sprite);
    mainShadow.SetSprite(sprite);

    const Armour* armour = selectedItem.As<Armour>();
    if (!armour || !(armour->Is<Hat>() || armour->Is<Costume>())) {
        mainColour.SetShown(false);
        secondShadow.SetShown(false);
        return;
    }
    mainColour.SetShown(true);
    secondShadow.SetShown(true);
    mainColour.SetSprite(armour->colourIcon);
    secondShadow.SetSprite(armour->colourIcon);
    int d = GetArmourColour(*armour);
    auto paletteAt = [&](int index) {
        const auto& colours = armour->graphics.colours;
        return index >= 0 && index < static_cast<int>(colours.size()) ? colours[static_cast<size_t>(index)]
                                                                      : eng::Color::White();
    };
    mainColour.SetColour(paletteAt(d));

    OwnedItem* owned =
        armour->Is<Costume>() ? GetFromInventory<Costume>(armour->id) : GetFromInventory<Hat>(armour->id);
    if (owned) {
        // An owned piece keeps the colour it was first shown in.
        if (owned->colourID < 0)
            owned->colourID = d;
        else
            mainColour.SetColour(paletteAt(owned->colourID));
    }

    if (armour->differentIcons) {
        mainColour.SetColour(eng::Color::White());
        auxilleryIconOverlay.SetShown(true);
        bool hasOption = d < static_cast<int>(armour->colourOptions.size());
        auxilleryIconOverlay.SetSprite(hasOption ? armour->colourOptions[static_cast<size_t>(d)]
                                                 : eng::SpriteRef("ImageMissing"));
        auxilleryIconOverlay.SetColour(eng::Color::White());
        secondShadow.SetShown(false);
    }
}

void Items::ColourBorder(const Item& item, SlotImage& border, const eng::SpriteRef& rainbowBorder,
                         const eng::SpriteRef& normalBorder) {
    if (item.Is<QuestItem>()) return;
    const ShopItem* shopItem = item.As<ShopItem>();
    if (!shopItem) return;
    int tier = shopItem->tier;
    if (tier < 1 || tier > 5) {
        eng::Log::Warning(
            eng::LogText("Item \"", item.name, "\": expected a tier from 1 to 5, found ", tier));
        tier = std::clamp(tier, 1, 5);
    }
    border.SetColour(tierColours[static_cast<size_t>(tier - 1)]);
    if (tier == 5) {
        border.SetSprite(rainbowBorder);
        border.SetMaterial(rainbowMaterial());
    } else {
        border.SetSprite(normalBorder);
        border.SetMaterial(eng::MaterialRef());
    }
}
