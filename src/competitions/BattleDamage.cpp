/*
 * Turns one attack into a HitOutcome without changing either fighter. ResolveHit rolls the dodge
 * and the critical, and Damage then combines protection, a random spread, weapon power and
 * strength into the HP taken, the status effect and the flinch. Gear and mastery flags are looked
 * up once, when a Fighter is built, so the sums read only their arguments. The caller stores
 * hpAfter itself and calls ApplyMastery, the one step that passes on inventory entries to learn.
 * The order of the random draws matters: moving one changes every later result from the same
 * random source.
 */
#include "competitions/BattleDamage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Round.h"
#include "profile/ItemMastery.h"

// An id of 0 or below means nothing worn, so it is neither looked up nor warned about; its pointer
// stays null, which the sums below read as no piece.
BattleDamage::Gear BattleDamage::Gear::Of(const VavoAppearance& appearance) {
    Gear gear;
    if (appearance.weaponID > 0) gear.weapon = Items::GetItem<Weapon>(appearance.weaponID);
    if (appearance.hatID > 0) gear.hat = Items::GetItem<Hat>(appearance.hatID);
    if (appearance.costumeID > 0) gear.costume = Items::GetItem<Costume>(appearance.costumeID);
    // Another player's duck may name pieces this catalogue lacks; they count as nothing worn.
    auto missing = [](const char* kind, int id, bool found) {
        if (id > 0 && !found)
            eng::Log::Warning(eng::LogText("Battle duck wears ", kind, " ", id,
                                           ", which the catalogue does not have; it counts as none"));
    };
    missing("weapon", appearance.weaponID, gear.weapon != nullptr);
    missing("hat", appearance.hatID, gear.hat != nullptr);
    missing("costume", appearance.costumeID, gear.costume != nullptr);
    return gear;
}

// Starts from the opponent's build and adds mastery. Each flag needs the catalogue piece first, so
// an id the catalogue lacks never counts as mastered. The frozen and dazed flags stay false here;
// whoever runs the battle sets them.
BattleDamage::Fighter BattleDamage::Fighter::Player(const VavoStats& stats, const VavoAppearance& look,
                                                    int hp, int totalHp) {
    Fighter f = Opponent(stats, look, hp, totalHp);
    f.weaponMastered = f.gear.weapon && ItemMastery::IsWornMastered(ItemType::Weapon, look.weaponID);
    f.hatMastered = f.gear.hat && ItemMastery::IsWornMastered(ItemType::Hat, look.hatID);
    f.costumeMastered = f.gear.costume && ItemMastery::IsWornMastered(ItemType::Costume, look.costumeID);
    return f;
}

BattleDamage::Fighter BattleDamage::Fighter::Opponent(const VavoStats& stats, const VavoAppearance& look,
                                                      int hp, int totalHp) {
    Fighter f;
    f.stats = stats;
    f.appearance = look;
    f.gear = Gear::Of(look);
    f.hp = hp;
    f.totalHp = totalHp;
    return f;
}

// Built once on first use and shared, so callers can hold the reference for as long as they like.
const Weapon& BattleDamage::BareWeapon() {
    static const Weapon bare = [] {
        Weapon w;
        w.damage = bareWeaponDamage;
        w.specialDamage = bareWeaponDamage;
        w.specialCooldown = bareSpecialCooldown;
        return w;
    }();
    return bare;
}

const Weapon& BattleDamage::WeaponOf(const Gear& gear) {
    return gear.weapon ? *gear.weapon : BareWeapon();
}

// A dodge returns before the other rolls, so it uses one draw and leaves value and raw at 0. The
// critical roll is an argument of Damage, so it is made before the draws inside Damage.
BattleDamage::HitOutcome BattleDamage::ResolveHit(const Fighter& target, const Fighter& attacker,
                                                  const Attack& attack, eng::Random& random) {
    if (Dodges(target, !attack.byPlayer, random)) {
        HitOutcome dodged;
        dodged.dodged = true;
        dodged.hpAfter = target.hp;
        return dodged;
    }
    return Damage(target, attacker, attack, IsCritical(attack, random), random);
}

