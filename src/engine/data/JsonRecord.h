#pragma once
// Plain records as JSON text: members in declaration order under their own names, no whitespace,
// floats that read back to the same 32-bit value, enums as numbers, 3D vectors as {"x","y","z"},
// nested records in their own declaration order. Reading starts from whatever the record holds
// (a new record's defaults), overwrites each member the text has and ignores members it does not
// know; a member of the wrong type keeps its value and is reported.
//
//   std::string text = eng::ToJsonText(profile);
//   SaveProfile loaded;                        // defaults
//   eng::ReadJsonText(text, loaded, "profile 2");
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/JsonCodec.h"

namespace eng {

// Compact UTF-8 text; invalid UTF-8 inside strings is replaced, never fatal.
std::string DumpJsonText(const Json& value);
// Nothing (logged with `what`) when the text is not JSON.
std::optional<Json> ParseJsonText(std::string_view text, std::string_view what, bool allowComments = false);

template <typename T>
std::string ToJsonText(const T& value) {
    return DumpJsonText(ToJson(value));
}

// False when the text is not JSON (the record is untouched). Member problems go to the developer
// log as warnings, each naming `what` and the member's path.
template <typename T>
bool ReadJsonText(std::string_view text, T& value, std::string_view what = "record") {
    std::optional<Json> json = ParseJsonText(text, what);
    if (!json) return false;
    JsonReader reader(std::string(what), false);
    ReadJson(*json, value, reader);
    reader.LogProblems();
    return true;
}

// A new record of its defaults, overwritten from the text.
template <typename T>
T FromJsonText(std::string_view text, std::string_view what = "record") {
    T value{};
    ReadJsonText(text, value, what);
    return value;
}

}  // namespace eng
