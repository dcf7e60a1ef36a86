#pragma once
// The battle's hit rules as plain sums: dodges, critical hits, hit values from weapons, skills,
// elements and armour, mastery, status effects and knock-outs. Nothing here touches a scene; the
// battle fills the two fighters and the attack, passes its random source and applies the outcome.
//
//   BattleDamage::Fighter player = BattleDamage::Fighter::Player(stats, look, hp, totalHp);
//   BattleDamage::Fighter enemy = BattleDamage::Fighter::Opponent(enemyStats, enemyLook, hp, hp);
//   BattleDamage::Attack attack{.byPlayer = true, .special = false, .element = weapon.element};
//   BattleDamage::HitOutcome out = BattleDamage::ResolveHit(enemy, player, attack, random);
//   if (!out.dodged) { enemy.hp = out.hpAfter; BattleDamage::ApplyMastery(out, attack, look); }
#include "engine/data/AssetStore.h"
#include "engine/math/Random.h"
#include "profile/Items.h"
#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"

class BattleDamage {
  public:
    // The worn pieces of a duck as catalogue items; null where nothing is worn or the id is not
    // in the catalogue (another player's arena duck may carry any number).
    struct Gear {
        eng::AssetPtr<Weapon> weapon;
        eng::AssetPtr<Hat> hat;
        eng::AssetPtr<Costume> costume;
        static Gear Of(const VavoAppearance& appearance);
    };

    struct Fighter {
        VavoStats stats;
        VavoAppearance appearance;
        Gear gear;
        // This duck's own worn pieces mastered; only the player's duck has an inventory.
        bool weaponMastered = false;
        bool hatMastered = false;
        bool costumeMastered = false;
        bool isFrozen = false;
        bool isDazed = false;
        int hp = 0;
        int totalHp = 0;

        // The player's duck: gear from the look, mastery from the live inventory.
        static Fighter Player(const VavoStats& stats, const VavoAppearance& look, int hp, int totalHp);
        // An NPC's or another player's duck: gear from the look, nothing mastered.
        static Fighter Opponent(const VavoStats& stats, const VavoAppearance& look, int hp, int totalHp);
    };

    struct Attack {
        bool byPlayer = true;
        bool special = false;
        Items::Element element = Items::Element::none;
        // The element of the last wand missile, -1 for none (0 water, 1 fire, 2 electricity, 3 ice).
        int magicWandElement = -1;
        // The weather button's lightning strikes with a fixed power.
        bool usingItem = false;
        bool tutorial = false;
        int shakePowerBoost = 0;
        // Seconds between the player's last action press and this hit; a quick press is critical.
        float secondsSinceClick = 1e9f;
    };

    enum class EffectKind : int { none = 0, daze = 1, freeze = 2 };
    struct StatusEffect {
        EffectKind kind = EffectKind::none;
        float seconds = 0;
    };

    struct HitValue {
        int value = 1;  // before the critical factor
        float raw = 0;  // unrounded, may be 0 or below when the target's protection is
    };

    struct HitOutcome {
        bool dodged = false;
        bool critical = false;
        int value = 0;  // HP taken
        float raw = 0;  // what the player's weapon (player hitting) or armour (player hit) learns from
        int hpAfter = 0;
        bool knockedOut = false;
        StatusEffect effect;
        float flinchPower = 0;
    };

    // Power of a hit with no weapon, and the bare weapon's special cooldown.
    static constexpr float bareWeaponDamage = 1;
    static constexpr float bareSpecialCooldown = 10;
    static constexpr float lightningPower = 50;
    static constexpr float criticalFactor = 1.5f;
    static constexpr float fireWandFactor = 1.5f;
    static constexpr int fireWandElement = 1;
    static constexpr int electricityWandElement = 2;
    static constexpr int iceWandElement = 3;
    static constexpr float playerCriticalWindow = 0.2f;
    static constexpr float opponentCriticalChance = 0.5f;

    // The weapon a duck fights with: its catalogue weapon, or a bare one (damage 1, special
    // cooldown 10, no element) for id 0, a negative id or an id the catalogue lacks.
    static const Weapon& WeaponOf(const Gear& gear);
    static const Weapon& BareWeapon();

    // One whole hit event: the dodge and critical rolls, then `Damage`. Random draws, in order:
    // the dodge roll, the opponent's critical roll, R of the hit value, the status-effect roll.
    static HitOutcome ResolveHit(const Fighter& target, const Fighter& attacker, const Attack& attack,
                                 eng::Random& random);
    // The hit once it lands (the weather button's lightning comes straight here, not critical).
    static HitOutcome Damage(const Fighter& target, const Fighter& attacker, const Attack& attack,
                             bool critical, eng::Random& random);

    // Chance jumping level / 1000; a frozen duck cannot dodge, nor a dazed opponent.
    static bool Dodges(const Fighter& target, bool targetIsPlayer, eng::Random& random);
    // The opponent's hits are critical half of the time, the player's after a quick press.
    static bool IsCritical(const Attack& attack, eng::Random& random);
    // The hit value times the critical factor, then the fire wand's, each rounded half to even.
    static int CriticalValue(int hitValue, bool critical, int magicWandElement);

    static HitValue GetHitValue(const Fighter& target, const Fighter& attacker, const Attack& attack,
                                eng::Random& random);
    static float GetProtectionValue(const Fighter& protecting, Items::Element attackElement);
    // 2 when the piece resists the element, 0.5 when weak to it, else 1; an attack without element
    // is neither resisted nor strong.
    static float ElementFactor(Items::Element attackElement, const Items::Armour* piece);

    static float MasteredWeaponPower(const Weapon& weapon, bool special, bool mastered);
    static float MasteredHatProtection(float protection, bool mastered);
    static float MasteredCostumeProtection(float protection, bool mastered);
    // The player's worn weapon or worn hat and costume learn from a hit's raw value.
    static void IncreaseWeaponMastery(float raw, const VavoAppearance& playerLook);
    static void IncreaseArmourMastery(float raw, const VavoAppearance& playerLook);
    // After a landed hit: the player's weapon learns when the player hit, its armour when hit.
    static void ApplyMastery(const HitOutcome& outcome, const Attack& attack,
                             const VavoAppearance& playerLook);

    // The attacker's weapon effect (special or normal) by its chance; see the .cpp for which
    // effect types act on which attack.
    static StatusEffect RollStatusEffect(const Fighter& attacker, const Attack& attack, eng::Random& random);
    static float FlinchPower(int value, int totalHp);
};
