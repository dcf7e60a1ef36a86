/*
 * Reads marked-up UTF-8 into a flat list of styled characters and inline sprites. ParseRichText
 * walks the bytes once: a tag that ApplyTag accepts changes the current Style or yields a sprite,
 * and anything else is decoded as one character that takes a snapshot of that Style. StripRichText
 * runs the same parser and encodes the characters back, so both agree on what counts as markup.
 */
#include <cstdlib>

#include "engine/ui/Text.h"

namespace eng {
namespace {
// Decodes the character at i and moves i past it; i must be inside the text. The lead byte gives
// the number of continuation bytes, each adding six bits: C3 A9 gives 3, then 3 << 6 | 0x29 =
// 0xE9.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
    // A continuation byte with no lead becomes one replacement character and uses up one byte.
    if (c >= 0x80 && c < 0xC0) extra = 0, cp = 0xFFFD;
    size_t k = i + 1;
    for (int n = 0; n < extra; ++n, ++k) {
        if (k >= s.size() || (byte(k) & 0xC0) != 0x80) {
            // Stops at the offending byte without consuming it, so a valid character after a
            // cut-off sequence is still read.
            i = k;
            return 0xFFFD;
        }
        cp = cp << 6 | (byte(k) & 0x3F);
    }
    i = k;
    return cp;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseColor(std::string_view v, Color& out) {
    if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) v = v.substr(1, v.size() - 2);
    // The length counts the '#', so six or eight digits pass; without the last two, alpha stays 1.
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
    float ch[4] = {0, 0, 0, 1};
    for (size_t k = 0; k + 1 < v.size(); k += 2) {
        int hi = Hex(v[k + 1]), lo = Hex(v[k + 2]);
        if (hi < 0 || lo < 0) return false;
        ch[k / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

// Colours and sizes are stacks whose last entry applies. Bold and italic are counts, so in
// "<b><b>x</b>y" the y is still bold.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
};

// Applies one tag's body (between '<' and '>'); false when it is not a tag we know.
bool ApplyTag(std::string_view tag, Style& st, RichChar& spriteOut) {
    if (tag == "b") return ++st.bold, true;
    // Held at zero, so a stray closing tag can't cancel a later opening one.
    if (tag == "/b") return st.bold = std::max(0, st.bold - 1), true;
    if (tag == "i") return ++st.italic, true;
    if (tag == "/i") return st.italic = std::max(0, st.italic - 1), true;
    if (tag == "/color") {
        if (!st.colors.empty()) st.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (!st.sizes.empty()) st.sizes.pop_back();
        return true;
    }
    if (tag.starts_with("color=")) {
        Color c;
        if (!ParseColor(tag.substr(6), c)) return false;
        st.colors.push_back(c);
        return true;
    }
    if (tag.starts_with("size=")) {
        std::string v(tag.substr(5));
        char* end = nullptr;
        float n = std::strtof(v.c_str(), &end);
        // The number must fill the whole value, so "12px" is refused and shown as typed. Zero is
        // refused too, because a size of 0 means the label's own.
        if (v.empty() || end != v.c_str() + v.size() || n <= 0) return false;
        st.sizes.push_back(n);
        return true;
    }
    if (tag.starts_with("sprite=")) {
        std::string v(tag.substr(7));
        char* end = nullptr;
        long n = std::strtol(v.c_str(), &end, 10);
        if (v.empty() || end != v.c_str() + v.size() || n < 0) return false;
        spriteOut.sprite = static_cast<int>(n);
        return true;
    }
    if (tag.starts_with("sprite name=")) {
        std::string_view v = tag.substr(12);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        // An empty name would leave IsSprite false, and the tag would vanish without a trace.
        if (v.empty()) return false;
        spriteOut.spriteName = std::string(v);
        return true;
    }
    return false;
}
}  // namespace

std::vector<RichChar> ParseRichText(std::string_view text, bool rich, Color base) {
    std::vector<RichChar> out;
    Style st;
    size_t i = 0;
    while (i < text.size()) {
        size_t start = i;
        if (rich && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            size_t nextOpen = text.find('<', i + 1);
            // Another '<' before the '>' means this one opens no tag. In "a<b <i>x" the first '<'
            // is plain text and <i> still works.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                RichChar sprite;
                // Tags are tried on a copy, so a refused one leaves the running style as it was.
                Style trial = st;
                if (ApplyTag(text.substr(i + 1, close - i - 1), trial, sprite)) {
                    st = std::move(trial);
                    i = close + 1;
                    if (sprite.IsSprite()) {
                        sprite.source = static_cast<int>(start);
                        // Icons keep their own colours; only a colour's alpha reaches them.
                        sprite.color = {1, 1, 1, base.a * (st.colors.empty() ? 1 : st.colors.back().a)};
                        sprite.size = st.sizes.empty() ? 0 : st.sizes.back();
                        out.push_back(std::move(sprite));
                    }
                    continue;
                }
            }
        }
        RichChar c;
        c.ch = DecodeUtf8(text, i);
        c.source = static_cast<int>(start);
        // Alphas multiply, so fading the label fades coloured parts too: 0.5 inside a label at 0.5
        // gives 0.25.
        c.color = st.colors.empty() ? base : st.colors.back().WithAlpha(st.colors.back().a * base.a);
        c.bold = st.bold > 0;
        c.italic = st.italic > 0;
        c.size = st.sizes.empty() ? 0 : st.sizes.back();
        out.push_back(std::move(c));
    }
    return out;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const RichChar& c : ParseRichText(text, true)) {
        if (c.IsSprite()) continue;
        char32_t cp = c.ch;
        // Re-encodes in one to four bytes by code point size: 0xE9 becomes C3 A9. Bytes that
        // failed to decode come out as U+FFFD, not as they were.
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | cp >> 6);
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | cp >> 12);
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | cp >> 18);
            out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace eng
