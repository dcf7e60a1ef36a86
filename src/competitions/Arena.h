#pragma once
// The online arena: its record of one duck (the player's own entry lives in the profile) and the
// state other scenes read.
#include <string>

#include "engine/data/Record.h"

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
        ENG_RECORD(id, name, badge, appearance, stats, isPlayer)
    };

    // What the arena duck did last; the arena reads it when it loads again.
    enum class LastAction : int { none = 0, wonRace = 1, lostRace = 2, wonBattle = 3, lostBattle = 4 };
    static inline LastAction lastAction = LastAction::none;

    // The current race or battle was started from the arena.
    static inline bool inArena = false;

    // The typed name goes into the profile and the player's arena entry, and is saved at once.
    static void SetName(const std::string& name);
};
