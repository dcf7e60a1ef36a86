#include "competitions/RaceData.h"

ENG_ASSET_KIND(RaceData, eng::Asset, "RaceData")
