#pragma once
// What other scenes hand the race: the rival a speaking NPC or the arena chose (its looks, skills
// and area). The starting scene writes these, then loads "Race"; the overworld reads whom the last
// challenge was against. They live for the session and start fresh with every game.
#include "engine/data/Record.h"
#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"

struct RaceState {
    enum class AreaType : int {
        grasslands = 0,
        forest = 1,
        lagoon = 2,
        city = 3,
        mountain = 4,
        clouds = 5,
        cave = 6,
        final = 7
    };

    // The NPC raced: an index into the profile's npcProgress; never set back.
    static inline int mainNPCID = -1;
    static inline VavoAppearance mainNPCAppearance;
    static inline VavoStats mainNPCStats;
    static inline AreaType areaType = AreaType::grasslands;

    static void Reset() {
        mainNPCID = -1;
        mainNPCAppearance = {};
        mainNPCStats = {};
        areaType = AreaType::grasslands;
    }
};

// A race course's rival entry; tournaments hand their field to the race in these.
struct RaceDataNPC {
    bool mainNPC = false;
    bool makeSimilartoMainNPC = false;
    VavoStats stats;
    VavoAppearance appearance;
    ENG_RECORD(mainNPC, makeSimilartoMainNPC, stats, appearance)
};
