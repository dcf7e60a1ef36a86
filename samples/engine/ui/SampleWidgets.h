#pragma once
// Small behaviours of the interface sample: a line that types itself out, a cooldown fill and the
// hand cursor over buttons.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace eng::uisample {

// Types its line out letter by letter; the untyped tail stays laid out but transparent.
class TypeOut : public Behaviour {
    ENG_BEHAVIOUR(TypeOut)
  public:
    std::string line;
    float charactersPerSecond = 28;
    void Update() override;

  private:
    float elapsed_ = 0;
};

// Runs a radial fill round, as a cooldown timer would.
class FillCycle : public Behaviour {
    ENG_BEHAVIOUR(FillCycle)
  public:
    void Update() override;
};

// Shows the hand cursor while the pointer is over its object.
class HandCursor : public Behaviour, public PointerHandler {
    ENG_BEHAVIOUR(HandCursor)
  public:
    bool OnPointerEvent(const PointerEvent& e) override;
};

}  // namespace eng::uisample
