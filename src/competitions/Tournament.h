#pragma once
// The tournaments. For now only what other scenes read and change of them.
class Tournament {
  public:
    static inline int currentRound = 0;
    static inline bool inTournament = false;
    // The champion's race is under way (it ends when two ducks are over the line).
    static inline bool facingChampion = false;
    // The venue: 2 is the grand tournament.
    static inline int tournamentId = 0;
};
