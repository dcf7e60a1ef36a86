#pragma once
// The screen settings dialog: a list of the display's resolutions and a full-screen switch,
// applied by its button.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"

class DisplayDialog : public eng::Behaviour {
    ENG_BEHAVIOUR(DisplayDialog)
  public:
    eng::ObjectLink resolutionSelect;  // a dropdown
    eng::ObjectLink fullscreenToggle;  // a toggle

    void Start() override;
    void Okay();
};
