#pragma once
// The race scene's controller. The starting scene writes the opponent's fields below, then loads
// "Race"; the race reads them once when it starts.
#include <string>
#include <vector>

#include "engine/data/AssetStore.h"
#include "engine/data/Record.h"
#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"

class RaceData;

class Race {
  public:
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

    // One duck over the line, kept by value so the results never point into the unloaded race.
    struct Finisher {
        int id = -1;  // the NPC id of a rival, -1 for the player
        bool isPlayer = false;
        std::string name;
        VavoAppearance appearance;
        ENG_RECORD(id, isPlayer, name, appearance)
    };

    // The NPC raced: an index into the profile's npcProgress; never set back.
    static inline int mainNPCID = -1;
    static inline VavoAppearance mainNPCAppearance;
    static inline VavoStats mainNPCStats;
    static inline AreaType areaType = AreaType::grasslands;
    static inline eng::AssetPtr<RaceData> raceToLoad;

    // The order in which the ducks crossed the line in the last race.
    static inline std::vector<Finisher> finishers;
};
