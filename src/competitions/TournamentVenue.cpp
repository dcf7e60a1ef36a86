/*
 * Registers the two tournament asset types under their own names.
 */
#include "competitions/TournamentVenue.h"

ENG_ASSET_KIND(TournamentVenue, eng::Asset, "TournamentVenue")
ENG_ASSET_KIND(TournamentText, eng::Asset, "TournamentText")
