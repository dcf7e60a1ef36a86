#pragma once
// How a duck looks: ids into the duck's sprite and colour sets and into the item catalogue.
#include <string>
#include <string_view>

struct VavoAppearance {
    int hairID = 0;
    int hatID = 0;
    int hatColourID = 0;
    int costumeID = 0;
    int costumeColourID = 0;
    int bodyColourID = 0;
    int eyeID = 0;
    int weaponID = 0;
    std::string weaponName;
    float eyeHue = 0;

    VavoAppearance() = default;
    // Reads "hair hat hatColour costume costumeColour body weapon eye eyeHue".
    explicit VavoAppearance(std::string_view inputString);
    std::string ToString() const;

    bool operator==(const VavoAppearance&) const = default;
};
