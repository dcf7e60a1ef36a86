#pragma once
// Font faces at one pixel size with their glyph atlas: metrics from SDL_ttf, glyph bitmaps packed
// into textures that both back ends draw like any other. Characters a face lacks come from the
// wide-coverage fallback face (DejaVu Sans) at the same size.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace eng::ui {

struct Glyph {
    float advance = 0;
    Rect box;   // the ink, from the pen on the baseline, in pixels, y up
    Rect quad;  // the bitmap, placed the same way
    Rect uv;
    const Texture* texture = nullptr;
};

class FontFace {
  public:
    // The face of a family ("Quicksand") at a pixel size; never null (an empty face when no
    // font file could be read).
    static FontFace& Get(const std::string& family, bool bold, int pixelSize);
    ~FontFace();

    bool Provides(char32_t ch) const;
    const Glyph& GetGlyph(char32_t ch);
    float Kerning(char32_t previous, char32_t ch) const;
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }  // positive, below the baseline
    float LineSkip() const { return lineSkip_; }
    int PixelSize() const { return pixelSize_; }

  private:
    FontFace(const std::string& family, bool bold, int pixelSize);
    bool Pack(int w, int h, int& x, int& y);
    Glyph Render(char32_t ch);

    TTF_Font* font_ = nullptr;
    FontFace* fallback_ = nullptr;
    std::string name_;
    int pixelSize_;
    int page_;  // each atlas page is page_ x page_ texels
    float ascent_ = 0, descent_ = 0, lineSkip_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture>> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
};

}  // namespace eng::ui
