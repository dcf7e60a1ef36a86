#pragma once
// The overworld scene's story controller, on the main camera's object. Its statics are how other
// scenes talk to the overworld; they live for the whole run and are not saved.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "story/NPC.h"

class Overworld : public eng::Behaviour {
    ENG_BEHAVIOUR(Overworld)
  public:
    // What the "Prize" scene pays out next. A speaking NPC puts a copy of its list here; the race
    // results and the battle append their quest-item prize.
    static inline std::vector<NPC::Prize> currentPrizes;
    static inline bool justWon = false;
    static inline int lossesInARow = 0;
    static inline bool justWonGrandTournament = false;
    static inline bool justSawCredits = false;
};
