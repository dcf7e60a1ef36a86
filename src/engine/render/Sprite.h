#pragma once
// Sprites: a rectangle of a texture with a pivot and a pixels-per-unit scale, loaded by name from
// assets/Sprites/. SVG art is rasterised at the raster scale chosen for the display, when its pixels
// are first needed or, drawing ahead, at load on the raster workers; PNG is taken as it is. An optional JSON
// file beside the image sets the pivot, pixels per unit, the slicing border and, for sheets, the named
// sprites it holds:
//   {"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [l, b, r, t],
//    "sprites": [{"name": "Gold", "rect": [x, y, w, h], "pivot": [0.5, 0.5]}]}
// Sheet rectangles are in image units from the image's top-left corner.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/render/Texture.h"

namespace eng {

class Sprite {
  public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          Vec4 border = {}, std::string name = {});
    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);

    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;               // in texels, origin at the texture's lower left
    Vec2 pivot{0.5f, 0.5f};  // 0..1 across the rectangle
    float pixelsPerUnit = 100;
    Vec4 border;  // slicing border in texels: left, bottom, right, top

    // Size in world units at scale 1.
    Vec2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // The sprite's rectangle in its own units, the pivot at the origin.
    Rect LocalRect() const;
};

class Sprites {
  public:
    // "Samples/Duck" finds assets/Sprites/Samples/Duck.svg or .png; "Ui/Coins:Gold" names a sprite of a
    // sheet. A missing or broken file logs and gives the missing-sprite marker.
    static std::shared_ptr<Sprite> Load(std::string_view name);
    // Every sprite of a sheet in file order (the whole image when it defines none).
    static std::vector<std::shared_ptr<Sprite>> LoadSheet(std::string_view name);
    // A texture by path under assets/ (extension optional), for materials and pixel reads.
    static std::shared_ptr<Texture> LoadTexture(std::string_view path, bool readable = false);
    // The magenta marker used in place of anything that failed to load.
    static std::shared_ptr<Sprite> Missing();

    // SVG art is rasterised at its own size times this (1 for 1080-line screens).
    static void SetRasterScale(float scale);
    static float RasterScale();
    // With a renderer that draws, SVG art starts rasterising off the game thread as it loads; without
    // (headless) it is rasterised only if something reads its pixels.
    static void SetRasteriseAhead(bool ahead);

    static void Unload(std::string_view name);
    // Drops cached images that nothing else holds.
    static void UnloadUnused();
    static void ClearCache();
    static size_t CachedCount();
};

}  // namespace eng
