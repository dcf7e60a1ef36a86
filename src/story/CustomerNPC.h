#pragma once
// A shop customer: it idles through its script ("OverworldSequences/Shop Customer") of waits, turns
// and hops, looping by the script's own repeat. Each action is varied as it comes round: a wait lasts
// a random whole number of seconds, a turn faces a random way. The customer plays its own copy of the
// script, so two customers never share the values drawn and the loaded asset stays as authored.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "looks/VavoGraphics.h"
#include "story/OverworldAnimation.h"

class customerNPC : public eng::Behaviour {
    ENG_BEHAVIOUR(customerNPC)
  public:
    using Action = OverworldAnimationSequence::Action;
    static constexpr const char* kSequence = "OverworldSequences/Shop Customer";

    OverworldAnimation* myAnim = nullptr;  // found at start
    int currentAnimation = -1;             // the script's action index seen last frame
    VavoGraphics* vavoGraphics = nullptr;
    std::shared_ptr<OverworldAnimationSequence> sequence;  // this customer's copy, which myAnim plays

    // A copy of the authored script (an empty one, logged, when the asset is missing).
    static std::shared_ptr<OverworldAnimationSequence> CopyOfScript();

    void Awake() override;
    void Start() override;
    void Update() override;

    // A wait of 1 to 7 whole seconds; a turn to any of the four facings; other actions as they are.
    static void Vary(Action& action);
};
