#pragma once
// The path split north of Egg Island: two bridges, and the first one the duck crosses breaks behind
// it, which fixes the player's route for good. A broken bridge stays broken while the duck cannot
// jump, and both stand whole again once the story is past the second town.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng

// A bridge's deck: knows whether the duck stands on it.
class Bridge : public eng::Behaviour {
    ENG_BEHAVIOUR(Bridge)
  public:
    bool vavoOnBridge = false;
    bool oldDOB = false;
    eng::SpriteRenderer* spriteRenderer = nullptr;

    void Start() override;
    void Update() override;
};

class BreakBridge : public eng::Behaviour {
    ENG_BEHAVIOUR(BreakBridge)
  public:
    eng::ObjectRef bBridge, fBridge;  // the two parts of the whole bridge
    eng::ObjectRef brokenBridge;      // the broken bridge; a particle system under it is the smoke
    eng::ObjectRef bridgeBlock;       // holds the duck off the deck until the route is chosen
    eng::ObjectRef vozez;             // the guide's scene played before the bridge gives way
    bool leftBridge = false;
    bool bridgeReturned = false;

    // Set while a bridge is giving way this session; the rest is read from the profile, so a
    // second new game in the same run breaks its own bridge.
    static inline bool breakingStarted = false;
    static bool bridgeNotBroken();

    static constexpr int kReturnAfterObjective = 5;

    void Break(bool smokePuff);
    void ReturnBridge();
    eng::Routine StartBreaking();

    void Start() override;
    void Update() override;
};
