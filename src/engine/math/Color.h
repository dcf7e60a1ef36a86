#pragma once
// Colours: float RGBA for tints and materials (values past 1 are kept), four bytes for pixels, and
// gradients of colour and alpha keys.
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

struct Color32;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color Lerp(const Color& a, const Color& b, float t);  // t held to 0..1
    static Color LerpUnclamped(const Color& a, const Color& b, float t);
    // Hue, saturation and value each in 0..1.
    static Color HSV(float h, float s, float v, float alpha = 1);
    void ToHSV(float& h, float& s, float& v) const;
    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); false on anything else.
    static bool ParseHex(std::string_view text, Color& out);
    Color32 ToColor32() const;
};

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    // Packed as the bytes r, g, b, a in memory order.
    uint32_t Packed() const { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24; }
};

struct GradientColorKey {
    Color color;
    float time = 0;
};
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// Colour and alpha keys, each kept sorted by time; outside the keys the end values hold.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
        SetKeys(std::move(colorKeys), std::move(alphaKeys));
    }
    static Gradient Constant(const Color& c) { return {{{c, 0}}, {{c.a, 0}}}; }
    static Gradient Between(const Color& from, const Color& to) {
        return {{{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}};
    }
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> colorKeys_{{Color::White(), 0}};
    std::vector<GradientAlphaKey> alphaKeys_{{1, 0}};
};

}  // namespace eng
