/*
 * Registers the map's data class as the asset kind MapContent.
 */
#include "overworld/map/MapContent.h"

ENG_ASSET_KIND(MapContent, eng::Asset, "MapContent")
