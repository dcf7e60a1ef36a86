/*
 * Formats, checks and measures the arena's texts with functions that keep no state. The number
 * checks all rest on ParseId, and the checks of appearance and stats first cut the text with
 * Split. TotalLevelOfStats joins the two halves, turning checked XP values into levels and adding
 * them up.
 */
#include "Records.h"

#include <cmath>
#include <cstdlib>

namespace arenaserver {

std::string FormatRecord(const Duck& duck) {
    return std::to_string(duck.id) + "|" + duck.name + "|" + duck.appearance + "|" + duck.stats + "|" +
           std::to_string(duck.totalLevel) + "|" + duck.badge;
}

std::optional<int64_t> ParseId(std::string_view text) {
    // Fifteen digits reach at most 999999999999999, below 2^53, so the sum below cannot overflow
    // and the value survives a double. Leading zeros count towards the length.
    if (text.empty() || text.size() > 15) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    // A lone "-" leaves empty text and "--5" leaves "-5"; ParseId refuses both.
    if (negative) text.remove_prefix(1);
    auto value = ParseId(text);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

std::string CheckName(std::string_view name) {
    std::string out;
    for (char c : name)
        if (std::string_view(" *.,/-_").find(c) == std::string_view::npos) out += c;
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool IsStorableName(std::string_view name) {
    if (name.size() > kMaxNameBytes) return false;
    if (name.find(kSection) != std::string_view::npos) return false;
    // Read as unsigned, since a signed char would make UTF-8 bytes from 0x80 up negative and so
    // count them as control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '|' || c == '~') return false;
    return true;
}

bool IsStorableBadge(std::string_view badge) {
    if (badge.size() > kMaxBadgeBytes) return false;
    for (char c : badge)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

namespace {
bool IsWhole(std::string_view t) {
    return ParseInteger(t).has_value();
}

bool IsDecimal(std::string_view t) {
    if (t.empty() || t.size() > 16) return false;
    size_t dot = t.find('.');
    if (dot == std::string_view::npos) return IsWhole(t);
    std::string_view fraction = t.substr(dot + 1);
    // Digits are needed on both sides of the point: "0.25" passes, ".5" and "5." do not. ParseId
    // keeps a sign out of the fraction.
    return IsWhole(t.substr(0, dot)) && !fraction.empty() && ParseId(fraction).has_value();
}
}  // namespace

bool IsAppearanceText(std::string_view text) {
    auto parts = Split(text, " ");
    if (parts.size() != 9) return false;
    for (size_t i = 0; i < 8; ++i)
        if (!IsWhole(parts[i])) return false;
    return IsDecimal(parts[8]);
}

bool IsStatsText(std::string_view text) {
    auto parts = Split(text, " ");
    // A doubled, leading or trailing space makes an empty part, which fails the count or the
    // number test.
    if (parts.size() != 8) return false;
    for (const auto& p : parts)
        if (!ParseId(p)) return false;
    return true;
}

double XpOfLevel(int level) {
    if (level <= 0) return 0;
    double l = level;
    // The added 0.01 keeps rounding in LevelOfXp from dropping an exact boundary to the level
    // below.
    return (0.65 * l) * (0.65 * l) + 10 * l + 0.01;
}

int LevelOfXp(double xp) {
    // Written as a negation so that NaN gives level 0 too.
    if (!(xp > 0)) return 0;
    // Solves 0.4225 l² + 10 l = xp for l. Level 10 begins at 142.26, and the formula gives about
    // 10.0005 for it, floored to 10.
    return static_cast<int>(std::floor((std::sqrt(100 + 1.69 * xp) - 10) / 0.845));
}

int TotalLevelOfStats(std::string_view stats) {
    if (!IsStatsText(stats)) return 0;
    int total = 0;
    for (const auto& p : Split(stats, " ")) total += LevelOfXp(static_cast<double>(*ParseId(p)));
    return total;
}

// Empty parts are kept: "a||b" split at "|" gives "a", "" and "b", and empty text gives one empty
// part. The separator must not be empty, or start would never advance.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

}  // namespace arenaserver
