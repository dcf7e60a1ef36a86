#pragma once
// The online arena: its record of one duck (the player's own entry lives in the profile) and the
// state other scenes read (see ArenaState).
#include <string>

#include "competitions/ArenaState.h"
#include "profile/ArenaVavoInfo.h"

class Arena : public ArenaState {
  public:
    using VavoInfo = ArenaVavoInfo;

    // The typed name goes into the profile and the player's arena entry, and is saved at once.
    static void SetName(const std::string& name);
};
