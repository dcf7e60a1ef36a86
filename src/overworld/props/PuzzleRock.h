#pragma once
// A rock of the rock field: it blocks the duck's way until the duck walks against it with a free
// cell behind it; then it glides one cell away from the duck (one eighth of the way each frame).
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"
#include "engine/physics/Colliders.h"

class PuzzleRock : public eng::Behaviour {
    ENG_BEHAVIOUR(PuzzleRock)
  public:
    eng::Ref<eng::Collider2D> collider;
    eng::Vec3 targetPosition;  // the cell the rock stands on or glides to

    bool vavoIsBelow() const { return DuckNear({0, -0.5f}); }
    bool vavoIsAbove() const { return DuckNear({0, 0.5f}); }
    bool vavoIsLeft() const { return DuckNear({-1, 0}); }
    bool vavoIsRight() const { return DuckNear({1, 0}); }

    // Nothing solid lies between the rock's cell and the next one that way (the rock itself aside).
    bool DirectionIsClear(eng::Vec2 direction) const;
    // Puts the rock on this cell at once.
    void PlaceAt(eng::Vec3 position);

    void Start() override;
    void Update() override;

  private:
    bool DuckNear(eng::Vec2 offset) const;
};
