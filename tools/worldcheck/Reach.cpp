/*
 * Works out which zones can be reached from a given game state, and decides whether a single
 * condition from the data holds in that state. Reachable floods the zone graph through links whose
 * condition holds, marks quests whose items lie within reach as done, and floods again, since a
 * finished quest can open further links. The walk simulation uses the same Holds for each move, so
 * both agree on what is open.
 */
#include "Checks.h"
#include "Walk.h"

namespace worldcheck {

// A condition is an object with exactly one key; anything else, including an unknown key, is
// false. "all" and "any" nest by recursion: an empty "all" is true, an empty "any" false.
bool WalkState::Holds(const Json& c) const {
    if (!c.is_object() || c.size() != 1) return false;
    const std::string key = c.begin().key();
    const Json& v = c.begin().value();
    if (key == "always") return BoolOf(v);
    if (key == "all") {
        for (const Json& s : v)
            if (!Holds(s)) return false;
        return true;
    }
    if (key == "any") {
        for (const Json& s : v)
            if (Holds(s)) return true;
        return false;
    }
    if (key == "route") return StrOf(v) == route;
    // The fallbacks for unreadable numbers keep the condition false: 1000 lies above the top
    // objective 23, and -1 below the bottom 0.
    if (key == "minObjective") return objective >= IntOf(v).value_or(1000);
    if (key == "maxObjective") return objective <= IntOf(v).value_or(-1);
    if (key == "skillLevel" && v.is_array() && v.size() == 2) {
        auto it = skills.find(StrOf(v[0]));
        return it != skills.end() && it->second >= IntOf(v[1]).value_or(1000);
    }
    if (key == "item") return items.count(StrOf(v)) > 0;
    if (key == "quest") return questsDone.count(IntOf(v).value_or(-1)) > 0;
    if (key == "tournament") return tournaments.count(IntOf(v).value_or(-1)) > 0;
    if (key == "puzzle") return puzzles.count(StrOf(v)) > 0;
    if (key == "flag") return flags.count(StrOf(v)) > 0;
    return false;
}

namespace {
std::set<int> Flood(const World& world, const WalkState& s) {
    std::set<int> seen = {s.zone};
    std::vector<int> todo = {s.zone};
    const Json& links = Items(world.Table("zones.json"), "links");
    while (!todo.empty()) {
        int z = todo.back();
        todo.pop_back();
        for (const Json& l : links) {
            if (!s.Holds(Field(l, "open"))) continue;
            int a = IntOf(Field(l, "a")).value_or(-1), b = IntOf(Field(l, "b")).value_or(-1);
            int next = -1;
            if (a == z)
                next = b;
            else if (b == z && !BoolOf(Field(l, "oneWay")))
                next = a;
            // insert reports whether the zone is new, so each zone is queued once and loops in the
            // graph end.
            if (next >= 0 && seen.insert(next).second) todo.push_back(next);
        }
    }
    return seen;
}
}  // namespace

std::set<int> Reachable(const World& world, const WalkState& state) {
    // Works on a copy, so quests assumed done here do not leak into the caller's state.
    WalkState s = state;
    std::set<int> zones = Flood(world, s);
    // A gate quest counts as done once every item it needs lies on the ground within reach.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [id, q] : world.quests) {
            // Quests without items are skipped; otherwise the empty list would count them as done
            // at once.
            if (s.questsDone.count(id) || Items(*q, "questItems").empty()) continue;
            bool all = true;
            for (const Json& item : Items(*q, "questItems")) {
                bool found = false;
                for (const Json& g : Items(world.Table("pickups.json"), "groundItems"))
                    found |= Field(g, "id") == item && zones.count(IntOf(Field(g, "zone")).value_or(-1)) &&
                             (StrOf(Field(g, "type")) == "quest" || StrOf(Field(g, "type")) == "clam");
                all &= found;
            }
            if (all) {
                s.questsDone.insert(id);
                grew = true;
            }
        }
        if (grew) {
            std::set<int> more = Flood(world, s);
            // No condition turns false when a quest is added, so the zones can only grow and
            // comparing sizes is enough. Without new zones no further item can come within reach,
            // and the loop ends.
            grew = more.size() > zones.size();
            zones = more;
        }
    }
    return zones;
}

}  // namespace worldcheck
