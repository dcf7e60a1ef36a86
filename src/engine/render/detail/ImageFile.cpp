/*
 * Turns an image file into rows of Color32 with row 0 at the bottom. LoadImageFile picks the way:
 * an SVG has its sizes worked out from its text by ReadSvgSize and is then drawn by RasteriseSvg,
 * while other files go to IMG_Load. Both ways end in FromSurface, which converts the format and
 * flips the rows. ReadSvgSize can also run on its own, and its text and sizes are what
 * RasteriseSvg takes. No state is kept between calls, and failures come back as false with a
 * message in `error`.
 */
#include "engine/render/detail/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace eng::detail {
namespace {

// The value of attribute `name` inside the root <svg ...> tag, or empty.
std::string SvgAttribute(const std::string& tag, const std::string& name) {
    size_t pos = 0;
    // A match counts only after white space and before an equals sign, so a search for "width"
    // passes over the one in "stroke-width" and goes on behind it.
    while ((pos = tag.find(name, pos)) != std::string::npos) {
        bool startsWord = pos > 0 && (std::isspace(static_cast<unsigned char>(tag[pos - 1])) != 0);
        size_t eq = pos + name.size();
        while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
        if (startsWord && eq < tag.size() && tag[eq] == '=') {
            size_t q = eq + 1;
            while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q]))) ++q;
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                size_t end = tag.find(tag[q], q + 1);
                if (end != std::string::npos) return tag.substr(q + 1, end - q - 1);
            }
        }
        pos += name.size();
    }
    return {};
}

// Width and height count only as a pair: if either is absent or unusable, both come from the last
// two numbers of the viewBox. A viewBox of "0 0 24 16" gives 24 by 16.
bool SvgNaturalSize(const std::string& text, float& w, float& h) {
    size_t start = text.find("<svg");
    if (start == std::string::npos) return false;
    size_t end = text.find('>', start);
    std::string tag = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Percentages and other units than px cannot size an image on their own.
    auto number = [](const std::string& s, float& out) {
        if (s.empty() || s.find('%') != std::string::npos) return false;
        char* stop = nullptr;
        // strtof stops at the first character that cannot belong to the number, so "64px" gives
        // 64. If `stop` has not moved, there was no number.
        out = std::strtof(s.c_str(), &stop);
        return stop != s.c_str() && out > 0;
    };
    if (number(SvgAttribute(tag, "width"), w) && number(SvgAttribute(tag, "height"), h)) return true;
    std::istringstream box(SvgAttribute(tag, "viewBox"));
    float x = 0, y = 0;
    if (box >> x >> y >> w >> h && w > 0 && h > 0) return true;
    return false;
}

// The caller still owns `surface` afterwards; only the converted copy is freed here.
bool FromSurface(SDL_Surface* surface, LoadedImage& out, std::string& error) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        error = std::string("cannot convert the pixels: ") + SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found through the pitch because SDL may pad them beyond width * 4 bytes.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        // SDL's first row is the top one; in an image of 4 rows it lands in row 3.
        Color32* dst = &out.pixels[static_cast<size_t>(rgba->h - 1 - y) * rgba->w];
        for (int x = 0; x < rgba->w; ++x)
            dst[x] = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace

bool ReadSvgSize(const std::string& path, float svgScale, LoadedImage& out, std::string& text,
                 std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    text.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    float w = 0, h = 0;
    if (!SvgNaturalSize(text, w, h)) {
        error = "expected an <svg> root with width and height or a viewBox";
        return false;
    }
    out.sourceWidth = w;
    out.sourceHeight = h;
    // A 16 x 8 drawing at scale 0.3 asks for 5 x 2 (4.8 and 2.4 rounded). The smaller ratio, 2 / 8
    // = 0.25, then sizes both sides and gives 4 x 2 texels. The minimum of 1 keeps a tiny scale
    // from giving an empty image.
    int pw = std::max(1, static_cast<int>(std::lround(w * svgScale)));
    int ph = std::max(1, static_cast<int>(std::lround(h * svgScale)));
    // The size SDL_image draws a pw x ph request at: one scale for both sides, rounded up.
    float scale = std::min(static_cast<float>(pw) / w, static_cast<float>(ph) / h);
    out.width = std::max(1, static_cast<int>(std::ceil(w * scale)));
    out.height = std::max(1, static_cast<int>(std::ceil(h * scale)));
    out.requestWidth = pw;
    out.requestHeight = ph;
    return true;
}

bool RasteriseSvg(const std::string& text, int requestWidth, int requestHeight, int width, int height,
                  std::vector<Color32>& pixels, std::string& error) {
    // The stream reads straight from `text` without a copy, and the SVG loader leaves it open, so
    // it is closed here.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, requestWidth, requestHeight);
    SDL_RWclose(rw);
    if (!surface) {
        error = std::string("SDL_image could not read it: ") + IMG_GetError();
        return false;
    }
    LoadedImage image;
    bool ok = FromSurface(surface, image, error);
    SDL_FreeSurface(surface);
    if (!ok) return false;
    if (image.width == width && image.height == height) {
        pixels = std::move(image.pixels);
        return true;
    }
    // Sizes SDL_image measures otherwise (units, percentages): keep the lower-left corner.
    pixels.assign(static_cast<size_t>(width) * height, Color32{0, 0, 0, 0});
    // Both images run from the bottom up, so copying from index 0 keeps the lower left. A 10 x 6
    // drawing put into 8 x 8 loses two columns on the right and gets two clear rows on top.
    for (int y = 0; y < std::min(height, image.height); ++y)
        std::copy_n(&image.pixels[static_cast<size_t>(y) * image.width], std::min(width, image.width),
                    &pixels[static_cast<size_t>(y) * width]);
    return true;
}

bool LoadImageFile(const std::string& path, float svgScale, LoadedImage& out, std::string& error) {
    // The ending has to be lower case to match. `svgScale` plays no part for other files.
    bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    if (svg) {
        std::string text;
        return ReadSvgSize(path, svgScale, out, text, error) &&
               RasteriseSvg(text, out.requestWidth, out.requestHeight, out.width, out.height, out.pixels,
                            error);
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        error = std::string("SDL_image could not read it: ") + IMG_GetError();
        return false;
    }
    bool ok = FromSurface(surface, out, error);
    out.sourceWidth = static_cast<float>(out.width);
    out.sourceHeight = static_cast<float>(out.height);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace eng::detail
