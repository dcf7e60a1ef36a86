#pragma once
// How mastering a worn item pays off and how it is learnt. The bag shows these numbers and the
// battle deals them, so both read them from here.
#include "profile/Items.h"

class ItemMastery {
  public:
    // A mastered armour piece protects this much more.
    static constexpr float armourFactor = 1.2f;
    // Raw hit value needed for a whole mastery (mastery runs 0..1).
    static constexpr float rawPerMastery = 200.0f;

    // What a mastered weapon adds to one hit of a normal or a special attack: a quarter of that
    // attack's own damage, floored, and never less than 3.
    static float WeaponBonus(const Weapon& weapon, bool special);
    // One hit's weapon power: the attack's damage, plus the bonus when mastered.
    static float WeaponPower(const Weapon& weapon, bool special, bool mastered);
    static float ArmourProtection(float protection, bool mastered);

    // Learning from one hit: mastery moves up by raw / 200, clamped to 0..1. A hit that did no
    // real damage (raw at or below 0) teaches nothing, so mastery never goes down.
    static void Learn(Items::OwnedItem& entry, float raw);

    // Whether the worn item of that kind with that id is owned and mastered (id 0: nothing worn).
    static bool IsWornMastered(ItemType type, int id);
};
