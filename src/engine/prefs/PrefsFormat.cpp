// The stored form of the preferences: a header line with the length and checksum, then JSON.
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/data/JsonRecord.h"
#include "engine/prefs/FilePreferences.h"

namespace eng {
namespace {
// Decode compares this whole prefix, trailing space included, so a header with any other number
// after "prefs" counts as damaged.
constexpr std::string_view kMagic = "prefs 1 ";

// FNV-1a: any single changed byte changes the sum; it guards against damage, not tampering.
uint64_t Checksum(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    // The bytes must be read as unsigned: a signed char of 0x80 or more would be sign-extended and
    // flip the upper bits of h, giving sums that differ between platforms.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

// The member name records the kind, so the int 3 becomes {"i":3} and comes back as an int, while a
// float goes under "f" even when it is whole.
Json EncodeValue(const PrefValue& value) {
    if (auto* s = std::get_if<std::string>(&value)) return Json{{"s", *s}};
    if (auto* i = std::get_if<int>(&value)) return Json{{"i", *i}};
    float f = std::get<float>(value);
    // JSON has no number for infinity or NaN, so these go out as strings under "f", which
    // DecodeValue accepts beside plain numbers.
    if (std::isfinite(f)) return Json{{"f", JsonFloat(f)}};
    return Json{{"f", std::isnan(f) ? "nan" : (f > 0 ? "inf" : "-inf")}};
}

// Accepts exactly one member of a known kind. On false the caller drops the whole table, so one
// bad entry makes the file damaged.
bool DecodeValue(const Json& j, PrefValue& out) {
    if (!j.is_object() || j.size() != 1) return false;
    auto it = j.begin();
    if (it.key() == "s" && it->is_string()) {
        out = it->get<std::string>();
    } else if (it.key() == "i" && it->is_number_integer()) {
        // A large unsigned number has to be refused before the signed read: 18446744073709551615
        // would turn into -1 there and pass the range check below.
        if (it->is_number_unsigned() && it->get<uint64_t>() > INT32_MAX) return false;
        int64_t v = it->get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
    } else if (it.key() == "f" && it->is_number()) {
        double d = it->get<double>();
        if (!FitsFloat(d)) return false;
        out = static_cast<float>(d);
    } else if (it.key() == "f" && it->is_string()) {
        const auto& s = it->get_ref<const std::string&>();
        if (s == "nan")
            out = NAN;
        else if (s == "inf" || s == "-inf")
            out = s == "inf" ? INFINITY : -INFINITY;
        else
            return false;
    } else {
        return false;
    }
    return true;
}
}  // namespace

namespace prefs_file {

std::string EncodeEntry(std::string_view key, const PrefValue& value) {
    return DumpJsonText(Json(key)) + ":" + DumpJsonText(EncodeValue(value));
}

std::string FrameEntries(const std::vector<std::string_view>& entries) {
    // Two bytes for the braces and one comma per entry, which is one more than needed unless there
    // are no entries. Entries of 9 and 11 bytes reserve 24 and fill 23.
    size_t size = 2;
    for (auto e : entries) size += e.size() + 1;
    std::string text;
    text.reserve(size);
    text += '{';
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) text += ',';
        text += entries[i];
    }
    text += '}';
    return Frame(text);
}

// The views passed on point into the local strings, which live until FrameEntries has copied them.
// An empty table gives the body {}.
std::string Encode(const PrefTable& values) {
    std::vector<std::string> entries;
    entries.reserve(values.size());
    for (const auto& [key, value] : values) entries.push_back(EncodeEntry(key, value));
    return FrameEntries({entries.begin(), entries.end()});
}

std::string Frame(std::string_view text) {
    // A 64-bit sum takes at most 16 hex digits. to_chars writes no terminator and no leading
    // zeros, so the end pointer marks where the digits stop.
    char sum[17];
    auto end = std::to_chars(sum, sum + 16, Checksum(text), 16).ptr;
    return std::string(kMagic) + std::to_string(text.size()) + " " + std::string(sum, end) + "\n" +
           std::string(text);
}

// Checks run from the cheapest and most telling to the parse, and `out` is assigned only after
// every entry has decoded, so a damaged file leaves the caller's table as it was.
ReadResult Decode(const std::string& bytes, PrefTable& out, std::string& why) {
    if (bytes.compare(0, kMagic.size(), kMagic) != 0) {
        why = "it does not start with \"" + std::string(kMagic) + "\"";
        return ReadResult::Damaged;
    }
    size_t newline = bytes.find('\n');
    if (newline == std::string::npos) {
        why = "its header line is cut off";
        return ReadResult::Damaged;
    }
    const char* p = bytes.data() + kMagic.size();
    const char* headerEnd = bytes.data() + newline;
    size_t length = 0;
    uint64_t sum = 0;
    auto r1 = std::from_chars(p, headerEnd, length);
    // The end test comes before the dereference, so a header that stops right after the length is
    // rejected without reading on into the body.
    if (r1.ec != std::errc() || r1.ptr >= headerEnd || *r1.ptr != ' ') {
        why = "its header has no length";
        return ReadResult::Damaged;
    }
    auto r2 = std::from_chars(r1.ptr + 1, headerEnd, sum, 16);
    // The digits must reach exactly to the newline, so anything after the checksum makes the
    // header invalid.
    if (r2.ec != std::errc() || r2.ptr != headerEnd) {
        why = "its header has no checksum";
        return ReadResult::Damaged;
    }
    std::string_view body(bytes.data() + newline + 1, bytes.size() - newline - 1);
    // Tested before the checksum so that a cut-off file gets the clearer reason: a header saying
    // 40 over a 25-byte body reports both counts.
    if (body.size() != length) {
        why = "it holds " + std::to_string(body.size()) + " bytes of values where its header says " +
              std::to_string(length);
        return ReadResult::Damaged;
    }
    if (Checksum(body) != sum) {
        why = "its checksum does not match";
        return ReadResult::Damaged;
    }
    std::string parseWhy;
    std::optional<Json> parsed = ParseJsonBounded(body, parseWhy);
    if (!parsed) {
        why = "its values are not JSON (" + parseWhy + ")";
        return ReadResult::Damaged;
    }
    Json json = std::move(*parsed);
    if (!json.is_object()) {
        why = "its values are not a JSON object";
        return ReadResult::Damaged;
    }
    PrefTable values;
    for (auto it = json.begin(); it != json.end(); ++it) {
        PrefValue v;
        if (!DecodeValue(*it, v)) {
            why = "the value of \"" + it.key() + "\" is not a string, int or float entry";
            return ReadResult::Damaged;
        }
        values.emplace(it.key(), std::move(v));
    }
    out = std::move(values);
    return ReadResult::Ok;
}

}  // namespace prefs_file

}  // namespace eng
