#pragma once
// The pieces the swimming scenes are built from: the bay (water, seabed, rocks, buoys, kelp,
// background layers), the swimming ducks and the on-screen labels.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vec.h"
#include "profile/VavoAppearance.h"

class SwimmingBeginnerVavo4;
class PhysicalWater;
namespace eng {
class Image;
}

namespace swimming {
inline constexpr const char* kArt = "Trainings/Swimming/";
inline constexpr int kSwimmerLayer = 9;  // the ducks: they pass through one another
inline constexpr float kSeabedY = -26;
inline constexpr float kSection = 50;  // the bay repeats every 50 units

eng::Object* SpriteObject(eng::Engine& e, const char* name, eng::Object* parent, const char* sprite,
                          eng::Vec3 at, int order);

struct Bay {
    eng::Object* follow = nullptr;  // moved in steps of 50 under the duck
    PhysicalWater* water = nullptr;
    eng::Object* buoyContainer = nullptr;
    std::vector<eng::Object*> buoys;
    eng::Object* midgroundClose = nullptr;
    eng::Object* midgroundFar = nullptr;
};
// The water, three copies of the stage's bay section (seabed, rocks, corals, buoys) under an object
// that follows the duck, the kelp, and the two background layers.
Bay BuildBay(eng::Engine& e, int stage);

// A duck that swims by the rules of the beginner training; its rig turns to its heading.
SwimmingBeginnerVavo4* BuildSwimmer(eng::Engine& e, const char* name, bool isPlayer, eng::Vec3 at,
                                    float heading, const VavoAppearance* look);

// The speed dial, the trick box and the timer on the training's canvas; gives the dial's image.
eng::Image* BuildHud(eng::Engine& e, eng::Object* canvas, SwimmingBeginnerVavo4& player);
}  // namespace swimming
