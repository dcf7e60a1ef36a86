#pragma once
// The designer's eye-colour slider: a knob dragged along a rainbow, or pushed by the gamepad while
// it is selected. Its hue goes to the preview duck, the live profile and the designer's swatch
// colour every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"

class EyeColourSlider : public eng::Behaviour {
    ENG_BEHAVIOUR(EyeColourSlider)
  public:
    eng::Ref<VavoGraphics> vavoGraphics;
    float value = 0.5f;
    eng::Ref<eng::Image> colour;
    eng::Ref<eng::Object> knob;
    bool dragging = false;
    // The knob's ends, in canvas units from the slider's centre, and its scale at each end.
    eng::Vec2 minPosition{-300, 0}, maxPosition{300, 0};
    float minScale = 0.9f, maxScale = 1.2f;

    void Drag() { dragging = true; }
    // Whether the menu cursor is on the knob (or the pointer chose it last).
    bool KnobSelected() const;

    void Update() override;
};
