/*
 * Registers the arena asset kind under the name "BattleArena".
 */
#include "competitions/BattleArena.h"

ENG_ASSET_KIND(BattleArena, eng::Asset, "BattleArena")
