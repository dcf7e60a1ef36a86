#pragma once
// A small prototype of a lane-defence game for developer test scenes: defenders placed on a grid by
// clicking the board, attackers walking in from the right, shooters firing at random intervals.
// Nothing in the game uses it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"

namespace eng {
class Animator;
class AnimationClip;
class Rigidbody2D;
}  // namespace eng

// Fires `bullet` from `gunPoint` after a random delay, again and again.
class Shooter : public eng::Behaviour {
    ENG_BEHAVIOUR(Shooter)
  public:
    float minAttackDelay = 1;
    float maxAttackDelay = 3;
    float attackDelayCount = 0;  // seconds left before the next shot
    eng::TemplateRef bullet;
    eng::ObjectRef gunPoint;
    eng::Ref<eng::Animator> attackAnimation;

    void Start() override { RandomAttackDelay(); }
    void Update() override;
    void RandomAttackDelay();
};

// Plays its spawn clip standing still, then walks left at `moveSpeed`.
class Attacker : public eng::Behaviour {
    ENG_BEHAVIOUR(Attacker)
  public:
    eng::Ref<eng::Rigidbody2D> rb2d;
    eng::Vec2 moveSpeed{-1, 0};
    eng::Ref<eng::Animator> thisAnimator;
    float currentClipLength = 0;
    std::string currentClipName;
    const eng::AnimationClip* currentClip = nullptr;
    bool autoSpawnDuration = true;
    float spawnDuration = 0;  // seconds of the spawn animation left

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void SetMovementSpeed(float s) { moveSpeed = {s, 0}; }
};

// A click on its own collider puts the chosen defender on the nearest whole grid point.
class DefenderSpawner : public eng::Behaviour {
    ENG_BEHAVIOUR(DefenderSpawner)
  public:
    std::vector<eng::TemplateRef> defenderList;
    int defenderIndex = 0;
    eng::Vec2 rawClickPosition;
    int roundedX = 0, roundedY = 0;

    void Update() override;
    // Places the chosen defender for a click at `world`; none when the index has no template.
    eng::Object* PlaceAt(eng::Vec2 world);
};
