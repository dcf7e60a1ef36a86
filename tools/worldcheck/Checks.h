#pragma once

#include "World.h"

namespace worldcheck {

void CheckZones(const World& world, Problems& problems);
void CheckCharacters(const World& world, Problems& problems);
void CheckContent(const World& world, Problems& problems);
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
