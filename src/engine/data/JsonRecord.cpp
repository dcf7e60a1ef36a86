#include "engine/data/JsonRecord.h"

#include "engine/core/Log.h"

namespace eng {

std::string DumpJsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJsonText(std::string_view text, std::string_view what, bool allowComments) {
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, allowComments);
    } catch (const Json::parse_error& e) {
        Log::Error(LogText(what, ": expected JSON text, found something else (", e.what(), ")"));
        return std::nullopt;
    }
}

}  // namespace eng
