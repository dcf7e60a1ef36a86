#pragma once
// The tournaments. For now only what other scenes read and change of them.
class Tournament {
  public:
    static inline int currentRound = 0;
    static inline bool inTournament = false;
};
