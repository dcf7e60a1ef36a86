#pragma once
// A plain RGBA picture for the bake, row 0 at the bottom like the engine's textures, with the
// blending, reading and writing the bake needs.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace mapbake {

struct Image {
    int width = 0, height = 0;
    std::vector<eng::Color32> pixels;

    Image() = default;
    Image(int w, int h, eng::Color32 fill = {0, 0, 0, 0})
        : width(w), height(h), pixels(size_t(w) * h, fill) {}
    eng::Color32& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const eng::Color32& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Straight-alpha "over" of `c` onto the pixel.
    void Blend(int x, int y, eng::Color32 c);
};

// An SVG or PNG under the assets folder, SVG rasterised at `scale` times its own size.
bool Load(const std::string& path, float scale, Image& out, std::string& error);
bool SavePng(const Image& image, const std::string& path);

eng::Color32 Mix(eng::Color32 a, eng::Color32 b, float t);
// Straight-alpha "over": `c` laid onto `d`.
eng::Color32 Over(eng::Color32 d, eng::Color32 c);

}  // namespace mapbake
