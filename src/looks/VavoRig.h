#pragma once
// Builds a duck rig from the art set's template: a root carrying `VavoGraphics`, a "Graphics" child
// carrying the animation controller and `VavoAnimation`, and the seventeen parts under it.
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "looks/VavoGraphics.h"

namespace vavo {
inline constexpr const char* kControllerPath = "Animations/Vavo/Vavo.controller.json";

struct RigOptions {
    bool isPlayer = true;
    VavoGraphics::Direction direction = VavoGraphics::Direction::south;
    VavoGraphics::Mode mode = VavoGraphics::Mode::normal;
    bool withController = true;
    int sortingOrderOffset = 0;  // added to every layer, to stack ducks that overlap
};

// A random look for show ducks: any hair, eyes and body colour of the random range, and a hat and a
// costume from the catalogue with the given chances.
VavoAppearance RandomDressedLook(eng::Random& random, float hatChance, float costumeChance);

// The rig's root, drawn once in full (pose, mirroring, look).
VavoGraphics* CreateRig(eng::Engine& engine, eng::Object* parent, const RigOptions& options = {});
}  // namespace vavo
