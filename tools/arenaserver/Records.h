#pragma once
// The arena's text forms as the game sends and reads them: one duck is
// "id|name|appearance|stats|totalLevel|badge", lists are joined by "~", and the leaderboard puts
// "§" before the asking player's own standing. Everything a client sends is checked here before
// it is stored, because other players' games read it back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arenaserver {

struct Duck {
    int64_t id = 0;
    std::string name;
    std::string appearance;  // nine numbers separated by single spaces
    std::string stats;       // eight whole XP values separated by single spaces
    int totalLevel = 0;
    std::string badge;
    std::string cleanName;  // the name as the banned-word test reads it
};

inline constexpr std::string_view kSection = "\xC2\xA7";  // the section sign, U+00A7
inline constexpr size_t kMaxNameBytes = 32;
inline constexpr size_t kMaxBadgeBytes = 24;

// "id|name|appearance|stats|totalLevel|badge".
std::string FormatRecord(const Duck& duck);

// A whole, unsigned decimal number that fits in 53 bits; nothing else is an id.
std::optional<int64_t> ParseId(std::string_view text);
// An optionally negative decimal integer.
std::optional<int64_t> ParseInteger(std::string_view text);

// The name with every " ", "*", ".", ",", "/", "-" and "_" removed, as the game's check name.
std::string CheckName(std::string_view name);
std::string Lower(std::string_view text);
// No "|", "~", "§" or control characters (they would shift other players' parse), not too long.
bool IsStorableName(std::string_view name);
// Letters and digits only (badges are the short names of the game's own badge list).
bool IsStorableBadge(std::string_view badge);
// Nine numbers: eight whole and the eye hue, separated by single spaces.
bool IsAppearanceText(std::string_view text);
// Eight whole non-negative numbers separated by single spaces.
bool IsStatsText(std::string_view text);

// The game's level curve: the XP at which level L begins, and the level an XP reaches.
double XpOfLevel(int level);
int LevelOfXp(double xp);
// The sum of the eight levels of a stats text (0 for a text that is not one).
int TotalLevelOfStats(std::string_view stats);

std::vector<std::string> Split(std::string_view text, std::string_view separator);

}  // namespace arenaserver
