#pragma once
#include <string>

#include "Wear.h"

namespace art {

inline constexpr int kHatCount = 33;

struct HatInfo {
    std::string name;
    std::string palette;
    double scale = 1.15;  // hats are drawn to the head and worn a little oversized
};

// A worn hat for a facing, in the rig frame; the same drawing serves both modes because the head
// has the same crown in the side-on and top-down sets. Ids 1..33.
WearArt HatArt(int id, const View& view);
const HatInfo& HatInfoFor(int id);

// Hats by group, each drawing the ids from its number to the next group's.
WearArt HatsFrom01(int id, const HeadFrame& h);
WearArt HatsFrom07(int id, const HeadFrame& h);
WearArt HatsFrom12(int id, const HeadFrame& h);
WearArt HatsFrom18(int id, const HeadFrame& h);
WearArt HatsFrom23(int id, const HeadFrame& h);
WearArt HatsFrom29(int id, const HeadFrame& h);

}  // namespace art
