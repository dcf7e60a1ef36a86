#pragma once
// Plays a sound shortly after its object is made, with no code in the scene: a one-shot placed by
// the object's position or by a fixed pan, or an effect loop.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

class PlaySoundEffectOnLoad : public eng::Behaviour {
    ENG_BEHAVIOUR(PlaySoundEffectOnLoad)
  public:
    std::string clipName;
    float delay = 0;  // real seconds
    float volume = 1;
    float pitch = 1;
    bool getPanFromPosition = true;
    float pan = 0;
    bool randomisePitch = true;
    bool loop = false;

    void Start() override;

  private:
    eng::Routine PlayAfterDelay();
};
