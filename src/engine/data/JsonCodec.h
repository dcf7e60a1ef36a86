#pragma once
// Values to and from JSON for records, field tables and assets. Members keep their declaration
// order; floats are written in the shortest form that reads back to the same 32-bit value; enums
// are numbers; the number format never depends on the locale. Reading never throws: a value that
// does not fit is reported (with its path) and the old value is kept.
//
// Other types join by declaring, next to the type:
//   void WriteJsonValue(Json& out, const T& value);
//   void ReadJsonValue(const Json& in, T& value, JsonReader& reader);
// (a type with only nlohmann's to_json/from_json also works, with less precise problem lines).
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/Record.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace eng {

using Json = nlohmann::ordered_json;

// Collects what could not be read, each line naming where (an asset, a template object) and the
// member path ("questData.quests[3].status").
class JsonReader {
  public:
    explicit JsonReader(std::string where = {}, bool reportUnknownMembers = true)
        : where_(std::move(where)), reportUnknown_(reportUnknownMembers) {}

    bool ReportsUnknownMembers() const { return reportUnknown_; }
    void Problem(std::string_view message);
    void Expected(std::string_view what, const Json& found);
    const std::vector<std::string>& Problems() const { return problems_; }
    bool Clean() const { return problems_.empty(); }
    // Writes every problem to the developer log as a warning.
    void LogProblems() const;

    // Path scopes: the reader's path grows by a member name or an index while the scope lives.
    class Scope {
      public:
        Scope(JsonReader& r, size_t oldLength) : reader_(r), oldLength_(oldLength) {}
        ~Scope() { reader_.path_.resize(oldLength_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        JsonReader& reader_;
        size_t oldLength_;
    };
    Scope Member(std::string_view name);
    Scope Index(size_t index);
    const std::string& Path() const { return path_; }

  private:
    std::string where_;
    std::string path_;
    bool reportUnknown_;
    std::vector<std::string> problems_;
};

// The double that prints as the shortest text reading back to exactly `value`.
double JsonFloat(float value);
// "a string \"abc\"", "the number 3", "an object", "null": for problem lines.
std::string DescribeJson(const Json& value);

template <typename T>
void WriteJson(Json& out, const T& value);
template <typename T>
void ReadJson(const Json& in, T& value, JsonReader& reader);

template <typename T>
Json ToJson(const T& value) {
    Json out;
    WriteJson(out, value);
    return out;
}

// Value types of assets and templates.
void WriteJsonValue(Json& out, const Vec2& v);
void ReadJsonValue(const Json& in, Vec2& v, JsonReader& reader);
void WriteJsonValue(Json& out, const Vec3& v);
void ReadJsonValue(const Json& in, Vec3& v, JsonReader& reader);
void WriteJsonValue(Json& out, const Rect& r);
void ReadJsonValue(const Json& in, Rect& r, JsonReader& reader);
// {"r","g","b","a"}; reads also [r, g, b(, a)] and "#RRGGBB(AA)".
void WriteJsonValue(Json& out, const Color& c);
void ReadJsonValue(const Json& in, Color& c, JsonReader& reader);
void WriteJsonValue(Json& out, const Color32& c);
void ReadJsonValue(const Json& in, Color32& c, JsonReader& reader);
// {"keys": [{"time","value","inTangent","outTangent"}, ...]}; reads also the bare key array.
void WriteJsonValue(Json& out, const AnimationCurve& curve);
void ReadJsonValue(const Json& in, AnimationCurve& curve, JsonReader& reader);
// {"mode", "colorKeys": [{"color","time"}], "alphaKeys": [{"alpha","time"}]}.
void WriteJsonValue(Json& out, const Gradient& gradient);
void ReadJsonValue(const Json& in, Gradient& gradient, JsonReader& reader);

// True when the double converts to a finite float: below FLT_MAX plus half its last step, which
// still rounds to FLT_MAX.
inline bool FitsFloat(double d) {
    return std::fabs(d) < 3.4028235677973366e38;
}

namespace detail {
// Reads in[name] into `out` when the member is there.
void ReadFloatMember(const Json& in, const char* name, float& out, JsonReader& reader);

template <typename I>
void ReadInteger(const Json& in, I& value, JsonReader& reader) {
    using Limits = std::numeric_limits<I>;
    if (in.is_number_unsigned()) {
        auto v = in.get<uint64_t>();
        if (v <= static_cast<uint64_t>(Limits::max())) {
            value = static_cast<I>(v);
            return;
        }
    } else if (in.is_number_integer()) {
        auto v = in.get<int64_t>();
        if (v >= static_cast<int64_t>(Limits::min()) &&
            (v < 0 || static_cast<uint64_t>(v) <= static_cast<uint64_t>(Limits::max()))) {
            value = static_cast<I>(v);
            return;
        }
    } else if (in.is_number_float()) {
        double d = in.get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e18 &&
            d >= static_cast<double>(Limits::min()) && d <= static_cast<double>(Limits::max())) {
            value = static_cast<I>(d);
            return;
        }
    }
    reader.Expected(Limits::is_signed ? "a whole number" : "a whole number from 0", in);
}

template <typename T>
void ReadRecord(const Json& in, T& value, JsonReader& reader) {
    if (!in.is_object()) {
        reader.Expected("an object", in);
        return;
    }
    T::VisitRecord(value, [&](const char* name, auto& member) {
        auto it = in.find(name);
        if (it == in.end()) return;
        auto scope = reader.Member(name);
        ReadJson(*it, member, reader);
    });
    if (!reader.ReportsUnknownMembers()) return;
    for (auto it = in.begin(); it != in.end(); ++it) {
        bool known = false;
        T::VisitRecord(value, [&](const char* name, auto&) { known = known || it.key() == name; });
        if (!known) {
            auto scope = reader.Member(it.key());
            reader.Problem("unknown member (ignored)");
        }
    }
}
}  // namespace detail

template <typename T>
void WriteJson(Json& out, const T& value) {
    if constexpr (Record<T>) {
        out = Json::object();
        T::VisitRecord(value, [&](const char* name, const auto& member) { WriteJson(out[name], member); });
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        out = JsonFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (detail::IsVector<T>::value || detail::IsStdArray<T>::value) {
        out = Json::array();
        using E = typename T::value_type;
        for (const auto& element : value) {
            out.push_back(Json());
            WriteJson(out.back(), static_cast<const E&>(element));
        }
    } else if constexpr (std::is_same_v<T, Json>) {
        out = value;
    } else if constexpr (requires(Json & j) { WriteJsonValue(j, value); }) {
        WriteJsonValue(out, value);
    } else {
        out = value;  // a type with nlohmann's own to_json
    }
}

template <typename T>
void ReadJson(const Json& in, T& value, JsonReader& reader) {
    if constexpr (Record<T>) {
        detail::ReadRecord(in, value, reader);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (in.is_boolean())
            value = in.get<bool>();
        else
            reader.Expected("true or false", in);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw = static_cast<std::underlying_type_t<T>>(value);
        detail::ReadInteger(in, raw, reader);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        detail::ReadInteger(in, value, reader);
    } else if constexpr (std::is_floating_point_v<T>) {
        // A number too large for the type is refused (converting it would be undefined).
        double d = in.is_number() ? in.get<double>() : 0.0;
        if (in.is_number() && (!std::is_same_v<T, float> || FitsFloat(d)))
            value = static_cast<T>(d);
        else
            reader.Expected("a number", in);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (in.is_string())
            value = in.get_ref<const std::string&>();
        else if (in.is_null())
            value.clear();
        else
            reader.Expected("a string", in);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!in.is_array()) {
            reader.Expected("a list", in);
            return;
        }
        using E = typename T::value_type;
        value.assign(in.size(), E{});
        for (size_t i = 0; i < in.size(); ++i) {
            auto scope = reader.Index(i);
            if constexpr (std::is_same_v<E, bool>) {
                bool b = false;
                ReadJson(in[i], b, reader);
                value[i] = b;
            } else {
                ReadJson(in[i], value[i], reader);
            }
        }
    } else if constexpr (detail::IsStdArray<T>::value) {
        if (!in.is_array()) {
            reader.Expected("a list", in);
            return;
        }
        if (in.size() != value.size())
            reader.Problem("expected " + std::to_string(value.size()) + " entries, found " +
                           std::to_string(in.size()));
        for (size_t i = 0; i < in.size() && i < value.size(); ++i) {
            auto scope = reader.Index(i);
            ReadJson(in[i], value[i], reader);
        }
    } else if constexpr (std::is_same_v<T, Json>) {
        value = in;
    } else if constexpr (requires { ReadJsonValue(in, value, reader); }) {
        ReadJsonValue(in, value, reader);
    } else {
        try {  // a type with nlohmann's own from_json
            in.get_to(value);
        } catch (const std::exception& e) {
            reader.Problem(e.what());
        }
    }
}

}  // namespace eng
