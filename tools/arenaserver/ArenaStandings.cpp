// Opponents near a level, results, standings and the leaderboard.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "ArenaApi.h"

namespace arenaserver {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
// The most a single result may carry; Record accepts exactly this many and refuses one more.
constexpr int64_t kMaxPoints = 1000000;

// The table name comes from the request, so handlers check it here before it reaches the store.
bool IsTable(const std::string& table) {
    return table == "RaceResults" || table == "BattleResults";
}

struct Standing {
    int64_t id = 0;
    int64_t points = 0;
    int wins = 0;
    int losses = 0;
};

// Every stored duck with a result in the table since `since`, most points first, then by id.
std::vector<Standing> Rank(Store& store, const std::string& table, int64_t since) {
    // The map keeps ids in ascending order, which the stable sort below relies on for ties.
    std::map<int64_t, Standing> byId;
    for (const auto& r : store.Results(table, since)) {
        // Id 0 is the anonymous opponent: it gets no standing, but the other side of the same
        // result still counts.
        if (r.winner != 0) {
            Standing& s = byId[r.winner];
            s.points += r.points;
            ++s.wins;
        }
        if (r.loser != 0) ++byId[r.loser].losses;
    }
    // Results can name ducks that are no longer stored. Those are dropped before sorting, so they
    // leave no gaps in the ranks.
    std::vector<Standing> ranked;
    std::set<int64_t> stored;
    for (const auto& duck : store.AllDucks()) stored.insert(duck.id);
    for (auto& [id, s] : byId)
        if (stored.count(id)) {
            s.id = id;
            ranked.push_back(s);
        }
    // Stability keeps equal points in id order: ducks 3 and 7 with 50 points each come out as 3,
    // then 7.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Standing& a, const Standing& b) { return a.points > b.points; });
    return ranked;
}

// The start of a period of `days` days before now; 0 for an unusable period.
std::optional<int64_t> PeriodStart(const std::string& days, int64_t now) {
    // Days that do not parse give nullopt, which both callers turn into an error reply. The cap of
    // 1000000 days keeps the multiplication far from overflow; 7 days gives now - 604800.
    auto d = ParseId(days);
    if (!d) return std::nullopt;
    int64_t span = std::min<int64_t>(*d, 1000000) * kSecondsPerDay;
    return now - span;
}

}  // namespace

// Picks up to three different opponents, one for each level asked for, and joins their records
// with "~". Earlier picks are barred from later ones, so the order of p1 to p3 matters when ducks
// are few.
Reply ArenaApi::GetEnemiesNearLevels(const FormFields& form) {
    std::vector<std::string> recent = Split(FieldOf(form, "p0"), ",");
    std::set<int64_t> excluded;
    for (const auto& id : recent)
        if (auto n = ParseId(id)) excluded.insert(*n);
    // The asking player's own id comes first and is never an opponent.
    int64_t self = recent.empty() ? -1 : ParseId(recent.front()).value_or(-1);
    // nearest returns pointers into this copy, so it must not change until the reply is built.
    std::vector<Duck> ducks = store_.AllDucks();

    std::set<int64_t> taken;
    auto nearest = [&](int64_t level, bool skipRecent) -> const Duck* {
        const Duck* best = nullptr;
        for (const auto& duck : ducks) {
            if (taken.count(duck.id) || duck.id == self) continue;
            if (skipRecent && excluded.count(duck.id)) continue;
            // The strict comparison keeps the first duck on a tie: for level 10, ducks of level 8
            // and then 12 are both 2 away, and the level 8 one stays.
            if (!best || std::llabs(duck.totalLevel - level) < std::llabs(best->totalLevel - level))
                best = &duck;
        }
        return best;
    };
    std::string out;
    for (const char* p : {"p1", "p2", "p3"}) {
        // A missing or malformed level counts as 0 instead of failing the request.
        int64_t level = ParseInteger(FieldOf(form, p)).value_or(0);
        // Recent opponents are left out while others remain, so a small arena still fills its cards.
        const Duck* duck = nearest(level, true);
        if (!duck) duck = nearest(level, false);
        // The second search ignores recent opponents but still skips self and taken ducks. If it
        // finds nobody, no other level would either, so the loop ends.
        if (!duck) break;
        taken.insert(duck->id);
        out += (out.empty() ? "" : "~") + FormatRecord(*duck);
    }
    return {200, out};
}