BattleDamage::HitOutcome BattleDamage::Damage(const Fighter& target, const Fighter& attacker,
                                              const Attack& attack, bool critical, eng::Random& random) {
    HitOutcome out;
    out.critical = critical;
    const HitValue hit = GetHitValue(target, attacker, attack, random);
    out.raw = hit.raw;
    // Only value carries the critical and fire factors. raw was stored before them, so a critical
    // hit teaches mastery no more than a plain one.
    out.value = CriticalValue(hit.value, critical, attack.magicWandElement);
    out.hpAfter = target.hp - out.value;
    // HP stops at 0 while value keeps the full hit: 30 against 12 HP leaves 0, knocked out, with
    // value 30 still used for the flinch.
    if (out.hpAfter <= 0) {
        out.hpAfter = 0;
        out.knockedOut = true;
    }
    // Rolled even on a knock-out, so the number of draws does not depend on the HP left.
    out.effect = RollStatusEffect(attacker, attack, random);
    out.flinchPower = FlinchPower(out.value, target.totalHp);
    return out;
}

bool BattleDamage::Dodges(const Fighter& target, bool targetIsPlayer, eng::Random& random) {
    // The roll is made whatever the state, so one battle's draws do not depend on who is frozen.
    const float chance = static_cast<float>(target.stats.GetLevel(Skills::Skill::jumping)) / 1000.0f;
    // Jumping level 50 gives a chance of 0.05.
    const bool roll = random.Chance(chance);
    if (target.isFrozen) return false;
    // A dazed player can still dodge; only being frozen stops both sides.
    if (!targetIsPlayer && target.isDazed) return false;
    return roll;
}

// The player's critical is pure timing and takes no random draw. The default secondsSinceClick is
// huge, so an attack that leaves it unset is not critical.
bool BattleDamage::IsCritical(const Attack& attack, eng::Random& random) {
    if (attack.byPlayer) return attack.secondsSinceClick < playerCriticalWindow;
    return random.Chance(opponentCriticalChance);
}

// Rounding twice can differ from rounding once: a critical 3 from the fire wand goes 4.5 to 4,
// then 6, while 3 times 2.25 would round to 7.
int BattleDamage::CriticalValue(int hitValue, bool critical, int magicWandElement) {
    int value = critical ? eng::RoundHalfEvenToInt(criticalFactor * static_cast<float>(hitValue)) : hitValue;
    if (magicWandElement == fireWandElement)
        value = eng::RoundHalfEvenToInt(static_cast<float>(value) * fireWandFactor);
    return value;
}

// Example: protection 0.6, spread 1, weapon power 10 and strength 5 give 0.6 * 10 * 1.5 * 0.75 =
// 6.75, so value is 7 and raw stays 6.75. The item, tutorial and shake boost fields count only for
// the player's attacks.
BattleDamage::HitValue BattleDamage::GetHitValue(const Fighter& target, const Fighter& attacker,
                                                 const Attack& attack, eng::Random& random) {
    const float p = GetProtectionValue(target, attack.element);
    const float r = random.Range(0.75f, 1.25f);
    float w = bareWeaponDamage;
    float s = 0;
    if (!attack.byPlayer) {
        if (attacker.gear.weapon)
            w = MasteredWeaponPower(*attacker.gear.weapon, attack.special, attacker.weaponMastered);
        s = static_cast<float>(attacker.stats.GetLevel(Skills::Skill::strength));
    } else {
        // Lightning replaces the weapon's power, but the strength term below still multiplies it.
        if (attack.usingItem)
            w = lightningPower;
        else if (attacker.gear.weapon)
            w = MasteredWeaponPower(*attacker.gear.weapon, attack.special, attacker.weaponMastered);
        // In the tutorial, strength follows the target's current HP: at 60 HP s is 10, which
        // doubles the hit whatever the player's level.
        s = attack.tutorial ? static_cast<float>(target.hp) / 6.0f
                            : static_cast<float>(attacker.stats.GetLevel(Skills::Skill::strength) +
                                                 attack.shakePowerBoost);
    }
    HitValue hit;
    hit.raw = p * r * w * (1 + 0.1f * s) * 0.75f;
    // The floor of 1 means a landed hit takes at least 1 HP however strong the armour; raw is left
    // without it.
    hit.value = eng::RoundHalfEvenToInt(std::max(hit.raw, 1.0f));
    return hit;
}

// The factor scales the piece's protection, not the damage, so 2 favours the wearer. The early
// exit keeps an attack without element from matching a piece whose resistance is also none.
// Resistance is tested before weakness.
float BattleDamage::ElementFactor(Items::Element attackElement, const Items::Armour* piece) {
    if (!piece || attackElement == Items::Element::none) return 1;
    if (attackElement == piece->resistance) return 2;
    if (attackElement == piece->weakness) return 0.5f;
    return 1;
}

