#pragma once
// The tournaments. For now only what other scenes read and change of them (see TournamentState).
#include "competitions/TournamentState.h"

class Tournament : public TournamentState {};
