#pragma once
// The battle's own effect objects: the critical flash, the daze stars, the ice block, the knocked-out
// duck's flight and the flinch's wobble.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"

namespace battle_looks {
inline constexpr const char* kPulse = "Battle Pulse";
inline constexpr const char* kDazeStars = "Battle Daze Stars";
inline constexpr const char* kIceBlock = "Battle Ice Block";

// Over 0..1: a quick lean away from the blow, a smaller one back, then still.
const eng::AnimationCurve& FlinchCurve();

}  // namespace battle_looks

// A knocked-out duck flies off its side of the screen, turning, and falls.
class BattleKnockedOut : public eng::Behaviour {
    ENG_BEHAVIOUR(BattleKnockedOut)
  public:
    eng::Vec2 velocity{};
    float angularVelocity = 0;
    float gravity = -25;
    void Update() override;
};

// Grows and fades, then removes itself.
class BattlePulse : public eng::Behaviour {
    ENG_BEHAVIOUR(BattlePulse)
  public:
    float seconds = 0.5f;
    float endScale = 3;
    void Update() override;

  private:
    float t_ = 0;
};

// Turns slowly (the daze stars).
class BattleSpin : public eng::Behaviour {
    ENG_BEHAVIOUR(BattleSpin)
  public:
    float degreesPerSecond = 180;
    void Update() override;
};
