/*
 * Turns colours into hex text, names and log lines, reads hex text back, and holds small text
 * helpers for filling placeholders, replacing, capitalising and writing plain values as text. The
 * functions keep no state and build new strings instead of changing their input. Both Log
 * overloads tint their line through ColorToHex.
 */
#include <cctype>
#include <charconv>
#include <cstdio>

#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"

namespace ExtensionMethods {

float Hue(Color colour) {
    return eng::RgbToHsv(colour).h;
}
float Saturation(Color colour) {
    return eng::RgbToHsv(colour).s;
}
float Value(Color colour) {
    return eng::RgbToHsv(colour).v;
}

std::string ColorToHex(Color32 c) {
    return eng::ToHexRgb(c);
}
std::string ColorToHex(Color c) {
    return eng::ToHexRgb(eng::ToColor32(c));
}

namespace {
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    // Lets the caller tell a wrong character from the digit 0.
    return -1;
}
}  // namespace

Color HexToColor(Color, std::string_view hex) {
    float channels[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // A pair is read only if both its characters exist, so a short text ends in black just as
        // a wrong digit does, and a leading # fails too. Characters after the sixth are ignored.
        // FF8000 gives 1, about 0.502 and 0.
        int hi = hex.size() > size_t(2 * i + 1) ? HexDigit(hex[2 * i]) : -1;
        int lo = hex.size() > size_t(2 * i + 1) ? HexDigit(hex[2 * i + 1]) : -1;
        if (hi < 0 || lo < 0) {
            eng::Log::Error(
                eng::LogText("HexToColor expected six hexadecimal digits, got \"", hex, "\"; using black"));
            return Color::Black();
        }
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], 1};
}

std::string ToPrettyString(Color c) {
    eng::Hsv hsv = eng::RgbToHsv(c);
    // Dark and pale colours are settled before the hue is looked at, as it says little about them.
    if (hsv.v < 0.1f) return "black";
    if (hsv.s < 0.2f) return hsv.v < 0.25f ? "black" : (hsv.v < 0.75f ? "grey" : "white");
    // Cuts the hue into tenths: 0.33 becomes 3.3 and floors to 3, green. From 0.9 up the default
    // applies.
    switch (static_cast<int>(std::floor(hsv.h * 10))) {
        case 0:
            return "red";
        case 1:
            return hsv.s < 0.5f ? "brown" : "orange";
        case 2:
            return "lime";
        case 3:
            return "green";
        case 4:
            return "cyan";
        case 5:
            return "sky";
        case 6:
            return "blue";
        case 7:
            return "navy";
        case 8:
            return "purple";
        default:
            return "magenta";
    }
}

void Log(Color32 c) {
    char text[48];
    std::snprintf(text, sizeof text, "RGBA(%d, %d, %d, %d)", c.r, c.g, c.b, c.a);
    eng::Log::Info("<color=#" + ColorToHex(c) + ">" + text + "</color>");
}
void Log(Color c) {
    char text[80];
    // Floats have no fixed width; snprintf cuts the text at the buffer's size and still terminates
    // it.
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
    eng::Log::Info("<color=#" + ColorToHex(c) + ">" + text + "</color>");
}

void LogJSON(std::string_view input) {
    std::string out;
    size_t piece = 0, start = 0;
    // Runs one step past the last character so that the final piece is written too. Pieces with an
    // odd index lie between quotes: {"a":1} splits into {, a and :1}, and only a is coloured.
    for (size_t i = 0; i <= input.size(); ++i) {
        if (i < input.size() && input[i] != '"') continue;
        std::string_view part = input.substr(start, i - start);
        if (piece % 2 == 0)
            out += part;
        else
            out += "\"<color=navy>" + std::string(part) + "</color>\"";
        ++piece;
        start = i + 1;
    }
    eng::Log::Info(out);
}

std::string Place(std::string_view s, std::span<const std::string> o) {
    std::string out(s);
    for (size_t i = 0; i < o.size(); ++i) {
        std::string key = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so a value holding its own placeholder does
        // not loop. Later numbers do search earlier values: {0} with the values {1} and x ends as
        // x. Placeholders without a value stay.
        for (size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + o[i].size()))
            out.replace(at, key.size(), o[i]);
    }
    return out;
}

std::string ReplaceMany(std::string_view s, std::string_view replacement,
                        std::span<const std::string> searchValues) {
    std::string out(s);
    for (const std::string& search : searchValues) {
        // An empty text matches at every position, so the loop below would never end.
        if (search.empty()) continue;
        // Searches run in the given order, so a later one also finds text that earlier
        // replacements formed.
        for (size_t at = out.find(search); at != std::string::npos;
             at = out.find(search, at + replacement.size()))
            out.replace(at, search.size(), replacement);
    }
    return out;
}

std::string Capitalise(std::string_view s) {
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        // toupper and tolower are undefined for negative values, which a plain char may hold.
        unsigned char ch = static_cast<unsigned char>(out[i]);
        out[i] = static_cast<char>(i == 0 ? std::toupper(ch) : std::tolower(ch));
    }
    return out;
}

std::string TextForm(std::string_view v) {
    return std::string(v);
}
std::string TextForm(long long v) {
    return std::to_string(v);
}
std::string TextForm(float v) {
    char buf[32];
    // Writes the shortest text that reads back as the same value, whatever the locale. 32 bytes
    // hold any such text; it is not terminated, so the string is built from its two ends.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
std::string TextForm(double v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
std::string TextForm(bool v) {
    return v ? "True" : "False";
}

}  // namespace ExtensionMethods
