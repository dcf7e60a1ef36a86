/*
 * Turns vectors, rectangles and colours into JSON objects and back, and collects the problem lines
 * that reading produces. Nested reads go through ReadJson while a scope from Member or Index is
 * held, so a problem line carries the path to the value. In the object forms a member may be left
 * out and then keeps its old value.
 */
#include "engine/data/JsonCodec.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

// Absent and null differ here: an absent member returns silently, while null is reported as not
// being a number. The old value stays in both cases.
void detail::ReadFloatMember(const Json& in, const char* name, float& out, JsonReader& reader) {
    auto it = in.find(name);
    if (it == in.end()) return;
    auto scope = reader.Member(name);
    ReadJson(*it, out, reader);
}

namespace {
// Element i goes to *out[i], so out needs at least maxCount entries. False means the list had the
// wrong shape and nothing was written or reported, which leaves the message to the caller. An
// element that is not a number is reported under its index and the result is still true.
bool ReadFloatArray(const Json& in, float* out[], size_t minCount, size_t maxCount, JsonReader& reader) {
    if (!in.is_array() || in.size() < minCount || in.size() > maxCount) return false;
    for (size_t i = 0; i < in.size(); ++i) {
        auto scope = reader.Index(i);
        ReadJson(in[i], *out[i], reader);
    }
    return true;
}
}  // namespace

// With where "menu" and path "pos.x" the line reads "menu: pos.x: message"; an empty part drops
// out together with its colon.
void JsonReader::Problem(std::string_view message) {
    std::string line = where_;
    if (!path_.empty()) line += (line.empty() ? "" : ": ") + path_;
    if (!line.empty()) line += ": ";
    line += message;
    problems_.push_back(std::move(line));
}

void JsonReader::Expected(std::string_view what, const Json& found) {
    Problem(LogText("expected ", what, ", found ", DescribeJson(found)));
}

void JsonReader::LogProblems() const {
    for (const auto& p : problems_) Log::Warning(p);
}

JsonReader::Scope JsonReader::Member(std::string_view name) {
    size_t old = path_.size();
    if (!path_.empty()) path_ += '.';
    path_ += name;
    // Scope cannot be copied, so it is built directly in the caller's variable. The old length was
    // taken before the dot was added, so closing the scope removes dot and name together. Nested
    // scopes must close innermost first, since each one cuts the path back to a fixed length.
    return Scope(*this, old);
}

JsonReader::Scope JsonReader::Index(size_t index) {
    size_t old = path_.size();
    path_ += '[';
    path_ += std::to_string(index);
    path_ += ']';
    return Scope(*this, old);
}

// Widening 0.1f directly would print as 0.10000000149011612. Going through the shortest float text
// "0.1" and parsing that as a double gives a value that prints as 0.1. Infinities become NaN too,
// and nlohmann writes NaN as null.
double JsonFloat(float value) {
    if (!std::isfinite(value)) return std::numeric_limits<double>::quiet_NaN();
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    auto read = std::from_chars(text, written.ptr, shortest);
    // The shortcut counts only if narrowing the double gives the same float again; otherwise the
    // exact widening below is used, which is longer in print but loses nothing.
    if (written.ec == std::errc() && read.ec == std::errc() && static_cast<float>(shortest) == value)
        return shortest;
    return static_cast<double>(value);
}

std::string DescribeJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Json::value_t::string: {
            const auto& s = value.get_ref<const std::string&>();
            // Cuts at 40 bytes to keep a problem line short; a string of exactly 40 is shown
            // whole.
            std::string shown = s.size() > 40 ? s.substr(0, 40) + "..." : s;
            return "a string \"" + shown + "\"";
        }
        case Json::value_t::array:
            return "a list of " + std::to_string(value.size());
        case Json::value_t::object:
            return "an object";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "the number " + value.dump();
        default:
            return "a value of another kind";
    }
}

void WriteJsonValue(Json& out, const Vec2& v) {
    out = Json{{"x", JsonFloat(v.x)}, {"y", JsonFloat(v.y)}};
}

void ReadJsonValue(const Json& in, Vec2& v, JsonReader& reader) {
    if (in.is_object()) {
        detail::ReadFloatMember(in, "x", v.x, reader);
        detail::ReadFloatMember(in, "y", v.y, reader);
        return;
    }
    float* parts[] = {&v.x, &v.y};
    if (!ReadFloatArray(in, parts, 2, 2, reader)) reader.Expected("a 2D vector {\"x\", \"y\"}", in);
}

