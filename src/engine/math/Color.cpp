#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }

Color Color::HSV(float h, float s, float v, float alpha) {
    h = h - std::floor(h);
    float c = v * s;
    float hp = h * 6.0f;
    float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp) % 6) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    float m = v - c;
    return {r + m, g + m, b + m, alpha};
}

void Color::ToHSV(float& h, float& s, float& v) const {
    float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    float d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    if (d <= 0) {
        h = 0;
        return;
    }
    if (mx == r)
        h = (g - b) / d / 6.0f;
    else if (mx == g)
        h = ((b - r) / d + 2.0f) / 6.0f;
    else
        h = ((r - g) / d + 4.0f) / 6.0f;
    if (h < 0) h += 1.0f;
}

bool Color::ParseHex(std::string_view text, Color& out) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    if (colorKeys.empty()) colorKeys.push_back({Color::White(), 0});
    if (alphaKeys.empty()) alphaKeys.push_back({1, 0});
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    Color c = colorKeys_.front().color;
    if (t >= colorKeys_.back().time) {
        c = colorKeys_.back().color;
    } else {
        for (size_t i = 1; i < colorKeys_.size(); ++i)
            if (t < colorKeys_[i].time) {
                const auto& a = colorKeys_[i - 1];
                const auto& b = colorKeys_[i];
                if (t > a.time) c = Color::Lerp(a.color, b.color, (t - a.time) / (b.time - a.time));
                else c = a.color;
                break;
            }
    }
    float alpha = alphaKeys_.front().alpha;
    if (t >= alphaKeys_.back().time) {
        alpha = alphaKeys_.back().alpha;
    } else {
        for (size_t i = 1; i < alphaKeys_.size(); ++i)
            if (t < alphaKeys_[i].time) {
                const auto& a = alphaKeys_[i - 1];
                const auto& b = alphaKeys_[i];
                if (t > a.time) alpha = a.alpha + (b.alpha - a.alpha) * (t - a.time) / (b.time - a.time);
                else alpha = a.alpha;
                break;
            }
    }
    c.a = alpha;
    return c;
}

}  // namespace eng
