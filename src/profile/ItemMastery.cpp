/*
 * Turns mastery into battle numbers and hits into mastery: the weapon bonus is worked out from the
 * same damage figure it is added to, and raw hit values raise an entry's mastery.
 */
#include "profile/ItemMastery.h"

#include <algorithm>
#include <cmath>

float ItemMastery::WeaponBonus(const Weapon& weapon, bool special) {
    const float power = special ? weapon.specialDamage : weapon.damage;
    // Damage 30 gives floor(7.5) = 7; damage 8 gives 2, raised to 3.
    return std::max(3.0f, std::floor(power * 0.25f));
}

float ItemMastery::WeaponPower(const Weapon& weapon, bool special, bool mastered) {
    const float power = special ? weapon.specialDamage : weapon.damage;
    return mastered ? power + WeaponBonus(weapon, special) : power;
}

float ItemMastery::ArmourProtection(float protection, bool mastered) {
    return mastered ? protection * armourFactor : protection;
}

void ItemMastery::Learn(Items::OwnedItem& entry, float raw) {
    // The negated test also turns away NaN, which the clamp would let through into the stored
    // mastery.
    if (!(raw > 0)) return;
    entry.mastery = std::clamp(entry.mastery + raw / rawPerMastery, 0.0f, 1.0f);
}

bool ItemMastery::IsWornMastered(ItemType type, int id) {
    if (id <= 0) return false;
    const Items::OwnedItem* entry = Items::GetFromInventory(id, type);
    return entry && entry->mastered();
}
