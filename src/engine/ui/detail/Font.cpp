/*
 * Turns characters into textured glyphs for drawing text. Get hands out one shared face per
 * family, weight and size, and GetGlyph renders a character through SDL_ttf the first time it is
 * asked for, packs the bitmap into the newest atlas page and keeps the result. A character the
 * face lacks is borrowed from the DejaVuSans face of the same size. The caches have no lock, so
 * calls must not overlap across threads.
 */
#include "engine/ui/detail/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"

namespace eng::ui {
namespace {
// Blank texels kept on every side of a glyph, so that sampling at its edge does not pick up a
// neighbour's ink.
constexpr int kPad = 1;

// A page holds a few hundred glyphs of its face (Latin text and then some); a face that needs more
// opens another. Each family, weight and size has pages of its own, so a 4 MB page for every one
// of the dozen sizes a screen shows adds up.
int PageSizeFor(int pixelSize) {
    // Doubles until twelve glyph sizes fit, within 128 to 1024: size 20 needs 240 and gets 256,
    // size 100 needs 1200 and stops at 1024.
    int size = 128;
    while (size < 1024 && size < pixelSize * 12) size *= 2;
    return size;
}

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        static bool logged = false;
        if (!logged)
            Log::Error(LogText("Text: SDL_ttf did not start (", TTF_GetError(), "); labels draw nothing"));
        logged = true;
        return false;
    }
    return true;
}

// Tries the most specific name first, so a family without a bold file shows its regular one for
// bold text. Returns an empty string when none exists.
std::string FindFontFile(const std::string& family, bool bold) {
    std::vector<std::string> names =
        bold ? std::vector<std::string>{family + "-Bold.ttf", family + "-Regular.ttf", family + ".ttf"}
             : std::vector<std::string>{family + "-Regular.ttf", family + ".ttf"};
    for (const auto& n : names) {
        std::string p = AssetPath("Fonts/" + n);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}
}  // namespace

FontFace& FontFace::Get(const std::string& family, bool bold, int pixelSize) {
    static std::map<std::string, std::unique_ptr<FontFace>> faces;
    // Clamped before the key is built, so sizes 2 and 4 share one face.
    pixelSize = std::clamp(pixelSize, 4, 256);
    std::string key = family + (bold ? "|b|" : "|r|") + std::to_string(pixelSize);
    auto& slot = faces[key];
    if (!slot) {
        slot.reset(new FontFace(family, bold, pixelSize));
        // The recursive call adds to the same map while `slot` is held; std::map keeps references
        // valid through inserts. The fallback family gets no fallback itself, which ends the
        // recursion.
        if (family != "DejaVuSans") slot->fallback_ = &Get("DejaVuSans", bold, pixelSize);
    }
    return *slot;
}

FontFace::FontFace(const std::string& family, bool bold, int pixelSize)
    : name_(family + (bold ? "-Bold " : " ") + std::to_string(pixelSize)),
      pixelSize_(pixelSize),
      page_(PageSizeFor(pixelSize)) {
    // Each early return leaves `font_` null and the metrics at zero; such a face still serves
    // glyphs through its fallback.
    if (!EnsureTtf()) return;
    std::string path = FindFontFile(family, bold);
    if (path.empty()) {
        static std::set<std::string> logged;
        if (logged.insert(family).second)
            Log::Error(LogText("Text: no font \"", family, "\" under ", AssetPath("Fonts"), " (expected ",
                               family, "-Regular.ttf); using the fallback font"));
        return;
    }
    font_ = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font_) {
        Log::Error(LogText("Text: could not read font \"", path, "\" (", TTF_GetError(), ")"));
        return;
    }
    ascent_ = static_cast<float>(TTF_FontAscent(font_));
    // SDL_ttf reports the descent as negative below the baseline, so -5 is stored as 5.
    descent_ = static_cast<float>(-TTF_FontDescent(font_));
    lineSkip_ = static_cast<float>(TTF_FontLineSkip(font_));
}

