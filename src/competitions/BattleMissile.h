#pragma once
// A missile in flight from the attacker to the target along its attack's curves; on arrival it
// removes itself and calls back (the battle resolves the hit there). Included by BattleAnimation.h.
//
//   BattleMissile::AnimateMissile(engine, attack.missileInfo, enemyShot, enemyWeaponID, random,
//                                 Battle::currentMagicWandSpecialElement,
//                                 [] { return battle->state == Battle::State::enemyAttacking; },
//                                 [] { battle->Hit(); });
#include <functional>

#include "competitions/BattleAnimation.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class Engine;
}

class BattleMissile : public eng::Behaviour {
    ENG_BEHAVIOUR(BattleMissile)
  public:
    BattleAnimation::MissileInfo info;
    float i = 0;  // flight progress 0..1
    // Whether the path is mirrored this frame (the opponent's attack is running).
    std::function<bool()> mirrorPath;
    std::function<void()> onArrive;

    // Resets the wand element to -1, picks and instances the template and starts its flight. The
    // opponent's missiles face the other way, except the boomerang's (weapon 16), which is drawn
    // symmetric. Null when the template does not instance (logged).
    static BattleMissile* AnimateMissile(eng::Engine& engine, const BattleAnimation::MissileInfo& info,
                                         bool shotByEnemy, int enemyWeaponID, eng::Random& random,
                                         int& magicWandElement, std::function<bool()> mirrorPath,
                                         std::function<void()> onArrive);

    // The point of the path at progress `i`: start + (xCurve(i) * distance.x, yCurve(i) * distance.y),
    // x mirrored when asked.
    static eng::Vec2 PathPoint(const BattleAnimation::MissileInfo& info, float i, bool mirrored);
    // The angle in degrees of a move from `from` to `to`.
    static float PathAngle(eng::Vec2 from, eng::Vec2 to);

    static constexpr int boomerangWeaponID = 16;

    void Update() override;

  private:
    bool started_ = false;
    eng::Vec2 last_;
};
