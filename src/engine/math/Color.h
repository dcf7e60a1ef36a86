#pragma once
// Colours: float RGBA (channels may leave 0..1, alpha above 1 is kept as it comes), the 8-bit form,
// HSV conversions and hexadecimal text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }

    // t clamped to 0..1.
    static Color Lerp(Color from, Color to, float t);
    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
};

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

// Each channel clamped to 0..1, times 255, rounded with halves to even: 0.5 gives 128.
Color32 ToColor32(Color c);
constexpr Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

struct Hsv {
    float h = 0, s = 0, v = 0;  // hue 0 up to 1 (1 excluded), saturation and value 0..1
};
Hsv RgbToHsv(Color c);
// Alpha of the result is 1; with `hdr` false the channels are clamped to 0..1.
Color HsvToRgb(float h, float s, float v, bool hdr = true);
inline Color HsvToRgb(Hsv hsv) { return HsvToRgb(hsv.h, hsv.s, hsv.v); }

// "FF8000": two upper-case digits per channel, red, green, blue; alpha is left out.
std::string ToHexRgb(Color32 c);
// Reads "RRGGBB" or "RRGGBBAA", with or without a leading '#', either letter case.
std::optional<Color32> ParseHexColor(std::string_view text);

}  // namespace eng
