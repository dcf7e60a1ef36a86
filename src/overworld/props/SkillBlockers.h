#pragma once
// What holds the duck back until it has learnt a way past: a `Hole` (solid while flying XP is below
// 1), `DeepWater` (solid while swimming XP is below 1), a `Step` (its blocker shown while jumping XP
// is below 1), and a one-way ledge the duck jumps down and cannot walk back up. The blockers decide
// once, when they start.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

class Hole : public eng::Behaviour {
    ENG_BEHAVIOUR(Hole)
  public:
    void Start() override;
};

class DeepWater : public eng::Behaviour {
    ENG_BEHAVIOUR(DeepWater)
  public:
    void Start() override;
};

class Step : public eng::Behaviour {
    ENG_BEHAVIOUR(Step)
  public:
    eng::ObjectRef stepCollider;
    void Start() override;
};

class JumpableCliffEdge : public eng::Behaviour {
    ENG_BEHAVIOUR(JumpableCliffEdge)
  public:
    enum class Direction : int { right = 0, left = 1 };
    std::vector<eng::Vec2> jumpLocations;
    Direction direction = Direction::right;
    int leftEdge = 0, rightEdge = 0;
    eng::Object* collider = nullptr;  // the first child: keeps the duck from walking back up
    bool jumped = false;

    void Start() override;
    void Update() override;
};
