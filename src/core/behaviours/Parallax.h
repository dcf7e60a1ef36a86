#pragma once
// Background layers that scroll against the main camera, and a waterfall texture that scrolls itself.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

// Moves at a fraction of the camera's speed the other way, wrapping every `width` units. Runs in the
// late pass so it follows the camera's final place in the frame.
class Midground : public eng::Behaviour {
    ENG_BEHAVIOUR(Midground)
  public:
    float width = 20.48f;
    float yOffset = 0;
    float moveAmount = 10;
    bool y = true;

    void LateUpdate() override { Place(); }

  protected:
    void Place();
};

// The same layer rule, run in the normal pass.
class Midgroundwaterfalls : public Midground {
    ENG_BEHAVIOUR(Midgroundwaterfalls)
  public:
    void Update() override { Place(); }
    void LateUpdate() override { eng::Behaviour::LateUpdate(); }
};

class MidgroundQuadWaterfall : public eng::Behaviour {
    ENG_BEHAVIOUR(MidgroundQuadWaterfall)
  public:
    float move = 0;

    void Awake() override;
    void Update() override;
};
