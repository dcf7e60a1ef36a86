/*
 * Registers the two race asset classes under their kind names.
 */
#include "competitions/RaceData.h"

ENG_ASSET_KIND(RaceData, eng::Asset, "RaceData")
ENG_ASSET_KIND(RaceArea, eng::Asset, "RaceArea")
