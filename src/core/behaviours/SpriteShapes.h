#pragma once
// Sprites shaped by points: a sprite spanning two moving points, a four-cornered shape drawn by a
// shader, and the quad-mapping step of the authoring tool that reshapes a sprite.
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"

namespace eng {
class SpriteRenderer;
}

// Keeps a sprite spanning two points: a rope or a laser beam. Runs in the late pass, after
// everything that moves the points.
class StretchBetweenPoints : public eng::Behaviour {
    ENG_BEHAVIOUR(StretchBetweenPoints)
  public:
    struct Point {
        eng::ObjectLink transform;
        eng::Vec3 offset;
        ENG_RECORD(transform, offset)
    };
    Point pointA, pointB;
    bool stretchVertically = false;
    bool offsetLocally = false;
    float rotationOffset = 0;

    void Awake() override;
    void LateUpdate() override;

  private:
    eng::SpriteRenderer* spriteRenderer_ = nullptr;
};

// Feeds four corner points, as fractions of the object's size, to the shape shader ("_P0".."_P3").
class DrawShape : public eng::Behaviour {
    ENG_BEHAVIOUR(DrawShape)
  public:
    eng::MaterialRef material;
    std::array<eng::Vec2, 4> targetPositions{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
    eng::Vec3 prevScale{1, 1, 1};
    eng::Vec3 size{1, 1, 1};

    void Awake() override;
    void Update() override;
    void ResetShape();

  private:
    eng::SpriteRenderer* renderer_ = nullptr;
};

// Authoring aid: maps the four corners of a quad onto the sprite's 4 x 4 grid.
class QuadSpriteMaker : public eng::Behaviour {
    ENG_BEHAVIOUR(QuadSpriteMaker)
  public:
    eng::Vec2 topLeft{-0.5f, 0.5f}, topRight{0.5f, 0.5f}, bottomLeft{-0.5f, -0.5f}, bottomRight{0.5f, -0.5f};

    eng::Vec2 LocalToSprite(eng::Vec2 local) const;
    // Logs the grid points in the order top-left, top-right, bottom-left, bottom-right.
    void Create();
};
