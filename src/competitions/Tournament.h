#pragma once
// The tournaments. For now only what other scenes read and change of them.
#include <array>
#include <vector>

#include "competitions/Race.h"

class Tournament {
  public:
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
};
