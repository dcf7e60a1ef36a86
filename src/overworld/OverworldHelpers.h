#pragma once
// Small behaviours of the "Overworld" scene: the depth order that lets the duck walk behind trees
// and houses, the Nest's garden gate, and a prop of the zone contents.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

namespace eng {
class SpriteRenderer;
}

namespace overworld {
// Rows further down the screen draw in front: each half-unit row is this many orders apart.
inline constexpr int kOrdersPerRow = 100;
inline int RowOrder(float y) {
    return -static_cast<int>(std::lround(y * 2)) * kOrdersPerRow;
}
}  // namespace overworld

// Keeps the duck's layers in front of what stands behind it and behind what stands in front.
class DepthByRow : public eng::Behaviour {
    ENG_BEHAVIOUR(DepthByRow)
  public:
    void Start() override;
    void LateUpdate() override;

  private:
    // Handles: a part of the duck may go while the duck stays (the tutorial's bindle).
    std::vector<std::pair<eng::Ref<eng::SpriteRenderer>, int>> base_;
};

// The Nest's garden gate: walking onto it closes the iris and wakes the duck on Egg Island.
class NestGardenGate : public eng::Behaviour {
    ENG_BEHAVIOUR(NestGardenGate)
  public:
    eng::Vec2 gate{18, -17};
    eng::Vec2 landing{0, -3};

    void Update() override;
};

// A piece of scenery in a zone's contents: draws its sprite at a fixed depth once it wakes (the
// zone templates set only these three fields).
class ZoneProp : public eng::Behaviour {
    ENG_BEHAVIOUR(ZoneProp)
  public:
    std::string sprite;
    int sortingOrder = 0;
    bool flipX = false;

    void Awake() override;
};
