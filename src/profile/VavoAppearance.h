#pragma once
// How a duck looks: ids into the duck's sprite and colour sets and into the item catalogue.
#include <string>
#include <string_view>

#include "engine/data/Record.h"

class VavoName;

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

    // A random look: hair 0..12, hat and costume 0..24 (0 when naked), every colour and eye.
    // The weapon is left as it is.
    void Randomise(bool naked);
    // A random name that fits the look from the "Names" parts; "Ducky" or "Vavo" when none fits.
    std::string GetName() const;
    // The same choice made by a seed, so one duck always gets one name.
    std::string GetName(int seed) const;
    // Whether a name part fits this look.
    bool SuitableName(const VavoName& name) const;
    // Data-editing aid: `weaponName` from the catalogue weapon `weaponID`, "Unarmed" for 0.
    void GetWeaponName();

    ENG_RECORD(hairID, hatID, hatColourID, costumeID, costumeColourID, bodyColourID, eyeID, weaponID,
               weaponName, eyeHue)

    bool operator==(const VavoAppearance&) const = default;
};
