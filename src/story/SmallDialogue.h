#pragma once
// The one-line speech bubble over an overworld character. It types the line out at 60 letters a
// second of game time (stopping on punctuation), highlights in the speaker's body colour, grows its
// background to the line, pops in and out, and follows its target until hidden.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "profile/VavoAppearance.h"

namespace dialogue {
class BubbleReveal;
}

class SmallDialogue : public eng::Behaviour {
    ENG_BEHAVIOUR(SmallDialogue)
  public:
    static inline eng::Ref<SmallDialogue> instance;
    static inline bool showing = false;
    static inline eng::ObjectRef target;
    static inline std::string message;  // the line being typed (placeholders filled, markup kept)
    static inline std::string hex = "FFFFFF";
    static inline std::string text;  // what the label shows now

    // Readies a line said by a duck with that look: colour, the shop customers' own lines.
    static void SetText(const std::string& line, const VavoAppearance& speaker);
    static void Show();
    static void Hide();
    // The highlight colour of a speaker in the bubble (its body colour; greys use the eye hue).
    static std::string HexFor(const VavoAppearance& speaker);
    static bool IsGrey(int bodyColourID);

    void LateUpdate() override;
    void OnDestroy() override;

  private:
    static SmallDialogue& Ensure();
    eng::Routine Reveal();
    void Fit();
    float pop_ = 0;  // 0 hidden .. 1 fully shown
    int revealRun_ = 0;
};
