#pragma once
// One story objective as data: the banner text shown when the story reaches it, with a variant for
// the left route or for a first flying training. Every objective lies in the folder "Objectives".
#include <string>

#include "engine/data/Asset.h"

class Objective : public eng::Asset {
    ENG_ASSET(Objective)
  public:
    int id = 0;  // compared with the profile's currentObjectiveID
    std::string objective;
    std::string alternateObjective;
    bool differentIfWentLeft = false;
    bool differentIfFlyFirst = false;
    ENG_RECORD_EXTENDS(eng::Asset, id, objective, alternateObjective, differentIfWentLeft,
                       differentIfFlyFirst)

    // The text for the live profile's route and first training.
    std::string GetObjective() const;
};
