#pragma once
// Behaviours that blink, fade or flash their object on game time.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

// Blinks its object off and on, then removes it: a warning that something is about to land.
class FlashObject : public eng::Behaviour {
    ENG_BEHAVIOUR(FlashObject)
  public:
    float flashTime = 0;
    int flashCount = 8;

    void Start() override;
    void Toggle();
};

// Lowers the sprite's alpha by one unit per second of game time, from its own alpha.
class AlphaDecay : public eng::Behaviour {
    ENG_BEHAVIOUR(AlphaDecay)
  public:
    float timer = 0;
    float alpha = 1;

    void Awake() override;
    void Update() override;
};

// A dark backdrop flash of about a third of a second once every pi seconds.
class BGBlink : public eng::Behaviour {
    ENG_BEHAVIOUR(BGBlink)
  public:
    float i = 0;

    void Update() override;
};
