#pragma once
// Reading what the arena server sends. Replies come from other players' uploads through a server
// we do not control, so every field is checked: a record needs an id of digits below 26^5 (the
// friend codes hold five letters), look ids are brought into range, XP is capped at level 500,
// and a badge is kept only when it is one of ours. Anything unreadable gives "no opponent" or an
// error, never a crash.
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "competitions/Arena.h"

namespace ArenaReplies {

constexpr long long kIdLimit = 11881376;  // 26^5
constexpr std::string_view kSection = "\xC2\xA7";
constexpr std::string_view kBadName = "bad name";

// All digits and below 26^5.
bool IsArenaId(std::string_view text);

// One duck record, "id|name|appearance|stats|totalLevel|badge", with every "~" taken out first.
std::optional<Arena::VavoInfo> ParseVavoInfo(std::string_view record,
                                             const std::set<std::string>& knownBadges = {});

// The first three records of an opponent list; a missing or unreadable one is empty.
std::array<std::optional<Arena::VavoInfo>, 3> ParseOpponents(std::string_view reply,
                                                             const std::set<std::string>& knownBadges = {});

struct Upload {
    enum class Kind { id, badName, unreadable };
    Kind kind = Kind::unreadable;
    std::string id;
};
Upload ParseUpload(std::string_view reply);

// The standing panel's four values as they are shown.
struct Standing {
    std::string wins = "0", losses = "0", rank = "N/A", points = "0";
};
// Nothing for a reply holding "ERROR" (the shown values stay).
std::optional<Standing> ParseStanding(std::string_view reply);

// A leaderboard page: rows "record|points" joined by "~", then "§" and the player's
// "position|points" ("|" when the player has no result). Rows whose points run to 9 characters or
// more, or are no number, are left out with a warning; a reply without "§" is read as rows only.
struct LeaderboardRow {
    Arena::VavoInfo duck;
    int points = 0;
};
constexpr int kNoPosition = 9999999;
struct Leaderboard {
    bool error = false;  // the reply holds "ERROR": nothing to show
    std::vector<LeaderboardRow> rows;
    int position = kNoPosition;
    int points = 0;
};
Leaderboard ParseLeaderboard(std::string_view reply, const std::set<std::string>& knownBadges = {});
// "N/A" for a position of 1000000 or more.
std::string PositionText(int position);

// One opponent card's offer: the difficulty step r (-1, 0, 100, 200) of the level difference,
// its text, the points (streak bonus times the step's base) and the arcade tickets.
struct Offer {
    int step = 0;
    std::string difficulty;
    int points = 0;
    int tickets = 0;
};
Offer OfferFor(int opponentTotalLevel, int playerTotalLevel, float streakBonus);

// The streak badge: its text and its colour index among `colourCount` colours.
std::string StreakText(float streakBonus);
int StreakColour(float streakBonus, int colourCount);

}  // namespace ArenaReplies
