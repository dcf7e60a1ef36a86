#pragma once
// The live profile every part of the game reads and changes in place.
#include "profile/SaveProfile.h"

struct SaveData {
    static inline SaveProfile currentSaveProfile{};
};