float BattleDamage::GetProtectionValue(const Fighter& protecting, Items::Element attackElement) {
    float costume = 0, hat = 0;
    if (protecting.gear.costume)
        costume = MasteredCostumeProtection(protecting.gear.costume->protection, protecting.costumeMastered) *
                  ElementFactor(attackElement, protecting.gear.costume.get());
    if (protecting.gear.hat)
        hat = MasteredHatProtection(protecting.gear.hat->protection, protecting.hatMastered) *
              ElementFactor(attackElement, protecting.gear.hat.get());
    const float endurance = static_cast<float>(protecting.stats.GetLevel(Skills::Skill::endurance));
    return 1 - ((costume + hat) / 5 + endurance / 200);
}

float BattleDamage::MasteredWeaponPower(const Weapon& weapon, bool special, bool mastered) {
    return ItemMastery::WeaponPower(weapon, special, mastered);
}

float BattleDamage::MasteredHatProtection(float protection, bool mastered) {
    return ItemMastery::ArmourProtection(protection, mastered);
}

float BattleDamage::MasteredCostumeProtection(float protection, bool mastered) {
    return ItemMastery::ArmourProtection(protection, mastered);
}

// A worn weapon with no inventory entry learns nothing.
void BattleDamage::IncreaseWeaponMastery(float raw, const VavoAppearance& playerLook) {
    if (playerLook.weaponID <= 0) return;
    if (Items::OwnedItem* entry = Items::GetFromInventory<Weapon>(playerLook.weaponID))
        ItemMastery::Learn(*entry, raw);
}

// Hat and costume each learn from the full raw value; it is not split between them.
void BattleDamage::IncreaseArmourMastery(float raw, const VavoAppearance& playerLook) {
    if (playerLook.hatID > 0)
        if (Items::OwnedItem* entry = Items::GetFromInventory<Hat>(playerLook.hatID))
            ItemMastery::Learn(*entry, raw);
    if (playerLook.costumeID > 0)
        if (Items::OwnedItem* entry = Items::GetFromInventory<Costume>(playerLook.costumeID))
            ItemMastery::Learn(*entry, raw);
}

void BattleDamage::ApplyMastery(const HitOutcome& outcome, const Attack& attack,
                                const VavoAppearance& playerLook) {
    if (outcome.dodged) return;
    if (attack.byPlayer)
        IncreaseWeaponMastery(outcome.raw, playerLook);
    else
        IncreaseArmourMastery(outcome.raw, playerLook);
}

// Returns the untouched none on every failed path, so seconds is nonzero only beside a real kind.
// A weapon without an effect returns before the draw; a magic effect on a normal attack is refused
// after it.
BattleDamage::StatusEffect BattleDamage::RollStatusEffect(const Fighter& attacker, const Attack& attack,
                                                          eng::Random& random) {
    StatusEffect none;
    if (attacker.appearance.weaponID <= 0 || !attacker.gear.weapon) return none;
    const Weapon::SpecialEffect& effect =
        attack.special ? attacker.gear.weapon->specialEffect : attacker.gear.weapon->normalEffect;
    if (effect.effectType == Weapon::EffectType::none) return none;
    if (random.Value() > effect.chance) return none;
    StatusEffect out;
    out.seconds = effect.length;
    switch (effect.effectType) {
        case Weapon::EffectType::daze:
            out.kind = EffectKind::daze;
            break;
        case Weapon::EffectType::freeze:
            out.kind = EffectKind::freeze;
            break;
        // The wand's magic takes the element its missile rolled; only a special carries it.
        case Weapon::EffectType::magic:
            if (!attack.special) return none;
            if (attack.magicWandElement == electricityWandElement)
                out.kind = EffectKind::daze;
            else if (attack.magicWandElement == iceWandElement)
                out.kind = EffectKind::freeze;
            else
                return none;
            break;
        default:
            return none;  // a trip does nothing in a battle
    }
    return out;
}

// Reaches the top of 2 at half the total HP and the bottom of 0.25 at a sixteenth: 20 of 100 HP
// gives 0.8. A total of 0 or below returns 2 rather than dividing by it.
float BattleDamage::FlinchPower(int value, int totalHp) {
    if (totalHp <= 0) return 2;
    return std::clamp(static_cast<float>(value) / static_cast<float>(totalHp) * 4.0f, 0.25f, 2.0f);
}
