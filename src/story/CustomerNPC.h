#pragma once
// A shop customer: it idles through its own short routine of waits and turns, each wait lasting a
// random whole number of seconds and each turn facing a random way. The routine is the customer's
// own copy, so two customers never share the values drawn.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "looks/VavoGraphics.h"

class customerNPC : public eng::Behaviour {
    ENG_BEHAVIOUR(customerNPC)
  public:
    struct Action {
        enum class Type : int { wait = 1, turn = 3 };
        Type actionType = Type::wait;
        float waitTime = 1;
        VavoGraphics::Direction direction = VavoGraphics::Direction::south;
    };

    // The routine the template gives every customer, copied into each.
    static std::vector<Action> DefaultSequence();

    std::vector<Action> sequence = DefaultSequence();
    int currentAction = 0;      // the action playing, looping through the routine
    int currentAnimation = -1;  // the action index seen last frame
    VavoGraphics* vavoGraphics = nullptr;
    float waited = 0;

    void Awake() override;
    void Update() override;

    // A wait of 1 to 7 whole seconds; a turn to any of the four facings.
    static void Vary(Action& action);
};
