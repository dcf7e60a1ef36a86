#pragma once
// The online arena's record of one duck, kept in the profile as the player's own entry.
#include <string>

#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"

struct ArenaVavoInfo {
    std::string id;
    std::string name;
    std::string badge;
    VavoAppearance appearance;
    VavoStats stats;
    bool isPlayer = false;
};
