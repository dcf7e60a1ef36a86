#pragma once
// What the online arena hands the race and battle it starts, and reads back when its scene loads
// again. All live for the session and start fresh with every game.
#include <optional>
#include <string>
#include <vector>

struct ArenaState {
    enum class LastAction : int { none = 0, wonRace = 1, lostRace = 2, wonBattle = 3, lostBattle = 4 };

    // The current race or battle was started from the arena.
    static inline bool inArena = false;
    // How the last arena fight ended, read when the arena scene loads again.
    static inline LastAction lastAction = LastAction::none;
    // The points offered by the opponent last challenged: sent with the result, added on a win.
    static inline int currentPointsPrize = 0;
    // The player's own id and every opponent challenged since; made by the first good upload.
    static inline std::optional<std::vector<std::string>> recentEncounters;

    static void Reset() {
        inArena = false;
        lastAction = LastAction::none;
        currentPointsPrize = 0;
        recentEncounters.reset();
    }
};
