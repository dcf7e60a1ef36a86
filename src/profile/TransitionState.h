#pragma once
// What the shared kit reads of the scene change under way: whether one runs and the scene it loads.
#include <string>

struct TransitionState {
    static inline std::string targetScene;  // "" for a wipe that loads nothing
    // True from an accepted request until the overlay's last step.
    static inline bool isTransitioning = false;
};
