/*
 * Composites sprites in floating point on images whose colour is premultiplied by alpha.
 * SpriteCache::Draw takes a raster of roughly the drawn size from Get, walks the target pixels the
 * sprite may cover, maps them back into the raster, and samples, tints and blends them with Over.
 * Colours become premultiplied in RasteriseSvg, in the fills and in Draw's tint, and are divided
 * by alpha again in SavePng, so the steps between must keep that form.
 */
#include "Raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNativePixelsPerUnit = 100.0;

// Source-over for premultiplied colour: half-transparent white (0.5 in all four channels) over
// opaque black gives 0.5 grey with alpha 0.5 + 1 * 0.5 = 1.
void Over(float* d, const float* s) {
    const float k = 1.0f - s[3];
    for (int i = 0; i < 4; ++i) d[i] = s[i] + d[i] * k;
}

void Sample(const Image& img, double x, double y, float* out) {
    // Floor, not a plain cast, keeps the fractions within 0 to 1 left of the origin: -0.5 gives
    // column -1 and fraction 0.5.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    out[0] = out[1] = out[2] = out[3] = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const int xi = x0 + i, yj = y0 + j;
            if (xi < 0 || yj < 0 || xi >= img.width || yj >= img.height) continue;
            const double w = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
            const float* p = img.At(xi, yj);
            for (int k = 0; k < 4; ++k) out[k] += float(p[k] * w);
        }
}

}  // namespace

void Image::Fill(Colour c) {
    // This blends instead of overwriting, so a translucent colour keeps part of what was there.
    FillRect(0, 0, width, height, c);
}

void Image::FillRect(int x, int y, int w, int h, Colour c) {
    const float s[4] = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    for (int j = std::max(0, y); j < std::min(height, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width, x + w); ++i) Over(At(i, j), s);
}

void Image::FillEllipse(double cx, double cy, double rx, double ry, Colour c) {
    for (int j = std::max(0, int(cy - ry - 1)); j < std::min(height, int(cy + ry + 2)); ++j)
        for (int i = std::max(0, int(cx - rx - 1)); i < std::min(width, int(cx + rx + 2)); ++i) {
            const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            // Coverage falls from 1 to 0 over about the last pixel before the rim, measured along
            // the shorter radius. With radii 30 and 6, a point at 0.9 of the way out gets 0.1 * 6
            // = 0.6. Both radii must be above zero because they divide.
            const double edge = std::clamp((1.0 - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry), 0.0, 1.0);
            if (edge <= 0) continue;
            const float a = float(c.a * edge);
            const float s[4] = {c.r * a, c.g * a, c.b * a, a};
            Over(At(i, j), s);
        }
}

bool Image::SavePng(const std::string& path) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < height; ++y) {
        // A surface row may be longer than width * 4 bytes, so rows are found by pitch.
        auto* row = static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch;
        for (int x = 0; x < width; ++x) {
            const float* p = At(x, y);
            const float a = std::clamp(p[3], 0.0f, 1.0f);
            for (int k = 0; k < 3; ++k) {
                // PNG stores straight colour: 0.25 at alpha 0.5 becomes 0.5 and is written as 128.
                // Zero alpha skips the division.
                const float v = a > 0 ? p[k] / a : 0.0f;
                row[x * 4 + k] = uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            }
            row[x * 4 + 3] = uint8_t(std::lround(a * 255.0f));
        }
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool RasteriseSvg(const std::string& path, int width, Image& out) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    // Height 0 lets the loader derive it from the width and keep the aspect ratio. The loader
    // leaves the stream open, hence the close below.
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, 0);
    SDL_RWclose(rw);
    if (!s) return false;
    // Fixes the byte order to R, G, B, A, which the loop below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return false;
    out = Image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const float a = row[x * 4 + 3] / 255.0f;
            float* p = out.At(x, y);
            for (int k = 0; k < 3; ++k) p[k] = row[x * 4 + k] / 255.0f * a;
            p[3] = a;
        }
    }
    SDL_FreeSurface(rgba);
    return true;
}

