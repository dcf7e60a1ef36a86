#pragma once
// Reads PNG and SVG files into pixels through SDL_image (row 0 at the bottom).
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace eng::detail {

struct LoadedImage {
    int width = 0, height = 0;                // texels
    int requestWidth = 0, requestHeight = 0;  // the size an SVG is asked to draw at
    float sourceWidth = 0, sourceHeight = 0;  // the file's own units (SVG user units, PNG pixels)
    std::vector<Color32> pixels;
};

// SVG files are rasterised at their own size times `svgScale`. Returns false with `error` set.
bool LoadImageFile(const std::string& path, float svgScale, LoadedImage& out, std::string& error);
// An SVG file's sizes at `svgScale` without drawing it (`out` gets no pixels) and its text.
bool ReadSvgSize(const std::string& path, float svgScale, LoadedImage& out, std::string& text,
                 std::string& error);
// Draws SVG text asked at the request size into exactly width x height texels (the sizes
// ReadSvgSize gives); false with `error` set. Safe on any thread.
bool RasteriseSvg(const std::string& text, int requestWidth, int requestHeight, int width, int height,
                  std::vector<Color32>& pixels, std::string& error);

}  // namespace eng::detail
