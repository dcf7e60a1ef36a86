#pragma once
// The tournaments. For now only what other scenes read and change of them.
class Tournament {
  public:
    static inline int currentRound = 0;
    static inline bool inTournament = false;
    // The venue (2 is the grand tournament) and whether this fight is against its champion.
    static inline int tournamentId = 0;
    static inline bool facingChampion = false;
};
