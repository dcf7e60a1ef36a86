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

// Hats by group, each drawing ids in its range.
WearArt HatsA(int id, const HeadFrame& h);  // 1..11
WearArt HatsB(int id, const HeadFrame& h);  // 12..22
WearArt HatsC(int id, const HeadFrame& h);  // 23..33

}  // namespace art
