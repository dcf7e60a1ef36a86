#pragma once
// The battle scene's controller. The starting scene writes the opponent's fields below, then loads
// "Battle"; the battle reads them once when it starts.
#include <string>

#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"

class Battle {
  public:
    enum class State : int {
        idle = 0,
        playerAttacking = 1,
        enemyAttacking = 2,
        specialShowing = 3,
        usingItem = 4
    };
    enum class ArenaType : int {
        grasslands = 0,
        grasslandsRiver = 1,
        cave = 2,
        forest = 3,
        lagoon = 4,
        city = 5,
        mountain = 6,
        clouds = 7,
        tournament = 8,
        grandTournament = 9
    };

    // The NPC fought (its npcProgress index takes the result); 143 is the tutorial battle.
    static inline int enemyNPCID = -1;
    static inline VavoAppearance enemyAppearence;
    static inline VavoStats enemyStats;
    static inline std::string enemyName;
    static inline ArenaType arenaType = ArenaType::grasslands;

    // The grand final's extra battles: one is running; the first one was won.
    static inline bool inMotherFight = false;
    static inline bool beatenMother = false;
};
