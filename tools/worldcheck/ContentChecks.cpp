/*
 * Tests the item table, the race courses and the tournament venues, adding a message to the shared
 * problem list for a broken rule and then carrying on. Items are tested on their own. The race
 * part first builds an index of courses by id, then uses it to test the NPCs that race and the
 * courses a venue names, so the index has to be complete before those loops start. World data is
 * only read, and the accessors turn missing fields into empty values that fail the tests.
 */
#include "Checks.h"

#include <algorithm>
#include <cmath>

namespace worldcheck {

namespace {
// The range includes both ends and each absent number gets its own message, so a gap at Hat 7 and
// Hat 9 yields two lines.
void Need(const World& world, const char* type, int from, int to, const char* why, Problems& problems) {
    // A type with no entry gives an empty set, so the whole range is reported instead of at()
    // throwing. The conditional produces a temporary set, which the const reference keeps alive to
    // the end of the function.
    const auto& ids = world.itemIds.count(type) ? world.itemIds.at(type) : std::set<int>();
    for (int i = from; i <= to; ++i)
        if (!ids.count(i))
            problems.Add("items.json",
                         std::string(type) + " " + std::to_string(i) + " is missing (" + why + ")");
}

// Looks at items from two sides: Need goes through the collected ids in world.itemIds, while the
// loops read the raw records for their fields.
void CheckItems(const World& world, Problems& problems) {
    const Json& items = world.Table("items.json");
    Need(world, "Weapon", 1, 30, "NPC weapons come in bands of five up to 30", problems);
    // Zero is left out of the range because it means nothing worn; the NPC look check accepts 0
    // without an item too.
    Need(world, "Hat", 1, 24, "random looks draw hats 0 to 24", problems);
    Need(world, "Costume", 1, 24, "random looks draw costumes 0 to 24", problems);
    Need(world, "Consumable", 1, 11, "the two bars hold 1 to 10 and the bag uses 11", problems);
    for (const char* list : {"weapons", "hats", "costumes", "consumables"}) {
        for (const Json& it : Items(items, list)) {
            std::string what = std::string(list) + " " + Short(Field(it, "id"));
            if (StrOf(Field(it, "name")).empty()) problems.Add("items.json", what + " has no name");
            // IntOf is empty for a missing, textual or fractional tier, and the test for that
            // comes before the dereference. A tier of 3.0 passes, 3.5 does not.
            auto tier = IntOf(Field(it, "tier"));
            if (!tier || *tier < 1 || *tier > 5) problems.Add("items.json", what + " needs a tier 1 to 5");
            auto price = IntOf(Field(it, "price"));
            if (!price || *price <= 0) problems.Add("items.json", what + " needs a price above 0");
            // Only the presence of a whole number matters here; no range is applied to the level.
            if (!IntOf(Field(it, "shopLevel"))) problems.Add("items.json", what + " needs a shop level");
        }
    }
    // The kind exists on consumables alone, hence a second pass over that one list.
    for (const Json& c : Items(items, "consumables")) {
        std::string k = StrOf(Field(c, "kind"));
        if (k != "race" && k != "battle" && k != "quest")
            problems.Add("items.json", "consumable " + Short(Field(c, "id")) + " has an unknown kind");
    }
    for (const Json& q : Items(items, "questItems"))
        if (StrOf(Field(q, "name")).empty())
            problems.Add("items.json", "quest item " + Short(Field(q, "id")) + " has no name");
}

void CheckRacesAndTournaments(const World& world, Problems& problems) {
    const Json& races = world.Table("races.json");
    // The pointers lead into the loaded table, so that table must stay unchanged while this
    // function runs.
    std::map<int, const Json*> courses;
    for (const Json& c : Items(races, "courses")) {
        auto id = IntOf(Field(c, "id"));
        // emplace keeps the first course under an id and refuses a later one. The lookups below
        // therefore see the first of two duplicates.
        if (!id || !courses.emplace(*id, &c).second)
            problems.Add("races.json", "course ids must be unique whole numbers: " + Short(Field(c, "id")));
        if (!IsRaceArea(StrOf(Field(c, "areaType"))))
            problems.Add("races.json", "course " + Short(Field(c, "id")) + " has an unknown area");
        int mains = 0;
        // A true flag adds 1 and a missing one adds 0. A course with no challenging NPC passes
        // here; the NPC loop below demands one where an NPC really races on the course.
        for (const Json& r : Items(c, "rivals")) mains += BoolOf(Field(r, "mainNPC"));
        if (Items(c, "rivals").empty() || mains > 1)
            problems.Add("races.json", "course " + Short(Field(c, "id")) +
                                           " needs rivals with at most one challenging NPC");
    }
    for (const auto& [id, n] : world.npcs) {
        auto course = IntOf(Field(*n, "course"));
        // NPCs without a whole-number course do not race and are passed over.
        if (!course) continue;
        auto it = courses.find(*course);
        if (it == courses.end()) {
            problems.Add("races.json", "NPC " + std::to_string(id) + " races on course " +
                                           std::to_string(*course) + " that does not exist");
            // The rival search below dereferences the iterator, which must not happen at the end
            // of the map.
            continue;
        }
        bool main = false;
        for (const Json& r : Items(*it->second, "rivals")) main |= BoolOf(Field(r, "mainNPC"));
        if (!main)
            problems.Add("races.json",
                         "course " + std::to_string(*course) + " has no entry for the challenging NPC");
    }
    // Compares the area types that are listed with those that some course can serve. An area whose
    // courses are all banned from the arena stays out of the second set and is reported.
    std::set<std::string> areas, offered;
    for (const Json& a : Items(races, "raceAreas")) areas.insert(StrOf(Field(a, "type")));
    for (const auto& [id, c] : courses)
        if (!BoolOf(Field(*c, "bannedFromArena"))) offered.insert(StrOf(Field(*c, "areaType")));
    for (const std::string& a : areas)
        if (!offered.count(a))
            problems.Add("races.json", "race area " + a + " has no course the online arena may offer");
    if (areas.size() < 3) problems.Add("races.json", "the online arena needs at least three race areas");
    int online = 0;
    for (const Json& b : Items(races, "battleArenas")) {
        if (!IsBattleArena(StrOf(Field(b, "type"))))
            problems.Add("races.json", "unknown battle arena " + Short(Field(b, "type")));
        online += BoolOf(Field(b, "online"));
    }
    if (online < 3) problems.Add("races.json", "the online arena needs at least three battle arenas");

    // Set once, from the first venue. If that venue has no bracket states, the pointer leads to a
    // null value, and the fit test then fails for every venue.
    const Json* firstStates = nullptr;
    for (const Json& v : Items(world.Table("tournaments.json"), "venues")) {
        const std::string what = "venue " + Short(Field(v, "id"));
        if (!firstStates) firstStates = &Field(v, "bracketStates");
        if (Items(v, "raceRivals").size() != 4)
            problems.Add("tournaments.json", what + " needs four race rivals");
        if (Items(v, "bracketRivals").size() != 7)
            problems.Add("tournaments.json", what + " needs seven bracket rivals");
        // A league entry must be a whole number before it is looked up, so text or a fraction is
        // reported like an unknown id.
        for (const Json& c : Items(v, "leagueCourses"))
            if (!IntOf(c) || !courses.count(*IntOf(c)))
                problems.Add("tournaments.json",
                             what + " races on course " + Short(c) + " that does not exist");
        auto champ = IntOf(Field(v, "championCourse"));
        if (!champ || !courses.count(*champ))
            problems.Add("tournaments.json", what + " has no champion course");
        if (!IsRaceArea(StrOf(Field(v, "raceArea"))) || !IsBattleArena(StrOf(Field(v, "battleArena"))))
            problems.Add("tournaments.json", what + " needs a race area and a battle arena");
        // The bracket picture reads the first venue's states for every venue, so every venue's opponents must
        // fit them.
        const Json& states = *firstStates;
        const Json& opp = Items(v, "opponentsPerRound");
        // These sizes guard the indexing of states and opp that follows; a missing list has size 0
        // and goes straight to the report.
        bool ok = states.is_array() && states.size() == 3 && opp.size() == 3;
        if (ok) {
            const Json& lower = Field(states[0], "lower");
            const Json& mid = Field(states[1], "mid");
            // Holds the first-round slots that win, in order. With lower = [true, false, false,
            // true, true, false, false, true] it becomes 0, 3, 4, 7.
            std::vector<int> winners;
            for (size_t j = 0; lower.is_array() && j < lower.size(); ++j)
                if (BoolOf(lower[j])) winners.push_back(static_cast<int>(j));
            auto o0 = IntOf(opp[0]), o1 = IntOf(opp[1]), o2 = IntOf(opp[2]);
            // Turns a first-round slot into its place in the second round: with winners 0, 3, 4,
            // 7, slot 3 gives 1 and slot 4 gives 2. A slot that did not win gives winners.size(),
            // which is 4 here and so fails the bound below.
            auto slot = [&](int e) {
                return static_cast<int>(std::find(winners.begin(), winners.end(), e) - winners.begin());
            };
            // The order matters, as the sizes and ranges are tested before the values index
            // anything. With the winners 0, 3, 4, 7, opponents 1, 3, 4 fit when mid is [true,
            // false, true, false]: the player in slot 0 beats 1, then 3 at place 1 loses to the
            // player, and 4 at place 2 wins its half and is met in the final.
            ok = lower.is_array() && lower.size() == 8 && mid.is_array() && mid.size() == 4 &&
                 winners.size() == 4 && o0 && o1 && o2 && *o0 == 1 && BoolOf(lower[0]) && !BoolOf(lower[1]) &&
                 (*o1 == 2 || *o1 == 3) && BoolOf(lower[*o1]) && *o2 >= 4 && *o2 <= 7 && BoolOf(lower[*o2]) &&
                 BoolOf(mid[0]) && slot(*o1) < 4 && !BoolOf(mid[slot(*o1)]) && slot(*o2) < 4 &&
                 BoolOf(mid[slot(*o2)]) && BoolOf(Field(states[2], "upper")[0]);
        }
        if (!ok)
            problems.Add("tournaments.json", what +
                                                 " has round opponents that do not fit the bracket states "
                                                 "(the player must meet each winner and win every round)");
        const Json& tower = Field(v, "tower");
        auto zone = IntOf(Field(tower, "zone"));
        double x, y;
        // PointOf has to succeed before Contains reads x and y, which are unset until then.
        if (!zone || !world.zones.count(*zone) || !PointOf(Field(tower, "door"), x, y) ||
            !world.zones.at(*zone).Contains(x, y))
            problems.Add("tournaments.json", what + " has its tower door outside its zone");
        double rx, ry, cx, cy, w, h;
        // The return point is optional; without one, neither of the two tests below applies.
        if (PointOf(Field(v, "returnPoint"), rx, ry)) {
            if (ZoneAt(world, rx, ry) < 0)
                problems.Add("tournaments.json", what + " returns the duck to a point in no zone");
            // Distances from the centre are compared with half the size. For centre (10, 5) and
            // size (4, 2), the point (11, 5.5) is inside and reported, while (12, 5) lies on the
            // edge and passes.
            if (PointOf(Field(Field(tower, "entranceRect"), "centre"), cx, cy) &&
                PointOf(Field(Field(tower, "entranceRect"), "size"), w, h) && std::abs(rx - cx) < w / 2 &&
                std::abs(ry - cy) < h / 2)
                problems.Add(
                    "tournaments.json",
                    what + " returns the duck inside its own entrance, which would send it straight back in");
        }
    }
}

}  // namespace

// Neither part uses results of the other, so their order only decides the order of the messages.
void CheckItemsAndVenues(const World& world, Problems& problems) {
    CheckItems(world, problems);
    CheckRacesAndTournaments(world, problems);
}

}  // namespace worldcheck
