/*
 * Reads and writes single typed values in the preferences store, apart from the profile slots.
 * Numbers go in as they are, a bool as an int, and the bool and int arrays as plain text with one
 * character per element. String lists go through SetString and GetString instead, so their text is
 * encrypted. A getter returns the caller's default when its key is absent, and most accessors
 * report the value through LogAccess.
 */
#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "profile/SaveData.h"
#include "profile/SimpleAES.h"

namespace {
// Used for log text only: %g keeps six significant digits (1234567 becomes 1.23457e+06), while the
// store receives the float itself.
std::string FloatText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}
}  // namespace

void SaveData::LogAccess(std::string_view verb, std::string_view kind, std::string_view key,
                         std::string_view value) {
    if (!showDebug) return;
    eng::Log::Debug(
        eng::LogText("<color=maroon>", verb, " ", kind, " <b>", key, "</b> as <b>", value, "</b></color>"));
}

void SaveData::SetPlain(std::string_view key, std::string value) {
    eng::Prefs().SetString(key, std::move(value));
}

// The HasKey test keeps an absent key (nullopt) apart from a key stored with empty text, which a
// bare GetString could not do.
std::optional<std::string> SaveData::GetPlain(std::string_view key) {
    if (!eng::Prefs().HasKey(key)) return std::nullopt;
    return eng::Prefs().GetString(key);
}

void SaveData::SetInt(std::string_view key, int value) {
    LogAccess("Setting", "int", key, std::to_string(value));
    eng::Prefs().SetInt(key, value);
}

int SaveData::GetInt(std::string_view key, int defaultValue) {
    int value = eng::Prefs().GetInt(key, defaultValue);
    LogAccess("Getting", "int", key, std::to_string(value));
    return value;
}

void SaveData::SetFloat(std::string_view key, float value) {
    LogAccess("Setting", "float", key, FloatText(value));
    eng::Prefs().SetFloat(key, value);
}

float SaveData::GetFloat(std::string_view key, float defaultValue) {
    float value = eng::Prefs().GetFloat(key, defaultValue);
    LogAccess("Getting", "float", key, FloatText(value));
    return value;
}

void SaveData::SetBool(std::string_view key, bool value) {
    LogAccess("Setting", "bool", key, value ? "True" : "False");
    eng::Prefs().SetInt(key, value ? 1 : 0);
}

bool SaveData::GetBool(std::string_view key, bool defaultValue) {
    // A stored number other than 1 reads as false; the default counts only when the key is absent.
    bool value = eng::Prefs().HasKey(key) ? eng::Prefs().GetInt(key, 0) == 1 : defaultValue;
    LogAccess("Getting", "bool", key, value ? "True" : "False");
    return value;
}

// Undoes the stored form in order, Base64 first and then AES. A failure in either step is logged
// and gives the default, so a caller cannot tell damaged text from a missing key by the result.
std::string SaveData::GetString(std::string_view key, std::string_view defaultValue) {
    auto stored = GetPlain(key);
    if (!stored) return std::string(defaultValue);
    auto bytes = eng::crypto::Base64Decode(*stored);
    auto text = bytes ? SimpleAES().Decrypt(*bytes) : std::nullopt;
    if (!text) {
        eng::Log::Error(eng::LogText("Stored string \"", key, "\" does not decode; the default is used"));
        return std::string(defaultValue);
    }
    if (showDebug) eng::Log::Debug(eng::LogText("Read \"", key, "\": ", eng::Log::Digest(*text)));
    return *text;
}

// One vector takes two float entries: key "pos" is stored as "posX" and "posY".
void SaveData::SetVector2(std::string_view key, eng::Vec2 value) {
    LogAccess("Setting", "vector2", key, FloatText(value.x) + ", " + FloatText(value.y));
    eng::Prefs().SetFloat(std::string(key) + "X", value.x);
    eng::Prefs().SetFloat(std::string(key) + "Y", value.y);
}

