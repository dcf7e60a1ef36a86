#pragma once
// Traces a shape's zero edge into closed outlines (marching squares) and thins the points.
#include <vector>

#include "Geometry.h"

namespace art {

using Loop = std::vector<Vec2>;

// `step` is the grid spacing in rig units; `tolerance` how far a thinned outline may stray.
std::vector<Loop> TraceOutlines(const Shape& shape, double step, double tolerance);

}  // namespace art
