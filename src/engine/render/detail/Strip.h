#pragma once
// A strip of quads along a polyline, mitred at the joins.
#include <functional>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng::detail {

// `along(i)` gives point i's place 0..1 along the strip, for its width and colour.
void BuildStrip(DrawList& list, const std::vector<Vec2>& points, bool loop,
                const std::function<float(size_t)>& along, float startWidth, float endWidth,
                const Gradient& gradient);

}  // namespace eng::detail