eng::Vec2 SaveData::GetVector2(std::string_view key, eng::Vec2 defaultValue) {
    std::string x = std::string(key) + "X", y = std::string(key) + "Y";
    // Only the X entry is tested, since SetVector2 writes both; the two key suffixes must stay the
    // same in both methods.
    eng::Vec2 value =
        eng::Prefs().HasKey(x) ? eng::Vec2{eng::Prefs().GetFloat(x), eng::Prefs().GetFloat(y)} : defaultValue;
    LogAccess("Getting", "vector2", key, FloatText(value.x) + ", " + FloatText(value.y));
    return value;
}

void SaveData::SetStringList(std::string_view key, const std::vector<std::string>& value) {
    std::string joined;
    // Each entry brings its own comma and the loop below strips those at the end: "a" and "b"
    // become "a,b,", then "a,b". Commas inside an entry are not escaped, so entries must not
    // contain any.
    for (const auto& entry : value) joined += entry + ",";
    while (!joined.empty() && joined.back() == ',') joined.pop_back();
    LogAccess("Setting", "stringList", key, joined);
    SetString(key, joined);
}

std::vector<std::string> SaveData::GetStringList(std::string_view key,
                                                 const std::vector<std::string>& defaultValue) {
    // Tested here because GetString would return its own fallback text for an absent key, and that
    // would be split into a list instead of giving the caller's default.
    if (!eng::Prefs().HasKey(key)) return defaultValue;
    std::string text = GetString(key, "");
    LogAccess("Getting", "stringList", key, text);
    std::vector<std::string> list;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        list.push_back(text.substr(start, comma - start));
    // The last entry has no comma after it, so the loop leaves it for this line.
    list.push_back(text.substr(start));
    return list;
}

void SaveData::SetBoolArray(std::string_view key, const std::vector<bool>& value) {
    std::string text;
    // Position in the text is the index, so the length is stored without a separate count: true,
    // false, true gives "101".
    for (bool b : value) text += b ? '1' : '0';
    LogAccess("Setting", "bool array", key, text);
    SetPlain(key, std::move(text));
}

std::vector<bool> SaveData::GetBoolArray(std::string_view key, const std::vector<bool>& defaultValue) {
    auto text = GetPlain(key);
    if (!text) return defaultValue;
    LogAccess("Getting", "bool array", key, *text);
    std::vector<bool> value;
    for (char c : *text) value.push_back(c == '1');
    return value;
}

void SaveData::SetIntArray(std::string_view key, const std::vector<int>& value) {
    std::string text;
    for (int v : value) {
        if (v < 0 || v > 9)
            eng::Log::Warning(eng::LogText("SetIntArray ", key, ": ", v, " is not one digit; clamped"));
        // Each value must fill exactly one character or the later indexes would shift, hence the
        // clamp: 3, 12, -1 is stored as "390".
        text += static_cast<char>('0' + std::clamp(v, 0, 9));
    }
    LogAccess("Setting", "int array", key, text);
    SetPlain(key, std::move(text));
}

std::vector<int> SaveData::GetIntArray(std::string_view key, const std::vector<int>& defaultValue) {
    auto text = GetPlain(key);
    if (!text) return defaultValue;
    LogAccess("Getting", "int array", key, *text);
    std::vector<int> value;
    // A character that is not a digit becomes 0 rather than being skipped, which keeps the later
    // elements at their indexes.
    for (char c : *text) value.push_back(c >= '0' && c <= '9' ? c - '0' : 0);
    return value;
}

void SaveData::SaveOverworldPosition() {
    eng::Log::Info("<b><color=purple>Saving overworld position</color></b>");
    const auto& p = currentSaveProfile.overworldPosition;
    // Only x and y are stored, under "overworldPositionX" and "overworldPositionY"; z is left out.
    // These entries are separate from the profile's own JSON, which Save writes.
    SetVector2("overworldPosition", {p.x, p.y});
    SetBool("completedTutorial", currentSaveProfile.completedTutorial);
}
