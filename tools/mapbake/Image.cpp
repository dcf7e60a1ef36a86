/*
 * Does the pixel work of the bake: compositing and mixing colours, loading an image through the
 * engine, and writing one as a PNG. Blend relies on Over, and both Over and Mix round through
 * Channel. Images keep row 0 at the bottom throughout, and SavePng turns them over on the way out.
 */
#include "Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/detail/ImageFile.h"

namespace mapbake {

namespace {
uint8_t Channel(float v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

eng::Color32 Over(eng::Color32 d, eng::Color32 c) {
    // Also guards the division below: with both alphas zero, oa would be 0.
    if (c.a == 0) return d;
    const float sa = c.a / 255.0f, da = d.a / 255.0f;
    const float oa = sa + da * (1 - sa);
    auto mix = [&](uint8_t s, uint8_t t) { return Channel((s * sa + t * da * (1 - sa)) / oa); };
    return {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), Channel(oa * 255)};
}

void Image::Blend(int x, int y, eng::Color32 c) {
    if (Inside(x, y)) At(x, y) = Over(At(x, y), c);
}

eng::Color32 Mix(eng::Color32 a, eng::Color32 b, float t) {
    // The difference is an int and may be negative: 200 towards 100 at t = 0.25 gives 175.
    auto m = [t](uint8_t x, uint8_t y) { return Channel(x + (y - x) * t); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

bool Load(const std::string& path, float scale, Image& out, std::string& error) {
    eng::detail::LoadedImage image;
    // On failure out stays as it was.
    if (!eng::detail::LoadImageFile(path, scale, image, error)) return false;
    out.width = image.width;
    out.height = image.height;
    out.pixels = std::move(image.pixels);
    return true;
}

bool SavePng(const Image& image, const std::string& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // PNG rows run from the top.
    for (int y = 0; y < image.height; ++y) {
        // With height 50, image row 0 lands in surface row 49. The step is pitch, as SDL may pad
        // its rows.
        auto* row = static_cast<uint8_t*>(surface->pixels) + size_t(image.height - 1 - y) * surface->pitch;
        for (int x = 0; x < image.width; ++x) {
            const eng::Color32 c = image.At(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace mapbake
