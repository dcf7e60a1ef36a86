#pragma once
// What the rest of the game reads of a running scene change.
#include <string>

struct Transition {
    static inline bool isTransitioning = false;
    static inline std::string targetScene;  // "" for a wipe that loads nothing
};
