#pragma once
// Generated ducks for a local arena: looks, names and skills drawn from a seeded generator, their
// total levels spread evenly from beginners up to strong ducks so every player finds opponents.
#include <cstdint>

#include "Store.h"

namespace arenaserver {

inline constexpr int kSeedTopLevel = 1600;  // total level of the strongest generated duck

void SeedDucks(Store& store, int count, uint32_t randomSeed);

}  // namespace arenaserver
