#pragma once
// The game's buttons and slider. They click with "Pinwheel 1" when pressed, show the hand cursor
// while hovered, and leave the hover look to HoverEffects instead of the toolkit's tints. The
// gamepad cursor presses a ButtonDL through its click event, exactly as the mouse does.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/ui/UI.h"

// The hand cursor shared by the game's controls; loaded by the cursor on first use and kept.
struct HandPointer {
    static constexpr const char* kTexture = "HandPointer";
    static void Show();
    static void Hide();
};

class ButtonDL : public eng::Button {
    ENG_BEHAVIOUR(ButtonDL)
  public:
    // Declared for scenes to bind; nothing fires them (HoverButton carries the hover events).
    eng::EventList onMouseEnter;
    eng::EventList onMouseExit;
    bool noSFX = false;

    void Update() override {}
    bool OnPointerEvent(const eng::PointerEvent& event) override;
};

// Fires on the press itself rather than on the click.
class ButtonDLMouseDown : public eng::Behaviour, public eng::PointerHandler {
    ENG_BEHAVIOUR(ButtonDLMouseDown)
  public:
    eng::EventList onMouseDown;
    bool OnPointerEvent(const eng::PointerEvent& event) override;
};

class SliderDL : public eng::Slider {
    ENG_BEHAVIOUR(SliderDL)
  public:
    bool OnPointerEvent(const eng::PointerEvent& event) override;
};