void WriteJsonValue(Json& out, const Vec3& v) {
    out = Json{{"x", JsonFloat(v.x)}, {"y", JsonFloat(v.y)}, {"z", JsonFloat(v.z)}};
}

void ReadJsonValue(const Json& in, Vec3& v, JsonReader& reader) {
    if (in.is_object()) {
        detail::ReadFloatMember(in, "x", v.x, reader);
        detail::ReadFloatMember(in, "y", v.y, reader);
        detail::ReadFloatMember(in, "z", v.z, reader);
        return;
    }
    float* parts[] = {&v.x, &v.y, &v.z};
    // Two entries are enough and leave z alone: [1, 2] read over (5, 6, 7) gives (1, 2, 7).
    if (!ReadFloatArray(in, parts, 2, 3, reader)) reader.Expected("a 3D vector {\"x\", \"y\", \"z\"}", in);
}

void WriteJsonValue(Json& out, const Rect& r) {
    out = Json{{"x", JsonFloat(r.x)},
               {"y", JsonFloat(r.y)},
               {"width", JsonFloat(r.width)},
               {"height", JsonFloat(r.height)}};
}

void ReadJsonValue(const Json& in, Rect& r, JsonReader& reader) {
    if (!in.is_object()) {
        reader.Expected("a rectangle {\"x\", \"y\", \"width\", \"height\"}", in);
        return;
    }
    detail::ReadFloatMember(in, "x", r.x, reader);
    detail::ReadFloatMember(in, "y", r.y, reader);
    detail::ReadFloatMember(in, "width", r.width, reader);
    detail::ReadFloatMember(in, "height", r.height, reader);
}

void WriteJsonValue(Json& out, const Color& c) {
    out = Json{{"r", JsonFloat(c.r)}, {"g", JsonFloat(c.g)}, {"b", JsonFloat(c.b)}, {"a", JsonFloat(c.a)}};
}

void ReadJsonValue(const Json& in, Color& c, JsonReader& reader) {
    if (in.is_object()) {
        detail::ReadFloatMember(in, "r", c.r, reader);
        detail::ReadFloatMember(in, "g", c.g, reader);
        detail::ReadFloatMember(in, "b", c.b, reader);
        detail::ReadFloatMember(in, "a", c.a, reader);
        return;
    }
    if (in.is_string()) {
        // Text that does not parse falls through to the report at the end with c unchanged.
        if (auto hex = ParseHexColor(in.get_ref<const std::string&>())) {
            c = ToColor(*hex);
            return;
        }
    } else {
        // A list of three has no alpha, so it is preset to opaque: [1, 0, 0] gives a = 1 whatever
        // c held. This has to come before the read, or it would overwrite a fourth entry. An
        // object without "a" keeps the old alpha instead.
        c.a = 1;
        float* parts[] = {&c.r, &c.g, &c.b, &c.a};
        if (ReadFloatArray(in, parts, 3, 4, reader)) return;
    }
    reader.Expected("a colour {\"r\", \"g\", \"b\", \"a\"} or \"#RRGGBB\"", in);
}

void WriteJsonValue(Json& out, const Color32& c) {
    out = Json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}

void ReadJsonValue(const Json& in, Color32& c, JsonReader& reader) {
    if (in.is_string()) {
        if (auto hex = ParseHexColor(in.get_ref<const std::string&>())) {
            c = *hex;
            return;
        }
    } else if (in.is_object()) {
        uint8_t* parts[] = {&c.r, &c.g, &c.b, &c.a};
        const char* names[] = {"r", "g", "b", "a"};
        for (int i = 0; i < 4; ++i)
            if (auto it = in.find(names[i]); it != in.end()) {
                auto scope = reader.Member(names[i]);
                // The channels are uint8_t, so this takes whole numbers from 0 to 255. 255.0 is
                // accepted; 256 or 1.5 is reported under the channel's name and the old value
                // stays.
                ReadJson(*it, *parts[i], reader);
            }
        return;
    }
    reader.Expected("an 8-bit colour {\"r\", \"g\", \"b\", \"a\"} or \"#RRGGBB\"", in);
}

}  // namespace eng
