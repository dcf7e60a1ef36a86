#pragma once
// The single optional argument of a call by name (messages, delayed invokes, data event bindings).
#include <string>
#include <type_traits>
#include <variant>

namespace eng {

using CallArg = std::variant<std::monostate, bool, int, float, std::string>;

inline bool HasArg(const CallArg& a) { return !std::holds_alternative<std::monostate>(a); }

// What a method called by name takes, so data bindings can be checked against it.
enum class ArgKind { None, Bool, Int, Float, String };

template <typename T>
constexpr ArgKind ArgKindFor() {
    if constexpr (std::is_same_v<T, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<T, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>)
        return ArgKind::Int;
    else
        return ArgKind::String;
}

// Reads the argument as the type a method wants; ints and floats convert into each other.
template <typename T>
T ArgAs(const CallArg& a) {
    if constexpr (std::is_same_v<T, float>) {
        if (auto* f = std::get_if<float>(&a)) return *f;
        if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
        return 0.0f;
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        if (auto* i = std::get_if<int>(&a)) return static_cast<T>(*i);
        if (auto* f = std::get_if<float>(&a)) return static_cast<T>(static_cast<int>(*f));
        return T{};
    } else if constexpr (std::is_same_v<T, bool>) {
        if (auto* b = std::get_if<bool>(&a)) return *b;
        if (auto* i = std::get_if<int>(&a)) return *i != 0;
        return false;
    } else {
        if (auto* s = std::get_if<std::string>(&a)) return *s;
        return std::string{};
    }
}

}  // namespace eng
