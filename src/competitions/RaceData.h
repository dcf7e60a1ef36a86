#pragma once
// One race course, in the folder "Races": its terrain, checkpoints, finish, props and rivals.
#include "engine/data/Asset.h"
#include "engine/data/Record.h"

class RaceData : public eng::Asset {
    ENG_ASSET(RaceData)
  public:
    int id = 0;
    ENG_RECORD_EXTENDS(eng::Asset, id)
};
