#pragma once
// What a tournament hands its races, battles and results, and what the pause menu reads of it: the
// round, the field and the league points. They live for the session and start fresh with every
// game.
#include <array>
#include <vector>

#include "competitions/RaceState.h"

struct TournamentState {
    static inline int currentRound = 0;
    static inline bool inTournament = false;
    // The champion's race is under way (it ends when two ducks are over the line).
    static inline bool facingChampion = false;
    // The rivals of the current tournament race, in start order.
    static inline std::vector<RaceDataNPC> raceNPCs;
    // League points by racer number: 0 the player, 1 to 4 the rivals.
    static inline std::array<int, 5> currentPoints{};
    // The venue: 2 is the grand tournament.
    static inline int tournamentId = 0;

    static void Reset() {
        currentRound = 0;
        inTournament = facingChampion = false;
        raceNPCs.clear();
        currentPoints = {};
        tournamentId = 0;
    }
};
