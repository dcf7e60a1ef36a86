#pragma once
// A few threads that make texture pixels (rasterising SVG art) while the game thread builds the
// scene; the first draw of a texture waits only for what is still being made.
#include <functional>
#include <future>
#include <vector>

#include "engine/math/Color.h"

namespace eng::detail {

class RasterWorkers {
  public:
    // Starts `make` on a worker; its pixels come through the future.
    static std::future<std::vector<Color32>> Run(std::function<std::vector<Color32>()> make);
};

}  // namespace eng::detail
