/*
 * Turns the server's text replies into ducks, opponent cards, standings and leaderboard pages, and
 * works out the offers and streak badge shown with them. Replies are cut at their separators,
 * numbers are read strictly, and looks and XP are brought into range before a duck is built.
 * ParseVavoInfo is the common step for opponent lists and leaderboards; when it gives nothing, the
 * card stays empty or the row is left out. No state is carried from one reply to the next.
 */
#include "competitions/ArenaReplies.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "profile/Items.h"

namespace ArenaReplies {
namespace {

// Empty parts are kept, so "a||b" gives three and an empty text gives one; callers may therefore
// read part 0 without a check. The parts are views into the given text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Accepts only text that is a number from end to end: "", " 5", "+5", "12x" and values too large
// for the type all give nothing.
template <typename N>
std::optional<N> Number(std::string_view text) {
    N value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The look as the game can draw it: ids outside the sets become the nearest valid one, an unknown
// weapon none.
VavoAppearance ReadAppearance(std::string_view text) {
    auto parts = Split(text, ' ');
    int values[8] = {};
    // Missing or unreadable ids count as 0, so a short list still gives a complete look.
    for (size_t i = 0; i < 8 && i < parts.size(); ++i) values[i] = Number<int>(parts[i]).value_or(0);
    VavoAppearance a;
    a.hairID = std::clamp(values[0], 0, 20);
    a.hatID = std::clamp(values[1], 0, 33);
    a.hatColourID = std::clamp(values[2], 0, 5);
    a.costumeID = std::clamp(values[3], 0, 33);
    a.costumeColourID = std::clamp(values[4], 0, 5);
    a.bodyColourID = std::clamp(values[5], 0, 44);
    a.weaponID = values[6] > 0 && Items::GetItem<Weapon>(values[6]) ? values[6] : 0;
    a.eyeID = std::clamp(values[7], 0, 19);
    float hue = parts.size() > 8 ? Number<float>(parts[8]).value_or(0) : 0;
    // from_chars also reads "nan" and "inf", and clamp would let a NaN through, so finiteness is
    // tested first.
    a.eyeHue = std::isfinite(hue) ? std::clamp(hue, 0.0f, 1.0f) : 0;
    return a;
}

// XP is matched to skills by position in Skills::kAll, so changing that order would change what
// stored records mean. Missing, unreadable or non-finite entries become 0.
VavoStats ReadStats(std::string_view text) {
    static const float kMaxXP = VavoStats::GetXP(500);
    auto parts = Split(text, ' ');
    VavoStats stats;
    for (size_t i = 0; i < std::size(Skills::kAll); ++i) {
        float xp = i < parts.size() ? Number<float>(parts[i]).value_or(0) : 0;
        stats.SetXP(Skills::kAll[i], std::isfinite(xp) ? std::clamp(xp, 0.0f, kMaxXP) : 0);
    }
    return stats;
}

}  // namespace

bool IsArenaId(std::string_view text) {
    if (text.empty() || text.size() > 8) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // At most 8 digits are left by now, so the number always parses and can be dereferenced.
    // 11881375 passes and 11881376 does not.
    return *Number<long long>(text) < kIdLimit;
}

std::optional<Arena::VavoInfo> ParseVavoInfo(std::string_view record,
                                             const std::set<std::string>& knownBadges) {
    // The fields below are views into this copy, so it has to live until the duck has been filled.
    std::string text;
    for (char c : record)
        if (c != '~') text += c;
    auto fields = Split(text, '|');
    // Id, name, looks and skills are required; the badge is optional. The level in field 4 is not
    // read.
    if (fields.size() < 4 || !IsArenaId(fields[0])) {
        eng::Log::Warning(
            eng::LogText("Arena: expected a duck record \"id|name|looks|skills|level|badge\", found \"",
                         record.substr(0, 80), "\"; left out"));
        return std::nullopt;
    }
    Arena::VavoInfo info;
    info.id = std::string(fields[0]);
    info.name = std::string(fields[1]);
    info.appearance = ReadAppearance(fields[2]);
    info.stats = ReadStats(fields[3]);
    if (fields.size() > 5 && knownBadges.count(std::string(fields[5]))) info.badge = std::string(fields[5]);
    return info;
}

std::array<std::optional<Arena::VavoInfo>, 3> ParseOpponents(std::string_view reply,
                                                             const std::set<std::string>& knownBadges) {
    std::array<std::optional<Arena::VavoInfo>, 3> cards;
    auto entries = Split(reply, '~');
    // Empty entries keep their place: "a~~c" leaves the middle card empty and tries the third
    // record for the third card.
    for (size_t k = 0; k < cards.size() && k < entries.size(); ++k)
        if (!entries[k].empty()) cards[k] = ParseVavoInfo(entries[k], knownBadges);
    return cards;
}

Upload ParseUpload(std::string_view reply) {
    if (reply == kBadName) return {Upload::Kind::badName, ""};
    if (IsArenaId(reply)) return {Upload::Kind::id, std::string(reply)};
    eng::Log::Warning(eng::LogText("Arena: expected an id or \"bad name\" from the upload, found \"",
                                   reply.substr(0, 80), "\""));
    return {};
}

std::optional<Standing> ParseStanding(std::string_view reply) {
    if (reply.find("ERROR") != std::string_view::npos) {
        eng::Log::Warning("error loading duck info");
        return std::nullopt;
    }
    auto fields = Split(reply, '|');
    // Only whole numbers are shown; anything else reads as no result.
    auto value = [&](size_t i) -> std::optional<std::string> {
        if (i >= fields.size() || !Number<long long>(fields[i])) return std::nullopt;
        // Written out again from the parsed number, so "007" is shown as "7".
        return std::to_string(*Number<long long>(fields[i]));
    };
    Standing s;
    // The points field decides: "3|1|12|40" gives 3 wins, 1 loss, rank 12 and 40 points. Without
    // readable points only the losses are taken and the rest keep their defaults.
    if (value(3)) {
        s.wins = value(0).value_or("0");
        s.losses = value(1).value_or("0");
        s.rank = value(2).value_or("N/A");
        s.points = *value(3);
    } else {
        s.losses = value(1).value_or("0");
    }
    return s;
}

Leaderboard ParseLeaderboard(std::string_view reply, const std::set<std::string>& knownBadges) {
    Leaderboard board;
    if (reply.find("ERROR") != std::string_view::npos) {
        board.error = true;
        return board;
    }
    const size_t section = reply.find(kSection);
    // When there is no section sign, find gives npos and substr takes the whole reply.
    const std::string_view rows = reply.substr(0, section);
    for (std::string_view entry : Split(rows, '~')) {
        // An empty page splits into one empty entry; skipping it avoids a warning about an
        // unreadable record.
        if (entry.empty()) continue;
        std::optional<Arena::VavoInfo> duck = ParseVavoInfo(entry, knownBadges);
        if (!duck) continue;
        auto fields = Split(entry, '|');
        const std::string_view points = fields.size() > 6 ? fields[6] : std::string_view();
        // Fewer than 9 characters keeps the value below 100 million, well within an int. Empty or
        // negative points drop the row.
        std::optional<int> value = points.size() < 9 ? Number<int>(points) : std::nullopt;
        if (!value || *value < 0) {
            eng::Log::Warning(
                eng::LogText("Warning: ", duck->name, " (id ", duck->id, ") has ", points, " points"));
            continue;
        }
        board.rows.push_back({*duck, *value});
    }
    if (section == std::string_view::npos) return board;
    auto standing = Split(reply.substr(section + kSection.size()), '|');
    std::optional<int> position = Number<int>(standing[0]);
    std::optional<int> points =
        standing.size() > 1 && standing[1].size() < 9 ? Number<int>(standing[1]) : std::nullopt;
    // Position and points are taken together or not at all: "57|120" sets both, while "|" leaves
    // kNoPosition and 0.
    if (position && points && *position > 0) {
        board.position = *position;
        board.points = *points;
    }
    return board;
}

std::string PositionText(int position) {
    return position >= 1000000 ? "N/A" : std::to_string(position);
}

// Picks the step closest to the level difference. A level 130 duck against a level 50 player
// differs by 80, closest to 100, so it is "hard" with 150 tickets; a streak bonus of 1.2 makes its
// 15 points 18.
Offer OfferFor(int opponentTotalLevel, int playerTotalLevel, float streakBonus) {
    static constexpr float kSteps[] = {-1, 0, 100, 200};
    struct Row {
        const char* text;
        float base;
        int tickets;
    };
    static constexpr Row kRows[] = {
        {"easy <color=#575F78>(+{0} point)</color>", 1, 10},
        {"normal <color=#575F78>(+{0} points)</color>", 5, 50},
        {"hard <color=#575F78>(+{0} points)</color>", 15, 150},
        {"extreme <color=#575F78>(+{0} points)</color>", 25, 250},
    };
    float d = static_cast<float>(opponentTotalLevel - playerTotalLevel);
    float step = ExtensionMethods::RoundToClosest(d, kSteps);
    // The step's index selects the row, so kSteps and kRows must keep the same order and length.
    // The exact comparison relies on the step being one of the listed values.
    size_t row =
        static_cast<size_t>(std::find(std::begin(kSteps), std::end(kSteps), step) - std::begin(kSteps));
    Offer offer;
    offer.step = static_cast<int>(step);
    offer.points = ExtensionMethods::RoundToInt(streakBonus * kRows[row].base, 1);
    offer.difficulty = ExtensionMethods::Place(kRows[row].text, std::to_string(offer.points));
    offer.tickets = kRows[row].tickets;
    return offer;
}

std::string StreakText(float streakBonus) {
    return ExtensionMethods::Place("<size=40>x</size>{0}", ExtensionMethods::TextForm(streakBonus));
}

int StreakColour(float streakBonus, int colourCount) {
    if (colourCount <= 0) return 0;
    int n = ExtensionMethods::RoundToInt((streakBonus - 1) * 10, 1);
    // Wraps around the colours: with 5 of them, a bonus of 1.3 gives 3 and 1.7 gives 7, so index
    // 2. Adding the count before the second remainder keeps a bonus below 1 from giving a negative
    // index: 0.8 gives -2, then 3.
    return ((n % colourCount) + colourCount) % colourCount;
}

}  // namespace ArenaReplies
