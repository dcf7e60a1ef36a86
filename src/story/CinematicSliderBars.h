#pragma once
// The letterbox bars: they slide in over a second while a scripted scene holds the duck
// (`CinematicSliders::on`) and out again after; the overworld's menu button hides while they are wanted.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "story/CinematicSlidersState.h"

class CinematicSliderBars : public eng::Behaviour {
    ENG_BEHAVIOUR(CinematicSliderBars)
  public:
    static constexpr float kOut = 590, kIn = 490;  // a bar's centre, canvas units from the middle
    eng::Object* top = nullptr;
    eng::Object* bottom = nullptr;
    eng::Object* menuButton = nullptr;
    float i = 0;            // 0 out .. 1 in
    bool makeBars = false;  // builds its own bars the first time they are wanted

    void Awake() override;
    void Update() override;
};
