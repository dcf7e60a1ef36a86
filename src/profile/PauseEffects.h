#pragma once
// What dresses the screen while the game is paused: a greyer, darker-rimmed picture with colour
// fringes (PauseEffects, on a full-screen post effect), and a backdrop image that blurs in
// (BlurOnPause).
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/PostEffect.h"
#include "engine/ui/UI.h"

class PauseEffects : public eng::Behaviour {
    ENG_BEHAVIOUR(PauseEffects)
  public:
    static constexpr float kPausedSaturation = -50;
    static constexpr float kPausedVignette = 0.4f;
    static constexpr float kPausedFringe = 0.5f;

    eng::PostEffect* Volume() const { return volume_.Get(); }
    void Awake() override;
    // Each value eases a quarter of the way to its target every frame.
    void Update() override;

  private:
    eng::Ref<eng::PostEffect> volume_;
};

class BlurOnPause : public eng::Behaviour {
    ENG_BEHAVIOUR(BlurOnPause)
  public:
    eng::Ref<eng::Image> blur;
    bool isBlurred = false;

    void Awake() override;
    void Update() override;
};
