#pragma once
// What other scenes hand the overworld and read back from it: the prizes the "Prize" scene pays
// out next, the last challenge's outcome, the losing streak and the story's big moments. They live
// for the session and start fresh with every game.
#include <vector>

#include "profile/NPCPrize.h"

struct OverworldState {
    // What the "Prize" scene pays out next. A speaking NPC puts a copy of its list here; the race
    // results and the battle append their quest-item prize.
    static inline std::vector<NPCPrize> currentPrizes;
    static inline bool justWon = false;
    static inline int lossesInARow = 0;
    static inline bool justWonGrandTournament = false;
    static inline bool justSawCredits = false;

    static void Reset() {
        currentPrizes.clear();
        justWon = justWonGrandTournament = justSawCredits = false;
        lossesInARow = 0;
    }
};
