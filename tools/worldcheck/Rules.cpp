/*
 * Holds the small rules that the table checks and the walk simulation share: the fixed name lists,
 * how a training label is read, where a point lies, and what makes a prize or map point valid. The
 * predicates only answer, while CheckPrize and CheckPoint write their findings to Problems under
 * the table and label given by the caller.
 */
#include "Checks.h"

#include <algorithm>
#include <cctype>

namespace worldcheck {

namespace {
const char* kSkills[] = {"speed",   "strength", "health", "endurance",
                         "special", "jumping",  "flying", "swimming"};
const char* kRaceAreas[] = {"grasslands", "forest", "lagoon", "city", "mountain", "clouds", "cave", "final"};
const char* kArenas[] = {"grasslands", "grasslandsRiver", "cave",   "forest",     "lagoon",
                         "city",       "mountain",        "clouds", "tournament", "grandTournament"};
// Taking the array by reference lets N be deduced, so a list can grow without a separate count.
template <size_t N>
bool OneOf(const std::string& s, const char* (&list)[N]) {
    return std::find_if(std::begin(list), std::end(list), [&](const char* v) { return s == v; }) !=
           std::end(list);
}

}  // namespace

bool IsSkill(const std::string& name) {
    return OneOf(name, kSkills);
}
bool IsRaceArea(const std::string& name) {
    return OneOf(name, kRaceAreas);
}
bool IsBattleArena(const std::string& name) {
    return OneOf(name, kArenas);
}
bool IsCompetitorKind(const std::string& kind) {
    return kind == "race" || kind == "battle" || kind == "boss" || kind == "vozez";
}

// Splits at the first space and returns the skill in lower case, or an empty string if either part
// is unknown. "Swimming Pro" gives "swimming"; "Swimming pro" gives nothing, because only the
// skill part ignores case.
std::string TrainingSkill(const std::string& training) {
    size_t space = training.find(' ');
    if (space == std::string::npos) return {};
    std::string skill = training.substr(0, space);
    std::string type = training.substr(space + 1);
    std::transform(skill.begin(), skill.end(), skill.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    if ((type != "Beginner" && type != "Pro") || !IsSkill(skill)) return {};
    return skill;
}

// Where zones overlap, the first match in container order wins; -1 means no zone.
int ZoneAt(const World& world, double x, double y) {
    for (const auto& [id, zone] : world.zones)
        if (zone.Contains(x, y)) return id;
    return -1;
}

bool InsideWorld(const World& world, double x, double y) {
    const Rect& r = world.worldRect;
    // Half-open: with x0 = 0 and x1 = 100, 0 is inside and 100 is outside.
    return r.x0 <= x && x < r.x1 && r.y0 <= y && y < r.y1;
}

bool ItemExists(const World& world, const std::string& type, int id) {
    auto it = world.itemIds.find(type);
    return it != world.itemIds.end() && it->second.count(id);
}

void CheckPrize(const World& world, const Json& p, const std::string& table, const std::string& where,
                Problems& problems) {
    std::string type = StrOf(Field(p, "type"));
    if (type == "coins" || type == "arcadeTicket") {
        auto amount = IntOf(Field(p, "amount"));
        // Zero is accepted; a missing or negative amount is not.
        if (!amount || *amount < 0) problems.Add(table, where + ": a " + type + " prize needs an amount");
    } else if (type == "item") {
        std::string it = StrOf(Field(p, "itemType"));
        auto id = IntOf(Field(p, "itemId"));
        if (!id || !ItemExists(world, it, *id))
            problems.Add(table, where + ": prize item " + it + " " + Short(Field(p, "itemId")) +
                                    " is not in the item plan");
    } else if (type != "jellyCoin") {
        problems.Add(table, where + ": unknown prize type '" + type + "'");
    }
}

void CheckPoint(const World& world, const Json& p, const std::string& table, const std::string& what,
                Problems& problems) {
    // Both stay unset until PointOf succeeds, so the bounds test must remain in the else branch.
    double x, y;
    if (!PointOf(p, x, y))
        problems.Add(table, what + " needs a point [x, y]");
    else if (!InsideWorld(world, x, y))
        problems.Add(table,
                     what + " " + Short(p) + " lies outside the world rectangle (the map cannot show it)");
}

}  // namespace worldcheck
