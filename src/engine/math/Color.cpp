/*
 * Converts colours between floats, bytes, HSV and hexadecimal text, with no shared state. Going to
 * bytes clamps the channels, while the HSV functions let values above 1 through unless HsvToRgb is
 * told otherwise.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Round.h"

namespace eng {
namespace {
// Clamping comes first because a value outside 0..255 would wrap in the cast to a byte.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(RoundHalfEvenToInt(Clamp01(channel) * 255.0f)); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

Color32 ToColor32(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Hue is counted in sixths of the circle from the largest channel: (1, 0.5, 0) gives 0.5 / 6,
// about 0.083.
Hsv RgbToHsv(Color c) {
    float max = std::max({c.r, c.g, c.b});
    float min = std::min({c.r, c.g, c.b});
    float delta = max - min;
    Hsv out;
    out.v = max;
    out.s = max > 0 ? delta / max : 0;
    // Greys have no hue; leaving h at 0 also avoids dividing by zero.
    if (delta <= 0) return out;
    float h;
    if (max == c.r)
        h = (c.g - c.b) / delta;
    else if (max == c.g)
        h = 2 + (c.b - c.r) / delta;
    else
        h = 4 + (c.r - c.g) / delta;
    h /= 6;
    // Red with more blue than green comes out negative: (1, 0, 0.5) gives -0.083, wrapped to
    // 0.917. A tiny negative can round to 1 here, which the next line brings back to 0.
    if (h < 0) h += 1;
    if (h >= 1) h -= 1;
    out.h = h;
    return out;
}

Color HsvToRgb(float h, float s, float v, bool hdr) {
    if (s <= 0) {
        float g = hdr ? v : Clamp01(v);
        return {g, g, g, 1};
    }
    h = h - std::floor(h);
    float sector = h * 6;
    // The remainder covers a tiny negative hue whose wrapped value rounds to 1: sector 6 becomes
    // 0. As an example, h 0.5 with s and v 1 gives sector 3 and (0, 1, 1).
    int i = static_cast<int>(std::floor(sector)) % 6;
    float f = sector - std::floor(sector);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    Color out;
    switch (i) {
        case 0: out = {v, t, p}; break;
        case 1: out = {q, v, p}; break;
        case 2: out = {p, v, t}; break;
        case 3: out = {p, q, v}; break;
        case 4: out = {t, p, v}; break;
        default: out = {v, p, q}; break;
    }
    if (!hdr) out = {Clamp01(out.r), Clamp01(out.g), Clamp01(out.b), 1};
    return out;
}

std::string ToHexRgb(Color32 c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out(6, '0');
    const uint8_t channels[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        out[2 * i] = kDigits[channels[i] >> 4];
        out[2 * i + 1] = kDigits[channels[i] & 15];
    }
    return out;
}

std::optional<Color32> ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    // The even length also keeps text[i + 1] in range below. Six digits leave alpha at 255.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color32{bytes[0], bytes[1], bytes[2], bytes[3]};
}

}  // namespace eng
