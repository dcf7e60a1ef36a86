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
// How deep arrays and objects may nest in any text the game reads: deeper text is refused before
// it is parsed, so no reader (or a later copy or dump) can run out of stack on it.
constexpr int kMaxJsonDepth = 256;

// The one way the game parses text it did not write this run (stored files, assets, maps, server
// replies). Nothing, with `why` saying what was wrong, when the library refuses the text for any
// reason (bad syntax, a number out of range, ...) or it nests deeper than `maxDepth`. Never throws.
std::optional<Json> ParseJsonBounded(std::string_view text, std::string& why, bool allowComments = false,
                                     int maxDepth = kMaxJsonDepth);
// How deeply the text's arrays and objects nest (strings and, when allowed, comments skipped);
// stops counting once past `stopAbove`.
int JsonNestingDepth(std::string_view text, bool allowComments, int stopAbove);
// As ParseJsonBounded, for readers that check `is_discarded()`: a discarded value on any refusal.
Json ParseJsonOrDiscarded(std::string_view text);
// As ParseJsonBounded, logged as an error naming `what`.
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
