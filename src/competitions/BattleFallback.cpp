/*
 * Supplies one weapon set written in code, built on the first call and shared by reference
 * afterwards.
 */
#include "competitions/BattleFallback.h"

#include "engine/core/Log.h"

const BattleAnimation& FallbackBattleAnimation() {
    static const BattleAnimation set = [] {
        // Inside the initialiser, so the warning is logged once however often the set is asked
        // for.
        eng::Log::Warning("Battle: expected weapon sets in \"BattleAnimations\", found none; every duck lunges");
        BattleAnimation s;
        s.idle = "Animations/Vavo/Stand.clip.json";
        s.dodge = "Animations/Vavo/Jump.clip.json";
        s.normal.animation = "Animations/Battle/Fallback Hit.clip.json";
        // The curve starts and ends at 0, so the lunge brings the duck back to its place.
        s.normal.xCurve = eng::AnimationCurve({{0, 0}, {0.35f, 0.55f}, {0.55f, 0.62f}, {1, 0}});
        s.normal.hitLocations = {{3.3f, -1.4f}};
        s.special.animation = "Animations/Battle/Fallback Special.clip.json";
        s.special.xCurve = eng::AnimationCurve({{0, 0}, {0.3f, 0.6f}, {0.75f, 0.62f}, {1, 0}});
        // Battle::Hit looks these up by hit number, so a special's successive hits land in
        // different spots.
        s.special.hitLocations = {{3.2f, -1.2f}, {3.5f, -1.7f}, {3.3f, -0.8f}};
        s.special.hitType = BattleAnimation::HitType::big;
        s.special.soundEffect = "Hit 4";
        return s;
    }();
    return set;
}
