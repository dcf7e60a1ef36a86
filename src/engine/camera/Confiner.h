#pragma once
// Internal to the camera area: keeping a view rectangle inside an outline.
#include <vector>

#include "engine/math/Vec.h"

namespace eng::camera_detail {

bool InsidePolygon(const std::vector<Vec2>& polygon, Vec2 p);
Vec2 ClosestOnOutline(const std::vector<Vec2>& polygon, Vec2 p);
// Moves `centre` as little as it can so a view of half-size `half` lies inside `polygon`. A view wider
// or taller than the outline is centred on the outline's bounds on that axis. Exact for boxes and
// convex outlines; in a concave one, a notch may still poke between the view's corners and edge middles.
Vec2 Confine(const std::vector<Vec2>& polygon, Vec2 centre, Vec2 half);

}  // namespace eng::camera_detail
