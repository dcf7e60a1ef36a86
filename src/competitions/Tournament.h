#pragma once
// The tournaments. For now only what other scenes read and change of them.
#include <array>

class Tournament {
  public:
    static inline int currentRound = 0;
    static inline bool inTournament = false;
    // The next race or battle is against the venue's champion.
    static inline bool facingChampion = false;
    // League points by racer number: 0 the player, 1 to 4 the rivals.
    static inline std::array<int, 5> currentPoints{};
};
