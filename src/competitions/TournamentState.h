#pragma once
// What a tournament hands its races, battles and results, and what the pause menu reads of it: the
// venue, the round, the field and the league points. They live for the session and start fresh
// with every game.
#include <array>
#include <vector>

#include "competitions/RaceState.h"

struct TournamentState {
    static inline int currentRound = 0;
    // A race or battle was started from the hub.
    static inline bool inTournament = false;
    // The champion round was started (its race ends when two ducks are over the line).
    static inline bool facingChampion = false;
    // The open standings are the battle tournament's (else the race league's).
    static inline bool battle = false;
    // The player came first in the race league; the hub marks it won on return.
    static inline bool justWonRaceTournament = false;
    // The rivals of the current tournament race, in start order.
    static inline std::vector<RaceDataNPC> raceNPCs;
    // League points by racer number: 0 the player, 1 to 4 the rivals.
    static inline std::array<int, 5> currentPoints{};
    // The venue: 0 Egg Island, 1 the City, 2 the grand tournament.
    static inline int tournamentId = 0;

    static void Reset() {
        currentRound = 0;
        inTournament = facingChampion = battle = justWonRaceTournament = false;
        raceNPCs.clear();
        currentPoints = {};
        tournamentId = 0;
    }
};
