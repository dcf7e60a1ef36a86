/*
 * Rolls random looks and builds two-part names that suit a look. Both GetName forms filter the
 * name parts through SuitableName into first and last names, then take one of each, by chance or
 * by seed.
 */
#include "engine/data/AssetStore.h"
#include "engine/math/Random.h"
#include "profile/Items.h"
#include "profile/VavoAppearance.h"
#include "profile/VavoName.h"

ENG_ASSET_KIND(VavoName, eng::Asset, "VavoName")

namespace {
struct Candidates {
    std::vector<const VavoName*> first, last;
};

// Keeps the parts in the order LoadAll gives them, because the seeded GetName picks by index.
Candidates Fitting(const VavoAppearance& look) {
    Candidates out;
    for (const auto& part : eng::GetAssets().LoadAll<VavoName>("Names")) {
        if (!look.SuitableName(*part)) continue;
        (part->type == VavoName::Type::firstName ? out.first : out.last).push_back(part.get());
    }
    return out;
}
}  // namespace

void VavoAppearance::Randomise(bool naked) {
    eng::Random& random = eng::GlobalRandom();
    hairID = random.RangeInclusive(0, 12);
    if (naked) {
        hatID = 0;
        // The hat colour is rolled even when there is no hat.
        hatColourID = random.RangeInclusive(0, 5);
        eyeID = random.RangeInclusive(0, 19);
        costumeID = 0;
    } else {
        hatID = random.RangeInclusive(0, 24);
        hatColourID = random.RangeInclusive(0, 5);
        eyeID = random.RangeInclusive(0, 19);
        costumeID = random.RangeInclusive(0, 24);
    }
    costumeColourID = random.RangeInclusive(0, 5);
    bodyColourID = random.RangeInclusive(0, 44);
    eyeHue = random.Range(0.0f, 1.0f);
}

bool VavoAppearance::SuitableName(const VavoName& name) const {
    switch (name.reference) {
        case VavoName::Reference::colour: {
            // The palette's first and twenty-sixth colours trade places for naming.
            int c = bodyColourID == 0 ? 25 : bodyColourID == 25 ? 0 : bodyColourID;
            // With the swap, a part whose range is 0 to 3 fits body colours 25, 1, 2 and 3 but not
            // 0.
            return c >= name.minId && c <= name.maxId;
        }
        case VavoName::Reference::hair:
            return name.id == hairID;
        case VavoName::Reference::eyes:
            // Eye ids in the look count from 0, so eyeID 4 fits a part with id 5.
            return name.id == eyeID + 1;
        case VavoName::Reference::hat:
            return name.id == hatID;
        case VavoName::Reference::costume:
            return name.id == costumeID;
        case VavoName::Reference::eyeColour:
            return false;
    }
    return false;
}

std::string VavoAppearance::GetName() const {
    Candidates fit = Fitting(*this);
    if (fit.first.empty()) return "Ducky";
    if (fit.last.empty()) return "Vavo";
    eng::Random& random = eng::GlobalRandom();
    const VavoName* first = random.Pick(fit.first);
    const VavoName* last = random.Pick(fit.last);
    return first->Name() + " " + last->Name();
}

std::string VavoAppearance::GetName(int seed) const {
    Candidates fit = Fitting(*this);
    if (fit.first.empty()) return "ERROR - no first name found";
    if (fit.last.empty()) return "ERROR - no last name found";
    // Widening before the sign change keeps the lowest int from overflowing. Seeds 7 and -7 agree:
    // with 3 first and 4 last names both take indexes 1 and 3.
    size_t s = static_cast<size_t>(seed < 0 ? -static_cast<long long>(seed) : seed);
    return fit.first[s % fit.first.size()]->Name() + " " + fit.last[s % fit.last.size()]->Name();
}

void VavoAppearance::GetWeaponName() {
    if (weaponID == 0) {
        weaponName = "Unarmed";
        return;
    }
    auto weapon = Items::GetItem<Weapon>(weaponID);
    // An id that the catalogue lookup does not find clears the name, so no earlier weapon's name
    // lingers.
    weaponName = weapon ? weapon->name : std::string();
}
