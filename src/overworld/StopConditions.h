#pragma once
// The screens that explain why the overworld duck is stopped; a stop none of them explains is
// released after a short while.
#include "story/BigDialogue.h"
#include "story/CinematicSliders.h"

namespace overworld {
// The dialogue box has pages still to show.
inline bool DialoguePagesWaiting() {
    return BigDialogue::showing;
}
}  // namespace overworld
