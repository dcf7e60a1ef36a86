#pragma once
// What the online arena hands the race and battle it starts, and reads back when its scene loads
// again. Both live for the session and start fresh with every game.
struct ArenaState {
    enum class LastAction : int { none = 0, wonRace = 1, lostRace = 2, wonBattle = 3, lostBattle = 4 };

    // The current race or battle was started from the arena.
    static inline bool inArena = false;
    // How the last arena fight ended, read when the arena scene loads again.
    static inline LastAction lastAction = LastAction::none;

    static void Reset() {
        inArena = false;
        lastAction = LastAction::none;
    }
};
