#pragma once
// "LEVEL UP!": a banner that pops in with its sound and fades away on real time, so it also shows
// on the frozen results panel. Showing it again restarts it.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class LevelUpNotice : public eng::Behaviour {
    ENG_BEHAVIOUR(LevelUpNotice)
  public:
    float showTime = 1.1f;  // real seconds on screen
    eng::AudioSource* Audio() const;
    void Show();
    void Update() override;
    bool Showing() const { return shown_ >= 0; }

  private:
    float shown_ = -1;
};
