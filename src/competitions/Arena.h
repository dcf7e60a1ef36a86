#pragma once
// The online arena: its record of one duck (the player's own entry lives in the profile) and the
// state other scenes read.
#include <string>

#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"

class Arena {
public:
    struct VavoInfo {
        std::string id;
        std::string name;
        std::string badge;
        VavoAppearance appearance;
        VavoStats stats;
        bool isPlayer = false;
    };

    // The current race or battle was started from the arena.
    static inline bool inArena = false;
};
