/*
 * Reads JSON so that checks can chain lookups without testing every step. Field and Items return
 * references into the given document, or to a shared null or empty array when nothing suitable is
 * there, and the typed readers turn such values into an empty optional or a fallback. Resolve
 * follows a textual path through a document and uses Field and Matches for its selectors.
 * SameValue and Short serve comparison and messages.
 */
#include "JsonAccess.h"

#include <cmath>

namespace worldcheck {

namespace {
// One static value serves every failed lookup, so the returned reference stays valid for the whole
// run.
const Json& Null() {
    static const Json null;
    return null;
}
const Json& EmptyArray() {
    static const Json empty = Json::array();
    return empty;
}

// Selector text is compared with numbers by value, so "3" finds both 3 and 3.0. Booleans, nulls
// and containers match nothing.
bool Matches(const Json& value, std::string_view wanted) {
    if (value.is_string()) return value.get<std::string>() == wanted;
    if (value.is_number()) {
        try {
            return std::abs(value.get<double>() - std::stod(std::string(wanted))) < 1e-9;
        } catch (...) {
            // stod throws on text that does not start with a number; for a numeric field that
            // simply means no match.
            return false;
        }
    }
    return false;
}
}  // namespace

// Accepts the null it returns itself, which is why Field(Field(a, "b"), "c") works when "b" is
// missing. The result refers into the object and must not outlive it.
const Json& Field(const Json& object, std::string_view key) {
    if (!object.is_object()) return Null();
    auto it = object.find(std::string(key));
    return it == object.end() ? Null() : *it;
}

const Json& Items(const Json& object, std::string_view key) {
    const Json& v = Field(object, key);
    return v.is_array() ? v : EmptyArray();
}

// Judges by value, not by how the number is written: 2 and 2.0 give 2, while 2.5 and the string
// "2" give nothing.
std::optional<int> IntOf(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    double d = value.get<double>();
    if (std::floor(d) != d) return std::nullopt;
    return static_cast<int>(d);
}

std::optional<double> NumOf(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

std::string StrOf(const Json& value, std::string fallback) {
    return value.is_string() ? value.get<std::string>() : fallback;
}

// Only a real JSON boolean counts; the number 1 gives the fallback.
bool BoolOf(const Json& value, bool fallback) {
    return value.is_boolean() ? value.get<bool>() : fallback;
}

// x and y are written only on success, so callers must test the result before using them. It also
// serves for other pairs, such as sizes and range ends.
bool PointOf(const Json& value, double& x, double& y) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return false;
    x = value[0].get<double>();
    y = value[1].get<double>();
    return true;
}

// Returns a pointer into root, or null as soon as a step finds nothing. An empty path gives root
// itself. For "/areas/[2]/name" it takes the key, then the third element, then its name.
const Json* Resolve(const Json& root, std::string_view path) {
    const Json* cur = &root;
    size_t pos = 0;
    while (pos < path.size()) {
        if (path[pos] == '/') {
            ++pos;
            continue;
        }
        size_t end = path.find('/', pos);
        std::string_view seg =
            path.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // The position moves on before the segment is decoded, so the continue after an index step
        // does not read the same segment again.
        pos = end == std::string_view::npos ? path.size() : end;
        if (seg.size() > 2 && seg.front() == '[' && seg.back() == ']') {
            std::string_view inner = seg.substr(1, seg.size() - 2);
            size_t eq = inner.find('=');
            if (!cur->is_array()) return nullptr;
            if (eq == std::string_view::npos) {
                size_t index = std::stoul(std::string(inner));
                if (index >= cur->size()) return nullptr;
                cur = &(*cur)[index];
                continue;
            }
            // The first element that matches wins, so a selector should name a field that is
            // unique in its list.
            std::string_view key = inner.substr(0, eq);
            std::string_view wanted = inner.substr(eq + 1);
            const Json* found = nullptr;
            for (const Json& element : *cur) {
                if (Matches(Field(element, key), wanted)) {
                    found = &element;
                    break;
                }
            }
            if (!found) return nullptr;
            cur = found;
        } else {
            if (!cur->is_object()) return nullptr;
            auto it = cur->find(std::string(seg));
            if (it == cur->end()) return nullptr;
            cur = &*it;
        }
    }
    return cur;
}

// Arrays must agree in order, objects only by key. The tolerance applies to numbers at any depth,
// because the elements are compared by the same function.
bool SameValue(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) < 1e-6;
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameValue(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        // With equal sizes, finding each key of a in b also proves that b has no extra keys.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            auto other = b.find(it.key());
            if (other == b.end() || !SameValue(*it, *other)) return false;
        }
        return true;
    }
    return a == b;
}

// Longer text is cut to 77 bytes plus three dots, exactly 80; text of 80 bytes is kept whole.
std::string Short(const Json& value) {
    std::string text = value.dump();
    return text.size() > 80 ? text.substr(0, 77) + "..." : text;
}

}  // namespace worldcheck
