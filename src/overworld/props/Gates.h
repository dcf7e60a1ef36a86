#pragma once
// Two gates that story progress opens. `Gate` is padlocked: the duck walks up to it holding both key
// halves (quest items 12 and 13), which are used up and finish quest 13. `RequireSkillToOpen` is the
// heavy gate of quest 15: once the quest has its step (strength or endurance above 9) the duck
// walks up to it and it swings open, finishing the quest. Both rebuild their open state at start.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class Collider2D;
}  // namespace eng

class Gate : public eng::Behaviour {
    ENG_BEHAVIOUR(Gate)
  public:
    static constexpr int kQuest = 13, kKeyLeft = 12, kKeyRight = 13;
    eng::ObjectRef leftGate, rightGate;  // the two wings, shown open
    eng::ObjectRef padlock;
    eng::ObjectRef closedGate;  // the wings drawn shut, hidden once open
    bool removed = false;

    void OpenGate();
    void Start() override;
    void Update() override;
};

class RequireSkillToOpen : public eng::Behaviour {
    ENG_BEHAVIOUR(RequireSkillToOpen)
  public:
    static constexpr int kQuest = 15;
    static constexpr int kOpenFromObjective = 5;
    bool gate = true;
    eng::ObjectRef gateAnimation;  // the open gate, shown once it swings open
    eng::ObjectRef closedGate;     // the shut gate, hidden then
    bool removed = false;

    // `byTheDuck`: the duck walked up to it now, rather than a loaded story already past it.
    void OpenGate(bool byTheDuck = true);
    void Start() override;
    void Update() override;
};