FontFace::~FontFace() {
    // Faces live in a static map and may be destroyed after SDL_ttf has shut down, when a font can
    // no longer be closed.
    if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

bool FontFace::Provides(char32_t ch) const {
    return font_ && TTF_GlyphIsProvided32(font_, static_cast<Uint32>(ch)) != 0;
}

float FontFace::Kerning(char32_t previous, char32_t ch) const {
    if (!font_ || !previous) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, previous, ch));
}

const Glyph& FontFace::GetGlyph(char32_t ch) {
    auto it = glyphs_.find(ch);
    if (it != glyphs_.end()) return it->second;
    if (!Provides(ch) && fallback_ && fallback_->Provides(ch)) {
        // The copy's texture pointer refers to a page owned by the fallback face, which stays in
        // the static map until exit.
        Glyph g = fallback_->GetGlyph(ch);
        // The fallback's glyph sits on this face's baseline.
        return glyphs_[ch] = g;
    }
    // When neither face has the character, the question mark is stored under the missing one, so
    // the search is not repeated.
    return glyphs_[ch] = Render(Provides(ch) ? ch : U'?');
}

// Fills shelves from left to right, each as high as its tallest glyph. On a 128 page, glyphs 20
// wide take 22 each: five reach 110, and a sixth would reach 132, so it starts a new shelf.
bool FontFace::Pack(int w, int h, int& x, int& y) {
    const int kPage = page_;
    // Refused before anything changes, as a new page would not hold it either.
    if (w + 2 * kPad > kPage || h + 2 * kPad > kPage) return false;
    if (pages_.empty() || shelfX_ + w + 2 * kPad > kPage) {
        shelfX_ = 0;
        shelfY_ += shelfH_;
        shelfH_ = 0;
    }
    if (pages_.empty() || shelfY_ + h + 2 * kPad > kPage) {
        pages_.push_back(
            Texture::Create(kPage, kPage, "Font " + name_ + " #" + std::to_string(pages_.size() + 1)));
        shelfX_ = shelfY_ = shelfH_ = 0;
    }
    x = shelfX_ + kPad;
    y = shelfY_ + kPad;
    shelfX_ += w + 2 * kPad;
    shelfH_ = std::max(shelfH_, h + 2 * kPad);
    return true;
}

Glyph FontFace::Render(char32_t ch) {
    Glyph g;
    if (!font_) return g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, ch, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
    g.advance = static_cast<float>(advance);
    g.box = Rect::MinMax(static_cast<float>(minx), static_cast<float>(miny), static_cast<float>(maxx),
                         static_cast<float>(maxy));
    // Characters without ink keep their advance but take no atlas space and have no texture.
    if (ch == U' ' || maxx <= minx) return g;
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(font_, ch, SDL_Color{255, 255, 255, 255});
    if (!raw) return g;
    // In this format the fourth byte of a pixel is alpha on any byte order, which the copy below
    // relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return g;
    int x = 0, y = 0;
    const int kPage = page_;
    if (Pack(s->w, s->h, x, y)) {
        Texture& page = *pages_.back();
        // Bitmap rows run down while texture rows run up: on a 256 page with y = 1, row 0 lands on
        // texture row 254.
        for (int row = 0; row < s->h; ++row) {
            const uint8_t* src = static_cast<const uint8_t*>(s->pixels) + row * s->pitch;
            for (int col = 0; col < s->w; ++col)
                page.SetPixel32(x + col, kPage - 1 - (y + row), Color32{255, 255, 255, src[col * 4 + 3]});
        }
        // Only the new glyph's texels go to the GPU.
        page.Apply(x, kPage - y - s->h, s->w, s->h);
        float W = kPage;
        g.texture = &page;
        g.uv = Rect::MinMax(x / W, (kPage - y - s->h) / W, (x + s->w) / W, (kPage - y) / W);
        // A negative bearing shifts the bitmap left of the pen; a positive one does not move it.
        // The quad's top sits at the ascent.
        float left = static_cast<float>(std::min(0, minx));
        g.quad = {left, ascent_ - static_cast<float>(s->h), static_cast<float>(s->w),
                  static_cast<float>(s->h)};
    } else {
        Log::Warning(
            LogText("Text: glyph ", static_cast<uint32_t>(ch), " of ", name_, " is too big for the atlas"));
    }
    SDL_FreeSurface(s);
    return g;
}

}  // namespace eng::ui
