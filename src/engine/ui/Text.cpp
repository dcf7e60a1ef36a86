/*
 * Lays out rich text and paints it. GetLayout parses the string, measures each character with its
 * font face, breaks lines and places the glyphs, then caches the result under a key made from its
 * inputs. The size queries, CharacterRects and Paint all read that cached layout, so what they
 * report matches what is drawn. Measuring is done in whole-pixel font sizes and converted back to
 * canvas units, with y pointing up.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/detail/Font.h"

namespace eng {
namespace {
// One drawable character. The box is what bounds and CharacterRects report, while the quad is the
// area painted with uv. The shared pointer keeps an inline sprite alive as long as the cached
// layout.
struct Placed {
    int source = 0;
    char32_t ch = 0;
    Rect box, quad, uv;
    const Texture* texture = nullptr;
    std::shared_ptr<Sprite> sprite;
    Color color;
    bool italic = false;
    bool ink = false;  // has something to draw
};
}  // namespace

// The key holds the inputs this layout was built from; a differing key means a rebuild.
struct Text::Layout {
    std::string key;
    std::vector<Placed> glyphs;
    Rect bounds;
    float preferredWidth = 0, preferredHeight = 0, lineHeight = 0;
};

Text::Text() = default;
Text::~Text() = default;

namespace {
float AlignX(TextAnchor a) {
    // Relies on TextAnchor listing three columns per row: MiddleCenter is 4, so 4 % 3 = 1 gives
    // 0.5 here and 4 / 3 gives row 1 in AlignRow.
    int col = static_cast<int>(a) % 3;
    return col * 0.5f;
}
int AlignRow(TextAnchor a) {
    return static_cast<int>(a) / 3;
}
std::shared_ptr<Sprite> FindSprite(const std::vector<std::shared_ptr<Sprite>>& sheet, const RichChar& c) {
    // An index wins over a name, and one past the end of the sheet finds nothing.
    if (c.sprite >= 0) return c.sprite < static_cast<int>(sheet.size()) ? sheet[c.sprite] : nullptr;
    for (const auto& s : sheet) {
        // A name matches whole or by the part after its last colon, so "coin" finds "icons:coin".
        // The first match in sheet order is used.
        const std::string& n = s->name;
        size_t colon = n.rfind(':');
        if (n == c.spriteName ||
            (colon != std::string::npos && n.compare(colon + 1, std::string::npos, c.spriteName) == 0))
            return s;
    }
    return nullptr;
}
float ShownScale(const Object& o) {
    float k = std::fabs(o.LocalScale().y);
    if (auto* rect = o.Get<RectTransform>()) k *= std::fabs(rect->ParentScale().y);
    return k;
}
}  // namespace

const Text::Layout& Text::GetLayout() const {
    Canvas* canvas = GetCanvas();
    // The floor keeps the pixel sizes computed below from collapsing on a canvas scaled to almost
    // nothing.
    float scale = canvas ? std::max(0.05f, canvas->ScaleFactor()) : 1;
    Rect r = CanvasRect();
    // Text grows and shrinks with its own scale and the scales of the panels around it.
    const float k = ShownScale(GetObject());
    const float shown = fontSize * k;
    // Everything the layout depends on, packed as raw bytes: cheap to build and compare each frame.
    const float numbers[] = {shown,       scale,   r.x,     r.y,     r.width, r.height,
                             lineSpacing, color.r, color.g, color.b, color.a};
    const uint8_t flags[] = {uint8_t(alignment), uint8_t(wrap), uint8_t(richText), uint8_t(bold)};
    std::string key;
    key.reserve(text.size() + font.size() + spriteAsset.size() + sizeof numbers + sizeof flags + 2);
    key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
    key.append(reinterpret_cast<const char*>(flags), sizeof flags);
    // The zero bytes keep neighbouring strings apart; without them font "ab" with sheet "c" would
    // give the same key as "a" with "bc".
    key.append(font).append(1, '\0').append(spriteAsset).append(1, '\0').append(text);
    if (layout_ && layout_->key == key) return *layout_;
    if (!layout_) layout_ = std::make_unique<Layout>();
    Layout& L = *layout_;
    // Starts from an empty layout so that no glyphs or sizes of the previous text carry over.
    L = Layout{};
    L.key = std::move(key);

    std::vector<RichChar> chars = ParseRichText(text, richText, color);
    std::vector<std::shared_ptr<Sprite>> sheet;
    if (!spriteAsset.empty()) sheet = Sprites::LoadSheet(spriteAsset);

    // Faces work in pixels; `unit` turns them back into canvas units.
    struct Measured {
        ui::FontFace* face;
        float unit, advance;
    };
    std::vector<Measured> m(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        // A size tag replaces the label's font size but is scaled by the same factor k, so tagged
        // parts keep their proportion when a panel shrinks.
        float size = chars[i].size > 0 ? chars[i].size * k : shown;
        int px = std::max(1, static_cast<int>(std::lround(size * scale)));
        ui::FontFace& face = ui::FontFace::Get(font, bold || chars[i].bold, px);
        // Divides by the size the face reports. At size 36 and scale 1.5 the request is 54 pixels,
        // and if the face has 54, one pixel is 36 / 54 = 0.67 units.
        float unit = size / static_cast<float>(face.PixelSize());
        float adv = 0;
        if (chars[i].IsSprite()) {
            auto sp = FindSprite(sheet, chars[i]);
            float h = face.Ascent() * unit;
            // A sprite is as tall as the font's ascent and keeps its aspect ratio, plus a small
            // gap after it. One that isn't found still takes a square of space.
            adv = sp && sp->rect.height > 0 ? h * sp->rect.width / sp->rect.height + size * 0.08f : h;
        } else if (chars[i].ch != U'\n') {
            adv = face.GetGlyph(chars[i].ch).advance * unit;
            // Kerning needs both characters from the same face, so it is skipped after a sprite or
            // a change of size or weight.
            if (i > 0 && !chars[i - 1].IsSprite() && m[i - 1].face == &face)
                adv += face.Kerning(chars[i - 1].ch, chars[i].ch) * unit;
        }
        m[i] = {&face, unit, adv};
    }
    ui::FontFace& baseFace =
        ui::FontFace::Get(font, bold, std::max(1, static_cast<int>(std::lround(shown * scale))));
    float baseUnit = shown / static_cast<float>(baseFace.PixelSize());
    L.lineHeight = baseFace.LineSkip() * baseUnit * lineSpacing;

    auto isSpace = [&](size_t i) { return !chars[i].IsSprite() && chars[i].ch == U' '; };
    auto isBreak = [&](size_t i) { return !chars[i].IsSprite() && chars[i].ch == U'\n'; };
    struct Line {
        size_t begin, end;
    };
    // Returns half-open ranges of characters, with newlines in none of them. There is always at
    // least one line, even for empty text, and a final newline adds an empty one.
    auto breakLines = [&](bool wrapping) {
        std::vector<Line> lines;
        size_t start = 0, i = 0;
        long lastSpace = -1;
        float x = 0;
        while (i < chars.size()) {
            if (isBreak(i)) {
                lines.push_back({start, i});
                start = ++i;
                x = 0, lastSpace = -1;
                continue;
            }
            if (isSpace(i)) lastSpace = static_cast<long>(i);
            // Requiring i > start puts at least one character on each line; otherwise a glyph
            // wider than the rectangle would loop forever. Spaces never trigger a break, and the
            // small tolerance absorbs rounding.
            if (wrapping && i > start && !isSpace(i) && x + m[i].advance > r.width + 1e-3f) {
                // Breaks at the last space, drops it and goes back to the character after it. With
                // advances of 10 and a width of 35, "ab cd" overflows at c (30 + 10), giving "ab"
                // and "cd". A word with no space before it is cut where it overflows.
                if (lastSpace >= static_cast<long>(start)) {
                    lines.push_back({start, static_cast<size_t>(lastSpace)});
                    start = i = static_cast<size_t>(lastSpace) + 1;
                } else {
                    lines.push_back({start, i});
                    start = i;
                }
                x = 0, lastSpace = -1;
                continue;
            }
            x += m[i].advance;
            ++i;
        }
        lines.push_back({start, chars.size()});
        return lines;
    };
    auto lineWidth = [&](const Line& l) {
        // Trailing spaces don't count, so they can't push right-aligned or centred text off its
        // place.
        size_t end = l.end;
        while (end > l.begin && isSpace(end - 1)) --end;
        float w = 0;
        for (size_t i = l.begin; i < end; ++i) w += m[i].advance;
        return w;
    };
    for (const Line& l : breakLines(false)) L.preferredWidth = std::max(L.preferredWidth, lineWidth(l));

    std::vector<Line> lines = breakLines(wrap);
    std::vector<float> ascents(lines.size()), heights(lines.size());
    float total = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        // Starting from the label's own face gives empty lines a height; a larger character then
        // raises only the line it is on.
        float asc = baseFace.Ascent() * baseUnit, skip = baseFace.LineSkip() * baseUnit;
        for (size_t i = lines[k].begin; i < lines[k].end; ++i) {
            asc = std::max(asc, m[i].face->Ascent() * m[i].unit);
            skip = std::max(skip, m[i].face->LineSkip() * m[i].unit);
        }
        ascents[k] = asc;
        heights[k] = skip * lineSpacing;
        total += heights[k];
    }
    L.preferredHeight = total;
    int row = AlignRow(alignment);
    // The top edge of the block. Middle and lower rows work back from the total height, so text
    // taller than the rectangle runs over it.
    float top = row == 0 ? r.yMax() : row == 1 ? r.Center().y + total * 0.5f : r.yMin() + total;
    // Inverted extremes, so the first visible glyph sets both corners.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (size_t k = 0; k < lines.size(); ++k) {
        float baseline = top - ascents[k];
        float x = r.x + (r.width - lineWidth(lines[k])) * AlignX(alignment);
        for (size_t i = lines[k].begin; i < lines[k].end; ++i) {
            const RichChar& c = chars[i];
            Placed p;
            p.source = c.source;
            p.ch = c.ch;
            p.color = c.color;
            p.italic = c.italic;
            float u = m[i].unit;
            if (c.IsSprite()) {
                p.sprite = FindSprite(sheet, c);
                float h = m[i].face->Ascent() * u;
                float w = p.sprite && p.sprite->rect.height > 0
                              ? h * p.sprite->rect.width / p.sprite->rect.height
                              : h;
                p.box = p.quad = {x, baseline - m[i].face->Descent() * u * 0.35f, w, h};
                p.ink = p.sprite != nullptr;
                if (p.sprite && p.sprite->texture) {
                    float tw = float(p.sprite->texture->Width()), th = float(p.sprite->texture->Height());
                    p.uv = {p.sprite->rect.x / tw, p.sprite->rect.y / th, p.sprite->rect.width / tw,
                            p.sprite->rect.height / th};
                    p.texture = p.sprite->texture.get();
                }
            } else {
                const ui::Glyph& g = m[i].face->GetGlyph(c.ch);
                p.box = {x + g.box.x * u, baseline + g.box.y * u, g.box.width * u, g.box.height * u};
                p.quad = {x + g.quad.x * u, baseline + g.quad.y * u, g.quad.width * u, g.quad.height * u};
                p.uv = g.uv;
                p.texture = g.texture;
                p.ink = g.texture != nullptr && c.ch != U' ';
            }
            // Characters without ink are left out of the glyph list but still advance x below,
            // which is how a space makes its gap.
            if (p.ink) {
                lo = {std::min(lo.x, p.box.xMin()), std::min(lo.y, p.box.yMin())};
                hi = {std::max(hi.x, p.box.xMax()), std::max(hi.y, p.box.yMax())};
                L.glyphs.push_back(std::move(p));
            }
            x += m[i].advance;
        }
        top -= heights[k];
    }
    L.bounds = L.glyphs.empty() ? Rect{r.x, r.yMax(), 0, 0} : Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
    return L;
}

float Text::LineHeight() const {
    return GetLayout().lineHeight;
}
float Text::PreferredWidth() const {
    return GetLayout().preferredWidth;
}
float Text::PreferredHeight() const {
    return GetLayout().preferredHeight;
}
Rect Text::TextBounds() const {
    return GetLayout().bounds;
}

std::vector<CharacterRect> Text::CharacterRects() const {
    std::vector<CharacterRect> out;
    for (const Placed& p : GetLayout().glyphs) out.push_back({p.source, p.ch, p.box, p.color});
    return out;
}

bool Text::CanShow(char32_t ch) const {
    Canvas* canvas = GetCanvas();
    float scale = canvas ? std::max(0.05f, canvas->ScaleFactor()) : 1;
    return ui::FontFace::Get(font, bold, std::max(1, static_cast<int>(std::lround(fontSize * scale))))
        .Provides(ch);
}

void Text::Paint(Painter& painter) const {
    const Layout& L = GetLayout();
    const Texture* current = nullptr;
    bool open = false;
    for (const Placed& p : L.glyphs) {
        // Skipped only here, after layout, so hidden characters keep their place.
        if (p.color.a <= 0) continue;
        // Neighbouring glyphs share a draw item while their texture stays the same. Each sprite
        // opens its own, and clearing current makes the glyph after it open another.
        if (!open || p.texture != current || p.sprite) {
            DrawItem& item = painter.Begin(p.texture, p.sprite.get());
            if (!open) item.text = text;
            open = true;
            current = p.sprite ? nullptr : p.texture;
        }
        Rect q = p.quad;
        Vec2 c[4] = {{q.xMin(), q.yMin()}, {q.xMax(), q.yMin()}, {q.xMax(), q.yMax()}, {q.xMin(), q.yMax()}};
        // Slants by moving the top corners right by a fifth of the height: a quad 30 high leans 6.
        // The bottom edge stays put.
        if (p.italic) {
            float lean = q.height * 0.2f;
            c[2].x += lean;
            c[3].x += lean;
        }
        if (vertexOffset) vertexOffset(p.source, c);
        Vec2 uv[4] = {{p.uv.xMin(), p.uv.yMin()},
                      {p.uv.xMax(), p.uv.yMin()},
                      {p.uv.xMax(), p.uv.yMax()},
                      {p.uv.xMin(), p.uv.yMax()}};
        painter.Quad(c, uv, p.sprite ? Color{1, 1, 1, p.color.a} : p.color);
    }
    // With nothing visible, an empty item still carries the text; otherwise the first item does.
    if (!open) painter.Begin(nullptr).text = text;
}

ENG_REGISTER(Text, Graphic, [](TypeBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText);
})

}  // namespace eng
