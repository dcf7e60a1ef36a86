#pragma once
// Keyboard and gamepad choice along a row of option buttons: left and right pick the option nearest
// to that side of the row's centre, tint its label, and the action button presses it.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

class InputSystem : public eng::Behaviour {
    ENG_BEHAVIOUR(InputSystem)
  public:
    eng::Vec2 currentPosition{};
    std::vector<eng::ObjectLink> options;
    eng::ObjectLink selectedOption;
    eng::Color selected = eng::Color::White();
    eng::Color notSelected = eng::Color::White();
    // The option a shortcut presses while nothing is chosen; it carries the focus ring until then.
    eng::ObjectLink defaultOption;

    bool SomethingSelected() const { return selectedOption.Get() != nullptr; }

    void Start() override;
    void Update() override;

  private:
    void Choose(bool toTheRight);
};
