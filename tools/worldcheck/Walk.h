#pragma once

#include "World.h"

#include <map>
#include <set>
#include <string>

namespace worldcheck {

// Where one playthrough stands: what the game's story rules read.
struct WalkState {
    std::string route;  // "left" or "right"
    bool flyFirst = false;
    int zone = 0;
    int objective = 0;
    std::map<std::string, int> skills;
    std::multiset<std::string> items;  // "weapon:11", "questItem:21", ...
    std::set<int> tournaments;
    std::set<std::string> puzzles;
    std::set<std::string> flags;
    std::set<int> questsDone;
    std::map<int, int> npcProgress;

    bool Holds(const Json& condition) const;
};

// Zones reachable from the state's zone, opening gates whose keys lie within reach.
std::set<int> Reachable(const World& world, const WalkState& state);

}  // namespace worldcheck
