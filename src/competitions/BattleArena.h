#pragma once
// One battle arena as the online arena offers it, in the folder "BattleArenas": its name, the
// pictures of its card and the arena the battle scene then shows.
#include <string>

#include "competitions/Battle.h"
#include "engine/data/Asset.h"

class BattleArena : public eng::Asset {
    ENG_ASSET(BattleArena)
  public:
    std::string name;
    std::string platform;  // sprite names
    std::string background;
    Battle::ArenaType arenaType = Battle::ArenaType::grasslands;
    ENG_RECORD_EXTENDS(eng::Asset, name, platform, background, arenaType)
};
