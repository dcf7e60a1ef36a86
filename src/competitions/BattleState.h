#pragma once
// What other scenes hand the battle: the opponent a speaking NPC or the arena chose (its id, looks,
// skills, name and arena), and the grand final's mother fight. The starting scene writes these,
// then loads "Battle". They live for the session and start fresh with every game.
#include <string>

#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"

struct BattleState {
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

    static void Reset() {
        enemyNPCID = -1;
        enemyAppearence = {};
        enemyStats = {};
        enemyName.clear();
        arenaType = ArenaType::grasslands;
        inMotherFight = beatenMother = false;
    }
};