const Image* SpriteCache::Get(const std::string& file, int nativeWidth, double scale) {
    // The minimum of 1 matters because width 0 would ask for the SVG's own size.
    const int width = std::max(1, int(std::lround(nativeWidth * scale)));
    const auto key = std::make_pair(file, width);
    auto it = images_.find(key);
    if (it != images_.end()) return it->second.width > 0 ? &it->second : nullptr;
    // The entry is made before loading and stays at width 0 on failure, which marks the file as
    // failed so it is not tried again. Map entries do not move when others are added, so returned
    // pointers last as long as the entry.
    Image& slot = images_[key];
    if (!RasteriseSvg(root_ + "/" + file, width, slot)) return nullptr;
    return &slot;
}

void SpriteCache::Draw(Image& target, const SpriteRef& sprite, const Placement& where, Colour tint) {
    const double scale = where.pixelsPerUnit / kNativePixelsPerUnit;
    const Image* img = Get(sprite.file, sprite.width, scale);
    if (!img || sprite.width <= 0) return;
    // Taken from the rounded raster width, so a 150 pixel sprite rasterised at 55 still spans its
    // full 150 native pixels.
    const double raster = double(img->width) / sprite.width;  // raster pixels per native pixel
    const double m = where.mirrored ? -1.0 : 1.0;
    const double c = std::cos(where.rotation * kPi / 180), s = std::sin(where.rotation * kPi / 180);
    // native pixel -> image pixel
    auto toImage = [&](double nx, double ny) {
        const double lx = (nx - sprite.pivotX) / kNativePixelsPerUnit,
                     ly = (sprite.pivotY - ny) / kNativePixelsPerUnit;
        // Rotation comes before mirroring, so a mirrored part turns the opposite way. The y axis
        // is flipped because world y points up.
        const double rx = lx * c - ly * s, ry = lx * s + ly * c;
        return std::make_pair(where.x + m * rx * where.pixelsPerUnit, where.y - ry * where.pixelsPerUnit);
    };
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (auto [nx, ny] :
         {std::pair{0.0, 0.0}, std::pair{double(sprite.width), 0.0}, std::pair{0.0, double(sprite.height)},
          std::pair{double(sprite.width), double(sprite.height)}}) {
        auto [ix, iy] = toImage(nx, ny);
        minX = std::min(minX, ix), maxX = std::max(maxX, ix), minY = std::min(minY, iy),
        maxY = std::max(maxY, iy);
    }
    const float t[4] = {tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a};
    for (int y = std::max(0, int(minY) - 1); y < std::min(target.height, int(maxY) + 2); ++y) {
        for (int x = std::max(0, int(minX) - 1); x < std::min(target.width, int(maxX) + 2); ++x) {
            // Undoes toImage for the centre of the pixel: multiplying by m again cancels the
            // mirroring, and the rotation runs backwards.
            const double wx = m * (x + 0.5 - where.x) / where.pixelsPerUnit;
            const double wy = (where.y - (y + 0.5)) / where.pixelsPerUnit;
            const double lx = wx * c + wy * s, ly = -wx * s + wy * c;
            const double nx = lx * kNativePixelsPerUnit + sprite.pivotX,
                         ny = sprite.pivotY - ly * kNativePixelsPerUnit;
            float p[4];
            // The half pixel shifts from edge-based coordinates to the centre-based ones Sample
            // expects.
            Sample(*img, nx * raster - 0.5, ny * raster - 0.5, p);
            if (p[3] <= 0) continue;
            // Both factors are premultiplied, so the product is too: 0.8 opaque red under tint 0.5
            // at alpha 0.5 gives 0.2 at alpha 0.5, a straight 0.4.
            for (int k = 0; k < 4; ++k) p[k] *= t[k];
            Over(target.At(x, y), p);
        }
    }
}

}  // namespace preview
