#pragma once
// The four ways through the game the world plan replays (left or right at the bridges, swimming or
// flying first in High Meadow), each as a ladder of rungs. A rung is what a player does between two
// saves: it starts from the saved duck in a fresh run, plays, quits, and the saved profile must then
// stand where the rung says. A later stretch of the world is one more row here.
#include <functional>
#include <string>
#include <vector>

#include "profile/SaveData.h"

namespace walkthrough {

class WalkPlayer;

struct Variant {
    std::string name;
    bool left = false;
    bool flyFirst = false;
};

struct Rung {
    std::string name;
    // The map's zones the rung walks through ("container:<name>" layers of the overworld map): a
    // rung whose zones are not on the map yet is where the world ends for now.
    std::vector<std::string> zones;
    std::function<bool(WalkPlayer&, const Variant&)> play;
    int objective = 0;  // the saved profile's objective after the rung
    // What the profile must hold, returning what is wrong or "": the live one at the rung's end,
    // in its own run, and the one read back from the save after that run has quit.
    using Check = std::function<std::string(const SaveData::SaveProfile&, const Variant&)>;
    Check live, saved;
    // Why the rung cannot be played in the game as it stands (the walk stops before it), or "".
    std::string gap;
};

const std::vector<Variant>& Variants();
const std::vector<Rung>& Rungs();

}  // namespace walkthrough
