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

    enum class LastAction : int { none = 0, wonRace = 1, lostRace = 2, wonBattle = 3, lostBattle = 4 };

    // The current race or battle was started from the arena.
    static inline bool inArena = false;
    // How the last arena fight ended, read when the arena scene loads again.
    static inline LastAction lastAction = LastAction::none;

    // The typed name goes into the profile and the player's arena entry, and is saved at once.
    static void SetName(const std::string& name);
};
