#pragma once
// A plain lunge for every weapon, for a build whose "BattleAnimations" folder is empty, so a battle
// can still be fought to its end.
#include "competitions/BattleAnimation.h"

const BattleAnimation& FallbackBattleAnimation();