Reply ArenaApi::GetTopPlayers(const FormFields& form) {
    std::string table = FieldOf(form, "p1");
    auto since = PeriodStart(FieldOf(form, "p0"), clock_.Now());
    auto offset = ParseId(FieldOf(form, "p3"));
    if (!IsTable(table) || !since || !offset)
        return {200, "ERROR: expected days, a results table and an offset"};
    std::vector<Standing> ranked = Rank(store_, table, *since);
    std::string rows;
    // Clamping the start to the list size makes an offset past the end give an empty page. With 45
    // ranked ducks, offset 20 covers indexes 20 to 39 and offset 40 covers 40 to 44.
    for (size_t i = static_cast<size_t>(std::min<int64_t>(*offset, static_cast<int64_t>(ranked.size())));
         i < ranked.size() && i < static_cast<size_t>(*offset) + kPageRows; ++i) {
        auto duck = store_.GetDuck(ranked[i].id);
        // A duck that cannot be looked up is left out without being replaced, so the page may hold
        // fewer rows.
        if (!duck) continue;
        rows += (rows.empty() ? "" : "~") + FormatRecord(*duck) + "|" + std::to_string(ranked[i].points);
    }
    // Rank and points stay empty around the bar when the player is unknown or has no result in the
    // period; third place with 120 points gives "3|120".
    std::string standing = "|";
    auto player = ParseId(FieldOf(form, "p2"));
    for (size_t i = 0; player && i < ranked.size(); ++i)
        if (ranked[i].id == *player)
            standing = std::to_string(i + 1) + "|" + std::to_string(ranked[i].points);
    return {200, rows + std::string(kSection) + standing};
}

Reply ArenaApi::GetPlayerInfo(const FormFields& form) {
    std::string table = FieldOf(form, "p1");
    auto since = PeriodStart(FieldOf(form, "p0"), clock_.Now());
    if (!IsTable(table) || !since) return {200, "ERROR: expected days and a results table"};
    auto player = ParseId(FieldOf(form, "p2"));
    std::vector<Standing> ranked = Rank(store_, table, *since);
    for (size_t i = 0; player && i < ranked.size(); ++i) {
        const Standing& s = ranked[i];
        if (s.id == *player)
            return {200, std::to_string(s.wins) + "|" + std::to_string(s.losses) + "|" +
                             std::to_string(i + 1) + "|" + std::to_string(s.points)};
    }
    // The unranked reply keeps all four fields, wins, losses, rank and points, with the last two
    // empty.
    return {200, "0|0||"};
}

Reply ArenaApi::Record(const FormFields& form) {
    std::string table = FieldOf(form, "p3");
    auto winner = ParseId(FieldOf(form, "p0"));
    auto loser = ParseId(FieldOf(form, "p1"));
    auto points = ParseId(FieldOf(form, "p2"));
    if (!IsTable(table) || !winner || !loser || !points || *points > kMaxPoints)
        return {200, "ERROR: expected a winner, a loser, points and a results table"};
    // One side is a stored duck and the other is the anonymous opponent, or another stored duck.
    bool winnerKnown = *winner == 0 || store_.GetDuck(*winner);
    bool loserKnown = *loser == 0 || store_.GetDuck(*loser);
    // The equality test refuses a duck playing itself and also 0 against 0, which would leave no
    // stored duck in the result.
    if (!winnerKnown || !loserKnown || *winner == *loser) return {200, "ERROR: no such duck"};
    // The time stamp is the server's own, so a sender cannot choose the period a result counts in.
    store_.AddResult({table, *winner, *loser, *points, clock_.Now()});
    return {200, "OK"};
}

}  // namespace arenaserver
