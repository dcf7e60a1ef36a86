#pragma once

#include "World.h"

namespace worldcheck {

void CheckZones(const World& world, Problems& problems);
void CheckNpcs(const World& world, Problems& problems);
void CheckQuestsAndObjectives(const World& world, Problems& problems);
// The prize record NPCs, quests and chests share.
void CheckPrize(const World& world, const Json& prize, const std::string& table, const std::string& where,
                Problems& problems);
bool ItemExists(const World& world, const std::string& type, int id);
// A map marker or place must lie inside the world rectangle, or the map cannot show it.
void CheckPoint(const World& world, const Json& point, const std::string& table, const std::string& what,
                Problems& problems);
void CheckItemsAndVenues(const World& world, Problems& problems);
void CheckPlacesAndPickups(const World& world, Problems& problems);
void CheckPinned(const World& world, Problems& problems);
void CheckWalks(const World& world, Problems& problems);

// Shared small rules.
bool IsSkill(const std::string& name);
bool IsRaceArea(const std::string& name);
bool IsBattleArena(const std::string& name);
bool IsCompetitorKind(const std::string& kind);
// "Strength Beginner" -> "strength"; empty when the name is not a beginner or pro training.
std::string TrainingSkill(const std::string& training);
// Zone of a world point, -1 when no zone holds it (first zone in id order wins, as the game's zone watch
// does).
int ZoneAt(const World& world, double x, double y);
bool InsideWorld(const World& world, double x, double y);

}  // namespace worldcheck
