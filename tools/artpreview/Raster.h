#pragma once
// A small software compositor: SVG sprites rasterised by SDL_image at the size they are drawn,
// tinted by multiplication and placed with a pivot, rotation and mirroring.
#include <map>
#include <string>
#include <vector>

#include "Manifest.h"

namespace preview {

struct Image {
    int width = 0, height = 0;
    std::vector<float> px;  // premultiplied RGBA
    Image() = default;
    Image(int w, int h) : width(w), height(h), px(size_t(w) * h * 4, 0.0f) {}
    float* At(int x, int y) { return &px[(size_t(y) * width + x) * 4]; }
    const float* At(int x, int y) const { return &px[(size_t(y) * width + x) * 4]; }
    void Fill(Colour c);
    void FillRect(int x, int y, int w, int h, Colour c);
    void FillEllipse(double cx, double cy, double rx, double ry, Colour c);
    bool SavePng(const std::string& path) const;
};

// Where a sprite goes: its part's origin in the image (pixels), pixels per world unit, the part's
// rotation in degrees and whether the rig is mirrored.
struct Placement {
    double x = 0, y = 0;
    double pixelsPerUnit = 100;
    double rotation = 0;
    bool mirrored = false;
};

class SpriteCache {
  public:
    explicit SpriteCache(std::string assetRoot) : root_(std::move(assetRoot)) {}
    // The sprite rasterised at `scale` times its own size; null when it cannot be loaded.
    const Image* Get(const std::string& file, int nativeWidth, double scale);
    void Draw(Image& target, const SpriteRef& sprite, const Placement& where, Colour tint);

  private:
    std::string root_;
    std::map<std::pair<std::string, int>, Image> images_;
};

// Rasterises one SVG at `width` pixels wide (0: its own size); false when it cannot be read.
bool RasteriseSvg(const std::string& path, int width, Image& out);

}  // namespace preview
