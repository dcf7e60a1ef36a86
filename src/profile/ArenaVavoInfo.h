#pragma once
// The online arena's record of one duck; the profile keeps the player's own entry in this form.
#include <string>

#include "engine/data/Record.h"
#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"

struct ArenaVavoInfo {
    std::string id;
    std::string name;
    std::string badge;
    VavoAppearance appearance;
    VavoStats stats;
    bool isPlayer = false;
    ENG_RECORD(id, name, badge, appearance, stats, isPlayer)
};
