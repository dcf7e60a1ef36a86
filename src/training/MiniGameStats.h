#pragma once
// Balance figures of a training run for the developer log: half a second into the scene and when
// it closes. Nothing in the game reads them.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class MiniGameStats : public eng::Behaviour {
    ENG_BEHAVIOUR(MiniGameStats)
  public:
    void Start() override;
    void OnDestroy() override;

  private:
    eng::Routine FirstLook();
    void Write(const char* when) const;
    float startXP_ = 0;
};
