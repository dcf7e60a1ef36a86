#pragma once
// Idle motion that scenes sprinkle on props: bobbing, wiggling bones, an orbiting star, flapping.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"

// Sways, tilts and breathes around its start pose; idles while well off screen.
class Bob : public eng::Behaviour {
    ENG_BEHAVIOUR(Bob)
  public:
    eng::Vec2 amount, speed, startPos, startScale;
    float i = 0, j = 0, k = 0, l = 0, m = 0;
    float tiltAmount = 0, tiltSpeed = 0;
    bool scaledTime = false, randomStart = false;
    eng::Vec2 scaleAmount, scaleSpeed;
    bool workOffScreen = false, onScreen = false;
    float o = 0;

    void Start() override;
    void Update() override;

  private:
    void Pose();
};

// Plays a curve on a bone's local rotation after a start delay, repeating every 2 timer units.
class AnimateBones : public eng::Behaviour {
    ENG_BEHAVIOUR(AnimateBones)
  public:
    eng::AnimationCurve bone;
    float magnitude = 10;
    float delayStartInSeconds = 0;
    float animationSpeed = 1.5f;
    float timer = 0, offset = 0, parentOffset = 0;
    bool start = false;
    eng::ObjectLink MainParent;

    void Start() override;
    void Update() override;
};

// Circles its parent in depth, shrinking as it swings away from the viewer.
class StarAnimation : public eng::Behaviour {
    ENG_BEHAVIOUR(StarAnimation)
  public:
    float angle = 0, speed = 0, distance = 1;

    void Update() override;
};

// Swings its body's rotation on the physics step.
class Flap : public eng::Behaviour {
    ENG_BEHAVIOUR(Flap)
  public:
    float speed = 0, amount = 0, i = 0;

    void FixedUpdate() override;
};
