#pragma once
#include <string>
#include <vector>

#include "Duck.h"

namespace preview {

struct Cell {
    Look look;
    DuckView view;
};

struct Sheet {
    std::vector<Cell> cells;
    int columns = 8;
};

// Named sheets: "random" (looks in four facings and both modes), "hair", "eyes", "hats",
// "costumes", "colours", "faces", "frames". False for an unknown name.
bool MakeSheet(const std::string& kind, const Manifest& m, unsigned seed, Sheet& out, int firstId = 1,
               int lastId = 33);

// `zoom` above 1 frames the head instead of the whole duck.
Image RenderSheet(const Sheet& sheet, const Manifest& m, SpriteCache& cache, int cellPixels, double zoom = 1);

}  // namespace preview
