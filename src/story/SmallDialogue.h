#pragma once
// The one-line speech bubble over an NPC's head. In this form it shows the line in full, tinted
// by the speaker's body colour, and follows its target until hidden.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "profile/VavoAppearance.h"

class SmallDialogue : public eng::Behaviour {
    ENG_BEHAVIOUR(SmallDialogue)
  public:
    static inline eng::Ref<SmallDialogue> instance;
    static inline bool showing = false;
    static inline eng::ObjectRef target;
    static inline std::string text;  // the line as shown (highlights applied)

    static void SetText(const std::string& line, const VavoAppearance& speaker);
    static void Show();
    static void Hide();

    void LateUpdate() override;
    void OnDestroy() override;

  private:
    static SmallDialogue& Ensure();
};
