/*
 * Judges whether a walk state leaves everything needed for completion within reach.
 * CheckCompletion works out the reachable zones once and hands them to PlacedIn, which locates
 * NPCs on the state's route, and to ObtainableCount, which adds up the sources of a quest item.
 * Shortfalls are reported under routes.json, headed by the name the caller passes in.
 */
#include "Checks.h"
#include "Walk.h"

namespace worldcheck {

// One matching placement is enough. A placement in a room counts only with viaDoors, and then only
// if some door to that room stands in one of the zones.
bool PlacedIn(const World& world, const Json& npc, const std::string& route, const std::set<int>& zones,
              bool viaDoors) {
    for (const Json& p : Items(npc, "placements")) {
        std::string r = StrOf(Field(p, "route"));
        if (r != "both" && r != route) continue;
        // Not finding the zone does not end the search: the room test and the remaining placements
        // still follow.
        if (auto z = IntOf(Field(p, "zone")); z && zones.count(*z)) return true;
        if (viaDoors && Field(p, "room").is_string()) {
            for (const auto& [id, d] : world.doors)
                if (StrOf(Field(*d, "room")) == StrOf(Field(p, "room")) &&
                    zones.count(IntOf(Field(*d, "zone")).value_or(-1)))
                    return true;
        }
    }
    return false;
}

namespace {

// How many of a quest item the duck can come by within reach: ground items, start gifts, dig spots,
// NPC prizes, medals from won races and battles, boss trophies and the bee.
int ObtainableCount(const World& world, const WalkState& s, const std::string& item, int id,
                    const std::set<int>& reach) {
    int n = 0;
    for (const Json& g : Items(world.Table("pickups.json"), "groundItems")) {
        std::string t = StrOf(Field(g, "type"));
        if ((t == "quest" || t == "clam") && IntOf(Field(g, "id")) == id &&
            reach.count(IntOf(Field(g, "zone")).value_or(-1)))
            ++n;
    }
    // Adds one however the item was come by, since the state is only asked whether it has it.
    if (s.items.count(item)) ++n;
    for (const auto& [qid, q] : world.quests)
        for (const Json& i : Items(*q, "itemsGivenOnStart"))
            if (IntOf(i) == id) ++n;
    for (const Json& d : Items(world.Table("props.json"), "digTrail"))
        if (IntOf(Field(d, "gives")) == id) ++n;
    for (const auto& [nid, npc] : world.npcs) {
        std::string kind = StrOf(Field(Field(*npc, "dialogue"), "kind"));
        if (!PlacedIn(world, *npc, s.route, reach, true)) continue;
        // Each reachable NPC of the matching kind adds one, so three race NPCs give 3 of item 21.
        if ((id == 21 && kind == "race") || (id == 22 && kind == "battle") || (id == 28 && kind == "boss"))
            ++n;
        for (const Json& p : Items(Field(*npc, "prizes"), "list"))
            if (StrOf(Field(p, "type")) == "item" && StrOf(Field(p, "itemType")) == "QuestItem" &&
                IntOf(Field(p, "itemId")) == id)
                ++n;
    }
    if (id == 25 && reach.count(IntOf(Field(Field(world.Table("props.json"), "bee"), "zone")).value_or(-1)))
        ++n;
    return n;
}

}  // namespace

void CheckCompletion(const World& world, const WalkState& s, const std::string& name, Problems& problems) {
    std::set<int> reach = Reachable(world, s);
    for (const auto& [id, q] : world.quests) {
        // Objective quests are left out, both for their givers and for their items.
        if (BoolOf(Field(*q, "isAnObjective"))) continue;
        bool giver = false;
        for (const Json& g : Items(*q, "givers")) {
            auto n = world.npcs.find(IntOf(g).value_or(-1));
            if (n != world.npcs.end() && PlacedIn(world, *n->second, s.route, reach, true)) giver = true;
        }
        if (!giver)
            problems.Add("routes.json",
                         name + ": no giver of quest " + std::to_string(id) + " can be reached");
        const Json& counts = Field(*q, "counts");
        for (const Json& i : Items(*q, "questItems")) {
            // The route's own count wins, then "both", then 1. With left 3 and both 5, the left
            // route needs 3 and the right 5. The same number applies to every item of the quest.
            int need = IntOf(Field(counts, s.route)).value_or(IntOf(Field(counts, "both")).value_or(1));
            // Item 12 gets the key "questItem:12". Each quest is measured against the full supply;
            // nothing is used up by the quests before it.
            int have = ObtainableCount(world, s, "questItem:" + i.dump(), IntOf(i).value_or(-1), reach);
            if (have < need)
                problems.Add("routes.json", name + ": quest " + std::to_string(id) + " needs " +
                                                std::to_string(need) + " of quest item " + i.dump() +
                                                " but only " + std::to_string(have) + " can be had");
        }
    }
    for (const auto& [id, n] : world.npcs)
        if (IsCompetitorKind(StrOf(Field(Field(*n, "dialogue"), "kind"))) &&
            !PlacedIn(world, *n, s.route, reach, true))
            problems.Add("routes.json",
                         name + ": competitor " + std::to_string(id) +
                             " cannot be reached (the beaten-competitors badge needs every one)");
    // A totem without a zone number is looked up as zone -1.
    for (const Json& t : Items(world.Table("totems.json"), "totems"))
        if (!reach.count(IntOf(Field(t, "zone")).value_or(-1)))
            problems.Add("routes.json", name + ": totem '" + StrOf(Field(t, "areaName")) +
                                            "' cannot be reached (the cartographer needs every one)");
}

}  // namespace worldcheck
