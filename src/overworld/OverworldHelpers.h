#pragma once
// Small behaviours of the "Overworld" scene: the follow camera that holds the Nest's fixed band,
// the depth order that lets the duck walk behind trees and houses, and the Nest's garden gate.
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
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

// Follows the duck outdoors; in the Nest below the map it holds the tutorial's band.
class OverworldCameraFollow : public eng::Behaviour {
    ENG_BEHAVIOUR(OverworldCameraFollow)
  public:
    eng::Object* target = nullptr;
    float smoothTime = 0.15f;
    eng::Vec2 nestXRange{-20, 19.5f};      // view edges kept inside while in the Nest
    eng::Vec2 nestHeight{-17.5f, -16.8f};  // camera height at 4:3 and at 16:9
    float roomBelowY = -5;

    void LateUpdate() override;
    eng::Vec3 Goal() const;
};

// Keeps the duck's layers in front of what stands behind it and behind what stands in front.
class DepthByRow : public eng::Behaviour {
    ENG_BEHAVIOUR(DepthByRow)
  public:
    void Start() override;
    void LateUpdate() override;

  private:
    std::vector<std::pair<eng::SpriteRenderer*, int>> base_;
};

// The Nest's garden gate: walking onto it closes the iris and wakes the duck on Egg Island.
class NestGardenGate : public eng::Behaviour {
    ENG_BEHAVIOUR(NestGardenGate)
  public:
    eng::Vec2 gate{18, -17};
    eng::Vec2 landing{0, -3};

    void Update() override;
};
