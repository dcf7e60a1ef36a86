#pragma once
// Internal to the physics sample: how its bodies, props and ground look.
#include "engine/core/Engine.h"

namespace eng::physics_detail {

// Dresses a dropped body of the sample's kind 0..7 (box, rounded box, circle, tall and wide
// capsules, L block, wedge, stick).
void DressBody(Object& body, int kind);
// The camera, sky, terrain drawing and the looks of the fixed props.
void DressSample(Engine& engine);

}  // namespace eng::physics_detail
