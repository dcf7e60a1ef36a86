#pragma once
// The screens that explain why the overworld duck is stopped; a stop none of them explains is
// released after a short while.
#include "story/BigDialogueState.h"
#include "story/CinematicSlidersState.h"

namespace overworld {
// The dialogue box has pages still to show.
inline bool DialoguePagesWaiting() {
    return BigDialogueState::showing;
}
}  // namespace overworld
