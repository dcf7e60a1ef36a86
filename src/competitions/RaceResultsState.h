#pragma once
// What the race results and the battle tell the overworld of the last challenge. It lives for the
// session and starts fresh with every game.
struct RaceResultsState {
    // Cleared at each race set-up, set by the results and by battles.
    static inline bool playerWonLastRace = false;

    static void Reset() { playerWonLastRace = false; }
};
