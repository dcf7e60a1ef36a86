#pragma once
#include <string>
#include <vector>

namespace art {

struct BodyColour {
    std::string name;
    std::string hex;
    std::string highlightHex;  // empty: the highlight is the colour itself
};

// The feather palette; random looks draw entries 0..44, the designer offers them all.
const std::vector<BodyColour>& BodyColours();

}  // namespace art
