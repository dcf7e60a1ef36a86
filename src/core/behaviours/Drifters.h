#pragma once
// Things that travel on their own: scrolling backdrops, clouds, constant movers and fly-aways.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/math/Vec.h"

// Jumps in steps of 40 units to stay with the camera's height.
class TreeScroll : public eng::Behaviour {
    ENG_BEHAVIOUR(TreeScroll)
  public:
    void Update() override;
};

// Drifts across the view and wraps round 4 units beyond its edges.
class Cloud : public eng::Behaviour {
    ENG_BEHAVIOUR(Cloud)
  public:
    float speed = -0.2f;
    bool moveLeft = true;
    bool moveUp = false;

    void Update() override;
};

// A constant velocity, through a kinematic body or, with `noPhysics`, by moving the object.
class Mover : public eng::Behaviour {
    ENG_BEHAVIOUR(Mover)
  public:
    eng::Vec2 moveSpeed{-2, 0};
    bool noPhysics = false;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
};

// Slides a tile up and left by a fixed step per frame, sized from the camera's view.
class TileMove : public eng::Behaviour {
    ENG_BEHAVIOUR(TileMove)
  public:
    eng::ObjectLink tile1, tile2;
    eng::Vec3 topLeft, mid;

    void Start() override;
    void Update() override;
};

// Flies straight away from a point, spinning.
class FlyAwayFromPoint : public eng::Behaviour {
    ENG_BEHAVIOUR(FlyAwayFromPoint)
  public:
    eng::Vec2 point;
    float speed = 0;
    float rotationSpeed = 0;
    eng::Vec2 direction;

    void Start() override;
    void Update() override;
};
