#pragma once
// How each weapon fights: one data asset per weapon id in the folder "BattleAnimations" with the
// idle and dodge clips and, for the normal and the special attack, the attack clip, the attacker's
// advance, where the hits land, which hit effect shows, the missile and the hit sound. The attack
// clips raise Hit, Shoot, ShowStaticWeapon and HideStaticWeapon on the duck rig.
//
//   const BattleAnimation& set = BattleAnimation::For(appearance.weaponID);
//   animator->CrossFadeClip(set.IdleClip(), 0.1f);
//   const BattleAnimation::AnimationData& attack = set.Get(special);
//   eng::Vec2 point = attack.HitLocation(hitNumber);
//
// Missiles (BattleMissile.h) and the floating numbers (Damage.h) come with this header.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/data/Asset.h"
#include "engine/data/Record.h"
#include "engine/data/Refs.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"

inline constexpr const char* kBattleAnimationsFolder = "BattleAnimations";
// The weapon sets' hit points and missile paths are drawn for ducks standing with their roots at
// x -3.87 (player) and 3.87 (opponent) and this height, each rig under a holder of this scale (the
// rig's own root keeps scale 1: it mirrors itself by the sign of its x scale).
inline constexpr float kBattleDuckY = -1.2f;
inline constexpr float kBattleDuckScale = 0.6f;
inline constexpr float kBattleDuckRestX = 3.87f;

class BattleAnimation : public eng::Asset {
    ENG_ASSET(BattleAnimation)
  public:
    enum class HitType : int {
        small = 0,
        big = 1,
        fire = 2,
        water = 3,
        electricity = 4,
        ice = 5,
        hose = 6,
        lightning = 7,
        bomb = 8,
        freezeRay = 9,
        plank = 10
    };

    struct MissileInfo {
        eng::TemplateRef prefab;
        bool magicWand = false;
        // Wand missiles by element index: 0 water, 1 fire, 2 electricity, 3 ice.
        std::vector<eng::TemplateRef> prefabs;
        float time = 0.5f;           // flight seconds
        eng::AnimationCurve xCurve;  // over flight progress 0..1
        eng::AnimationCurve yCurve;
        eng::Vec2 startPosition;
        eng::Vec2 distance;
        bool rotateToPath = false;
        float rotationSpeed = 0;  // degrees per second, when not turned to the path
        ENG_RECORD(prefab, magicWand, prefabs, time, xCurve, yCurve, startPosition, distance, rotateToPath,
                   rotationSpeed)

        // The template to launch. A wand draws one of its element missiles at random and writes the
        // drawn index to `magicWandElement`; other missiles leave it alone.
        const eng::TemplateRef& GetPrefab(eng::Random& random, int& magicWandElement) const;
    };

    struct AnimationData {
        std::string animation;       // clip path under the assets root; "" for an attack that never plays
        eng::AnimationCurve xCurve;  // the attacker's advance over the clip's normalised time
        std::vector<eng::Vec2> hitLocations;  // the player's view; the opponent's hits mirror x
        HitType hitType = HitType::small;
        bool shootsMissile = false;
        MissileInfo missileInfo;
        std::string soundEffect = "Hit 2";
        bool boomboxNormal = false;
        ENG_RECORD(animation, xCurve, hitLocations, hitType, shootsMissile, missileInfo, soundEffect,
                   boomboxNormal)

        // Null (logged once by the clip cache) when the clip is missing.
        std::shared_ptr<const eng::AnimationClip> Clip() const;
        bool HasClip() const { return !animation.empty(); }
        // Hits land at the listed points in turn, starting again after the last; (0, 0) when none.
        eng::Vec2 HitLocation(int hitNumber) const;
        // The hit sound: none for a boombox's normal attack.
        std::string GetSoundEffect() const;
        // The attacker's x at the clip's normalised time `t`: the player advances right from -3.87,
        // the opponent left from 3.87.
        float AttackerX(float t, bool player, float distanceBetweenDucks = 6) const;
    };

    int weaponID = 0;
    std::string idle;
    std::string dodge;
    AnimationData normal;
    AnimationData special;
    ENG_RECORD_EXTENDS(eng::Asset, weaponID, idle, dodge, normal, special)

    const AnimationData& Get(bool isSpecial) const { return isSpecial ? special : normal; }
    std::shared_ptr<const eng::AnimationClip> IdleClip() const;
    std::shared_ptr<const eng::AnimationClip> DodgeClip() const;

    // Every set in the folder by weapon id (index 0 unarmed); loaded on first use.
    static const std::vector<eng::AssetPtr<BattleAnimation>>& All();
    static void Forget();
    // The set of a weapon id; an id without a set (another player's duck may carry any number)
    // fights unarmed. Never fails: without any asset a built-in empty set is given.
    static const BattleAnimation& For(int weaponID);

    // Fills the clips from the clips under "Animations" whose first word is this set's first
    // word: "... Idle", "... Hit" (normal attack) and "... Special". An editing aid.
    void FindAnimations(const std::vector<std::string>& clipPaths);
    // The same over every clip under the assets folder "Animations".
    void FindAnimations();
};

// One hit-effect template per hit type, in the type's order.
struct BattleHitPrefabs {
    eng::TemplateRef small, big, fire, water, electricity, ice, hose, lightning, bomb, freezeRay, plank;
    ENG_RECORD(small, big, fire, water, electricity, ice, hose, lightning, bomb, freezeRay, plank)

    const eng::TemplateRef& Of(BattleAnimation::HitType type) const;
    // The built-in templates ("Battle Hit Small", "Battle Hit Fire", ...).
    static const BattleHitPrefabs& Defaults();
};

// Places the hit effect at `point` (already mirrored for the opponent's hits), mirrored itself when
// the opponent attacks, after tinting the shared hit material for a critical hit.
eng::Object* PlaceHitEffect(const BattleHitPrefabs& prefabs, BattleAnimation::HitType hitType,
                            int magicWandElement, eng::Vec2 point, bool enemyAttacking, bool critical);

// The effect of a hit: after a wand missile its element's effect whatever the hit type (water,
// fire, electricity, ice for 0..3), otherwise the hit type's.
const eng::TemplateRef& GetHitPrefab(const BattleHitPrefabs& prefabs, BattleAnimation::HitType hitType,
                                     int magicWandElement);

#include "competitions/BattleMissile.h"
#include "competitions/Damage.h"
