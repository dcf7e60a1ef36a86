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

// The NPC stands on this route in one of the zones, or (viaDoors) in a room whose door is in one.
bool PlacedIn(const World& world, const Json& npc, const std::string& route, const std::set<int>& zones,
              bool viaDoors);

// At the end of a walk: every listed quest, competitor and totem pole must still be within reach.
void CheckCompletion(const World& world, const WalkState& state, const std::string& walk, Problems& problems);

}  // namespace worldcheck
