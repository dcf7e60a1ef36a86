/*
 * Checks the battle's hit arithmetic piece by piece: raw damage, rounding, criticals, dodges,
 * status effects, knock-outs and the mastery a hit teaches. Helpers build ducks and gear by hand,
 * so expected numbers follow from the inputs rather than from the game's catalogue; only the tests
 * that use Fighter::Player and Fighter::Opponent look pieces up there. Randomness comes from
 * seeded generators, either matched draw for draw by a twin or averaged over thousands of calls.
 * The mastery tests work on the shared Items::inventory and read it back by index.
 */
#include <gtest/gtest.h>

#include <memory>

#include "competitions/BattleDamage.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/math/Round.h"
#include "profile/ItemMastery.h"

namespace {
using E = Items::Element;
using Fighter = BattleDamage::Fighter;
using Attack = BattleDamage::Attack;

// Sets each skill through the XP for its level, since VavoStats is filled by XP here. Strength
// feeds S in the damage sum, endurance feeds protection and jumping feeds the dodge chance.
VavoStats Levels(int strength, int endurance, int jumping = 0) {
    VavoStats s;
    s.SetXP(Skills::Skill::strength, VavoStats::GetXP(static_cast<float>(strength)));
    s.SetXP(Skills::Skill::endurance, VavoStats::GetXP(static_cast<float>(endurance)));
    s.SetXP(Skills::Skill::jumping, VavoStats::GetXP(static_cast<float>(jumping)));
    return s;
}

// Sets only the id and the two powers; element and effects keep the Weapon defaults, so a test
// that needs an effect must add it itself.
std::shared_ptr<Weapon> MakeWeapon(int id, float damage, float special) {
    auto w = std::make_shared<Weapon>();
    w->id = id, w->damage = damage, w->specialDamage = special;
    return w;
}

// T is Costume or Hat. With the default arguments the piece neither resists nor is weak to
// anything, so its factor stays 1.
template <typename T>
std::shared_ptr<T> MakeArmour(int id, float protection, E resistance = E::none, E weakness = E::none) {
    auto a = std::make_shared<T>();
    a->id = id, a->protection = protection, a->resistance = resistance, a->weakness = weakness;
    return a;
}

// Starts at full health with default appearance and gear, so the duck fights bare until a test
// fills both in. A test that wants a hurt duck lowers hp afterwards and leaves totalHp alone.
Fighter Duck(VavoStats stats, int hp = 100) {
    Fighter f;
    f.stats = stats;
    f.hp = f.totalHp = hp;
    return f;
}

class BattleDamageTest : public ::testing::Test {
  protected:
    // Runs after each test, because inventory entries pushed by one test would shift the indexes,
    // such as inventory[0], that another relies on.
    ~BattleDamageTest() override { eng::StateResets::ResetAll(); }
};

// One row: the fighters and the attack, with the P, W and S the sums must use.
struct HitCase {
    // Printed with the seed when a row fails, as the row's position in the table is not.
    const char* name;
    Fighter target;
    Fighter attacker;
    Attack attack;
    // P is the share of damage the target lets through, W the weapon power and S the strength; the
    // random factor is left out because it depends on the seed.
    float p, w, s;
};

TEST_F(BattleDamageTest, HitValueTableWithSeededRandom) {
    Fighter plain = Duck(Levels(10, 0));
    Fighter armed = Duck(Levels(10, 0));
    // The worn id and the gear piece are set together: the appearance says which weapon is drawn,
    // the gear holds its numbers.
    armed.appearance.weaponID = 4;
    armed.gear.weapon = MakeWeapon(4, 10, 25);
    // Copied after the weapon is in place, so both ducks share one Weapon and differ only in the
    // mastery flag.
    Fighter mastered = armed;
    mastered.weaponMastered = true;
    // Endurance 20 gives 20 / 200 = 0.1 of protection. The pieces give (0.25 + 0.15) / 5 = 0.08,
    // so P is 1 - 0.18 = 0.82 against a plain hit.
    Fighter armoured = Duck(Levels(0, 20));
    armoured.gear.costume = MakeArmour<Costume>(2, 0.25f, E::fire, E::water);
    armoured.gear.hat = MakeArmour<Hat>(3, 0.15f);
    Fighter armouredMastered = armoured;
    // Mastery multiplies each piece by 1.2: 0.25 becomes 0.3 and 0.15 becomes 0.18, which make the
    // 0.48 in the last row.
    armouredMastered.hatMastered = armouredMastered.costumeMastered = true;
    // In a tutorial attack S is the target's HP over 6, here 50 / 6 or about 8.33, and the
    // attacker's own strength of 10 is ignored.
    Fighter tutorialEnemy = Duck(Levels(0, 0), 50);

    const Attack hit{};
    Attack special{};
    special.special = true;
    Attack lightning{};
    lightning.usingItem = true;
    Attack tutorial{};
    tutorial.tutorial = true;
    Attack boosted{};
    boosted.shakePowerBoost = 10;
    Attack enemyHit{};
    enemyHit.byPlayer = false;
    Attack fire{}, water{}, ice{};
    fire.element = E::fire, water.element = E::water, ice.element = E::ice;

    // Only the costume has an element, so fire turns 0.25 into 0.5 and water turns it into 0.125
    // while the hat keeps its 0.15. That gives the sums 0.65 and 0.275.
    const HitCase cases[] = {
        {"unarmed player", plain, plain, hit, 1, 1, 10},
        {"weapon damage", plain, armed, hit, 1, 10, 10},
        {"mastered adds a quarter, at least 3", plain, mastered, hit, 1, 13, 10},
        {"mastered special adds a quarter of its own damage", plain, mastered, special, 1, 31, 10},
        {"unmastered special", plain, armed, special, 1, 25, 10},
        {"lightning strikes with 50", plain, armed, lightning, 1, 50, 10},
        {"tutorial strength from the target's HP", tutorialEnemy, plain, tutorial, 1, 1, 50.0f / 6},
        {"strength drink adds to strength", plain, plain, boosted, 1, 1, 20},
        {"opponent's weapon and strength", plain, armed, enemyHit, 1, 10, 10},
        {"armour and endurance", armoured, plain, hit, 1 - (0.4f / 5 + 0.1f), 1, 10},
        {"resisted element doubles the piece", armoured, plain, fire, 1 - (0.65f / 5 + 0.1f), 1, 10},
        {"weak element halves the piece", armoured, plain, water, 1 - (0.275f / 5 + 0.1f), 1, 10},
        {"other element changes nothing", armoured, plain, ice, 1 - (0.4f / 5 + 0.1f), 1, 10},
        {"the protecting duck's own mastery", armouredMastered, plain, hit, 1 - (0.48f / 5 + 0.1f), 1, 10},
    };
    for (const HitCase& c : cases) {
        for (uint64_t seed : {1u, 7u, 99u}) {
            // The twin starts from the same seed and repeats the draw GetHitValue makes. The match
            // holds only while that draw is the first one taken from the generator and has the
            // same range.
            eng::Random random(seed), twin(seed);
            const float r = twin.Range(0.75f, 1.25f);
            // For the unarmed row this is 1 x r x 1 x 2 x 0.75 = 1.5r, between 1.125 and 1.875;
            // with the weapon of damage 10 it is 15r.
            const float raw = c.p * r * c.w * (1 + 0.1f * c.s) * 0.75f;
            BattleDamage::HitValue v = BattleDamage::GetHitValue(c.target, c.attacker, c.attack, random);
            EXPECT_NEAR(v.raw, raw, 1e-4f) << c.name << " seed " << seed;
            // The floor of 1 is applied before rounding and touches value only; raw stays as
            // computed, since mastery is learnt from it.
            EXPECT_EQ(v.value, eng::RoundHalfEvenToInt(std::max(raw, 1.0f))) << c.name << " seed " << seed;
        }
    }
}

// Two pieces of 0.5 give 1 - 1 / 5 = 0.8. If an attack without element counted as matching a piece
// without resistance, both would double and the result would be 0.6. A missing piece has the
// neutral factor 1.
TEST_F(BattleDamageTest, NoElementAgainstNoResistanceIsNotResisted) {
    Fighter bare = Duck(Levels(0, 0));
    bare.gear.costume = MakeArmour<Costume>(1, 0.5f);
    bare.gear.hat = MakeArmour<Hat>(1, 0.5f);
    EXPECT_FLOAT_EQ(BattleDamage::GetProtectionValue(bare, E::none), 0.8f);
    EXPECT_FLOAT_EQ(BattleDamage::ElementFactor(E::none, bare.gear.costume.get()), 1);
    EXPECT_FLOAT_EQ(BattleDamage::ElementFactor(E::fire, nullptr), 1);
}

TEST_F(BattleDamageTest, ProtectionAtOrBelowZeroStillHitsForOneAndTeachesNothing) {
    // Against fire the costume doubles to 2, the hat adds 1 and endurance 100 adds 0.5, so P is 1
    // - (3 / 5 + 0.5) = -0.1. Protection is not clamped at zero.
    Fighter wall = Duck(Levels(0, 100));
    wall.gear.costume = MakeArmour<Costume>(1, 1, E::fire);
    wall.gear.hat = MakeArmour<Hat>(1, 1);
    Fighter attacker = Duck(Levels(30, 0));
    attacker.appearance.weaponID = 8;
    attacker.gear.weapon = MakeWeapon(8, 12, 30);
    Attack fire{};
    fire.element = E::fire;
    EXPECT_NEAR(BattleDamage::GetProtectionValue(wall, E::fire), -0.1f, 1e-6f);

    // The attacker's weapon also lies in the inventory, so a wrongly taught mastery would show up
    // in this entry.
    Items::inventory.push_back({MakeWeapon(8, 12, 30), 0.5f, -1});
    eng::Random random(3);
    BattleDamage::HitOutcome out = BattleDamage::Damage(wall, attacker, fire, false, random);
    EXPECT_EQ(out.value, 1);
    // By the hit sum raw is -0.1 x r x 12 x 4 x 0.75 = -3.6r. ApplyMastery must ignore it rather
    // than take mastery away.
    EXPECT_LT(out.raw, 0);
    VavoAppearance look;
    look.weaponID = 8;
    BattleDamage::ApplyMastery(out, fire, look);
    EXPECT_FLOAT_EQ(Items::inventory[0].mastery, 0.5f);
}

// A critical and a fire wand each multiply by 1.5, and the result is rounded after each step. With
// 3 and both, 4.5 becomes 4 and then 6; rounding once at the end would turn 6.75 into 7.
TEST_F(BattleDamageTest, CriticalAndFireWandRoundHalvesToEven) {
    struct Row {
        int hit;
        bool critical;
        int wand;
        int expected;
    } rows[] = {
        {3, true, -1, 4},   // 4.5
        {3, true, 1, 6},    // 4, then 6
        {5, true, -1, 8},   // 7.5
        {7, true, -1, 10},  // 10.5
        {5, false, 1, 8},   // 7.5
        {3, false, 1, 4},   // 4.5
        {3, true, 2, 4},    // only fire adds
        {1, false, -1, 1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(BattleDamage::CriticalValue(r.hit, r.critical, r.wand), r.expected)
            << r.hit << (r.critical ? " critical" : "") << " wand " << r.wand;
}

TEST_F(BattleDamageTest, DodgeChanceIsJumpingOverAThousand) {
    // Takes the share of dodges over 20000 calls on one seeded generator, so the result is the
    // same on each run and the tolerances need only cover the sampling error.
    auto rate = [](Fighter f, bool isPlayer) {
        eng::Random random(42);
        int dodged = 0;
        for (int i = 0; i < 20000; ++i) dodged += BattleDamage::Dodges(f, isPlayer, random);
        return dodged / 20000.0f;
    };
    EXPECT_EQ(rate(Duck(Levels(0, 0, 0)), true), 0);
    EXPECT_NEAR(rate(Duck(Levels(0, 0, 100)), true), 0.1f, 0.01f);
    EXPECT_NEAR(rate(Duck(Levels(0, 0, 250)), false), 0.25f, 0.015f);

    // Jumping 500 would mean a dodge every second time, so a rate of exactly 0 shows that the
    // state blocks it.
    Fighter frozen = Duck(Levels(0, 0, 500));
    frozen.isFrozen = true;
    EXPECT_EQ(rate(frozen, true), 0);
    EXPECT_EQ(rate(frozen, false), 0);
    Fighter dazed = Duck(Levels(0, 0, 500));
    dazed.isDazed = true;
    EXPECT_EQ(rate(dazed, false), 0);             // a dazed opponent cannot dodge
    EXPECT_NEAR(rate(dazed, true), 0.5f, 0.02f);  // the player dodges even while dazed
}

TEST_F(BattleDamageTest, CriticalHits) {
    eng::Random random(5);
    Attack quick{};
    // The player's critical depends on timing: the limit of 0.2 s is exclusive. An enemy has no
    // click to time, so its criticals are a random half.
    quick.secondsSinceClick = 0.19f;
    EXPECT_TRUE(BattleDamage::IsCritical(quick, random));
    quick.secondsSinceClick = 0.2f;
    EXPECT_FALSE(BattleDamage::IsCritical(quick, random));
    Attack enemy{};
    enemy.byPlayer = false;
    int critical = 0;
    for (int i = 0; i < 10000; ++i) critical += BattleDamage::IsCritical(enemy, random);
    EXPECT_NEAR(critical / 10000.0f, 0.5f, 0.02f);
}

TEST_F(BattleDamageTest, StatusEffectRolls) {
    // Puts the effect in just one of the two slots, so the attack's special flag must match
    // onSpecial for it to be found.
    auto withEffect = [](Weapon::EffectType type, float chance, bool onSpecial) {
        Fighter f = Duck(Levels(0, 0));
        f.appearance.weaponID = 9;
        auto w = MakeWeapon(9, 10, 20);
        Weapon::SpecialEffect e{type, chance, 2.5f};
        (onSpecial ? w->specialEffect : w->normalEffect) = e;
        f.gear.weapon = w;
        return f;
    };
    using T = Weapon::EffectType;
    using K = BattleDamage::EffectKind;
    struct Row {
        const char* name;
        T type;
        bool special;
        int wand;
        K expected;
    } rows[] = {
        {"daze", T::daze, false, -1, K::daze},
        {"freeze", T::freeze, false, -1, K::freeze},
        {"special daze", T::daze, true, -1, K::daze},
        {"trip does nothing", T::trip, false, -1, K::none},
        {"magic on a normal attack does nothing", T::magic, false, 2, K::none},
        {"magic after an electric missile dazes", T::magic, true, 2, K::daze},
        {"magic after an ice missile freezes", T::magic, true, 3, K::freeze},
        {"magic after a fire missile does nothing", T::magic, true, 1, K::none},
    };
    for (const Row& r : rows) {
        eng::Random random(11);
        Attack a{};
        a.special = r.special;
        a.magicWandElement = r.wand;
        BattleDamage::StatusEffect e =
            BattleDamage::RollStatusEffect(withEffect(r.type, 1, r.special), a, random);
        EXPECT_EQ(e.kind, r.expected) << r.name;
        if (r.expected != K::none) {
            EXPECT_FLOAT_EQ(e.seconds, 2.5f) << r.name;
        }
    }

    int dazed = 0;
    eng::Random random(12);
    for (int i = 0; i < 10000; ++i)
        dazed += BattleDamage::RollStatusEffect(withEffect(T::daze, 0.3f, false), Attack{}, random).kind ==
                 K::daze;
    EXPECT_NEAR(dazed / 10000.0f, 0.3f, 0.02f);

    // No effect, or no weapon drawn on the attacker: no roll is made.
    eng::Random a(13), b(13);
    Fighter unarmed = withEffect(T::daze, 1, false);
    unarmed.appearance.weaponID = 0;
    EXPECT_EQ(BattleDamage::RollStatusEffect(unarmed, Attack{}, a).kind, K::none);
    EXPECT_EQ(BattleDamage::RollStatusEffect(withEffect(T::none, 1, false), Attack{}, a).kind, K::none);
    // Both generators began at seed 13, so their next numbers agree only if the two calls above
    // drew nothing. An extra draw would shift the random results that follow in a battle.
    EXPECT_EQ(a.NextU32(), b.NextU32());
}

TEST_F(BattleDamageTest, ResolveHitKnocksOutAndFlinches) {
    Fighter target = Duck(Levels(0, 0), 40);
    // Hurt but with a total of 40. Without jumping it cannot dodge, and the hit is at least 0.75 x
    // 20 x 6 x 0.75 = 67.5 before rounding, so the knock-out is certain and HP must stop at 0.
    target.hp = 3;
    Fighter attacker = Duck(Levels(50, 0));
    attacker.appearance.weaponID = 3;
    attacker.gear.weapon = MakeWeapon(3, 20, 40);
    eng::Random random(8);
    BattleDamage::HitOutcome out = BattleDamage::ResolveHit(target, attacker, Attack{}, random);
    ASSERT_FALSE(out.dodged);
    EXPECT_TRUE(out.knockedOut);
    EXPECT_EQ(out.hpAfter, 0);
    EXPECT_FLOAT_EQ(out.flinchPower, std::clamp(out.value / 40.0f * 4, 0.25f, 2.0f));

    // The power is damage / total HP x 4, held between 0.25 and 2: 1 of 200 gives 0.02 and is
    // raised, 10 of 100 gives 0.4, and 90 of 100 gives 3.6 and is cut.
    EXPECT_FLOAT_EQ(BattleDamage::FlinchPower(1, 200), 0.25f);
    EXPECT_FLOAT_EQ(BattleDamage::FlinchPower(10, 100), 0.4f);
    EXPECT_FLOAT_EQ(BattleDamage::FlinchPower(90, 100), 2);
}

TEST_F(BattleDamageTest, DodgedHitLeavesEverything) {
    // Jumping 1000 makes the chance 1000 / 1000, so the dodge does not depend on the seed.
    Fighter target = Duck(Levels(0, 0, 1000), 40);
    eng::Random random(1);
    BattleDamage::HitOutcome out = BattleDamage::ResolveHit(target, Duck(Levels(10, 0)), Attack{}, random);
    EXPECT_TRUE(out.dodged);
    EXPECT_EQ(out.hpAfter, 40);
    EXPECT_EQ(out.value, 0);
}

TEST_F(BattleDamageTest, BareWeaponForNoOrUnknownWeapon) {
    BattleDamage::Gear none;
    EXPECT_FLOAT_EQ(BattleDamage::WeaponOf(none).damage, 1);
    EXPECT_FLOAT_EQ(BattleDamage::WeaponOf(none).specialCooldown, 10);
    EXPECT_EQ(BattleDamage::WeaponOf(none).element, E::none);

    // Another player's arena duck with pieces this catalogue lacks fights bare and unprotected.
    VavoAppearance stranger;
    // An id the catalogue lacks must leave the gear pointer null instead of failing; the null
    // weapon then counts as damage 1 and the missing armour as P = 1.
    stranger.weaponID = 250, stranger.hatID = 99, stranger.costumeID = 0;
    Fighter f = Fighter::Opponent(VavoStats(), stranger, 10, 10);
    EXPECT_FALSE(f.gear.weapon || f.gear.hat || f.gear.costume);
    EXPECT_FLOAT_EQ(BattleDamage::WeaponOf(f.gear).damage, 1);
    EXPECT_FLOAT_EQ(BattleDamage::GetProtectionValue(f, E::fire), 1);
    EXPECT_TRUE(eng::Log::Contains("Battle duck wears weapon 250"));
}

TEST_F(BattleDamageTest, MasteryIsLearntFromTheWornPiecesOnly) {
    auto sword = MakeWeapon(5, 10, 20);
    Items::inventory.push_back({sword, 0.95f, -1});
    // Hat and costume share id 6, so learning must match type as well as id. Hat 7 is owned but
    // not worn and must stay at 0.
    Items::inventory.push_back({MakeArmour<Hat>(6, 0.1f), 0.2f, 0});
    Items::inventory.push_back({MakeArmour<Costume>(6, 0.1f), 0.0f, 0});
    Items::inventory.push_back({MakeArmour<Hat>(7, 0.1f), 0.0f, 0});
    VavoAppearance look;
    look.weaponID = 5, look.hatID = 6, look.costumeID = 6;

    // Mastery grows by damage x 0.005: 20 gives 0.1, and 0.95 + 0.1 stops at 1.
    BattleDamage::IncreaseWeaponMastery(20, look);  // +0.1, clamped
    EXPECT_FLOAT_EQ(Items::inventory[0].mastery, 1);
    BattleDamage::IncreaseArmourMastery(40, look);  // +0.2 on both worn pieces
    EXPECT_FLOAT_EQ(Items::inventory[1].mastery, 0.4f);
    EXPECT_FLOAT_EQ(Items::inventory[2].mastery, 0.2f);
    EXPECT_FLOAT_EQ(Items::inventory[3].mastery, 0);
    // A negative amount is ignored, not subtracted.
    BattleDamage::IncreaseArmourMastery(-40, look);
    EXPECT_FLOAT_EQ(Items::inventory[1].mastery, 0.4f);

    BattleDamage::HitOutcome hitByEnemy;
    hitByEnemy.raw = 20;
    Attack enemy{};
    enemy.byPlayer = false;
    // When the enemy hits, the player's armour learns from raw: 20 gives 0.1, taking the hat from
    // 0.4 to 0.5.
    BattleDamage::ApplyMastery(hitByEnemy, enemy, look);
    EXPECT_FLOAT_EQ(Items::inventory[1].mastery, 0.5f);

    // The player's fighter takes its mastery from the inventory, over the game's catalogue.
    Fighter me = Fighter::Player(VavoStats(), look, 10, 10);
    ASSERT_TRUE(me.gear.weapon && me.gear.hat && me.gear.costume);
    // The sword reached 1 above, while the hat is only at 0.5. An opponent with the same look gets
    // no mastery from the player's inventory.
    EXPECT_TRUE(me.weaponMastered);
    EXPECT_FALSE(me.hatMastered || me.costumeMastered);
    EXPECT_FALSE(Fighter::Opponent(VavoStats(), look, 10, 10).weaponMastered);
    EXPECT_TRUE(ItemMastery::IsWornMastered(ItemType::Weapon, 5));
    EXPECT_FALSE(ItemMastery::IsWornMastered(ItemType::Hat, 6));
    EXPECT_FALSE(ItemMastery::IsWornMastered(ItemType::Weapon, 0));
}

// The bonus is a quarter of the power as a whole number, at least 3: 10 gives 3, 25 gives 6, 50
// gives 12 and 12.5 gives 3, hence 15.5. Battle and ItemMastery must agree on it.
TEST_F(BattleDamageTest, OneMasteryBonusForBagAndBattle) {
    struct Row {
        float damage, special;
        float normalPower, specialPower;
    } rows[] = {
        {10, 25, 13, 31},  // the bag's (10 + 3) x 2 = 26 for a two-hit weapon
        {20, 50, 25, 62},  // (20 + 5) x 2 = 50
        {5, 12.5f, 8, 15.5f},
    };
    for (const Row& r : rows) {
        auto w = MakeWeapon(1, r.damage, r.special);
        EXPECT_FLOAT_EQ(ItemMastery::WeaponPower(*w, false, true), r.normalPower);
        EXPECT_FLOAT_EQ(ItemMastery::WeaponPower(*w, true, true), r.specialPower);
        EXPECT_FLOAT_EQ(BattleDamage::MasteredWeaponPower(*w, true, true), r.specialPower);
        EXPECT_FLOAT_EQ(BattleDamage::MasteredWeaponPower(*w, false, false), r.damage);
    }
    EXPECT_NEAR(ItemMastery::ArmourProtection(0.15f, true) * 100, 18, 1e-4f);
    EXPECT_FLOAT_EQ(BattleDamage::MasteredHatProtection(0.15f, false), 0.15f);
    EXPECT_FLOAT_EQ(BattleDamage::MasteredCostumeProtection(0.5f, true), 0.6f);
}
}  // namespace
