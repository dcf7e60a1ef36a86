/*
 * Turns JSON values into text and text into JSON values, refusing text that nests too deep before
 * the parser sees it. Both parsing wrappers go through ParseJsonBounded, which first has
 * JsonNestingDepth scan the raw characters and then lets the library parse; the wrappers differ in
 * how a refusal reaches the caller.
 */
#include "engine/data/JsonRecord.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

std::string DumpJsonText(const Json& value) {
    // The replace handler keeps invalid UTF-8 from throwing; the indent of -1 puts everything on
    // one line.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int JsonNestingDepth(std::string_view text, bool allowComments, int stopAbove) {
    int depth = 0, deepest = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Brackets inside a string do not count, and the character after a backslash is skipped so
        // that an escaped quote does not end the string: ["a\"["] has depth 1.
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (allowComments && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (allowComments && c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            size_t end = text.find("*/", i + 2);
            // Lands on the closing slash, which the loop's own ++i then steps over; an unclosed
            // comment ends the scan.
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > stopAbove) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::optional<Json> ParseJsonBounded(std::string_view text, std::string& why, bool allowComments,
                                     int maxDepth) {
    if (JsonNestingDepth(text, allowComments, maxDepth) > maxDepth) {
        why = LogText("it nests deeper than ", maxDepth, " levels");
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, allowComments);
    } catch (const std::exception& e) {
        // parse_error, out_of_range (a number too large), or anything else the library refuses.
        why = e.what();
        return std::nullopt;
    }
}

Json ParseJsonOrDiscarded(std::string_view text) {
    std::string why;
    std::optional<Json> json = ParseJsonBounded(text, why);
    return json ? std::move(*json) : Json(Json::value_t::discarded);
}

std::optional<Json> ParseJsonText(std::string_view text, std::string_view what, bool allowComments) {
    std::string why;
    auto json = ParseJsonBounded(text, why, allowComments);
    if (!json) Log::Error(LogText(what, ": expected JSON text, found something else (", why, ")"));
    return json;
}

}  // namespace eng
