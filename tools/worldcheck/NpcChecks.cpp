/*
 * Tests NPC records one at a time against the rest of the world data: ids, placements, quests,
 * races, prizes and looks. The dialogue kind decides which of the later rules apply, so it is read
 * early and used throughout. A failed rule adds a message and the remaining rules still run, which
 * lets one pass show everything wrong with an NPC. Only the problem list is changed.
 */
#include "Checks.h"

namespace worldcheck {

namespace {

// A dialogue kind that is not in this set is reported, so a new kind must be added here as well as
// in the tables.
const std::set<std::string> kKinds = {"normal",   "race",  "battle",    "boss",  "quest",      "shop",
                                      "training", "vozez", "vozezHelp", "jelly", "cloudBounce"};
void CheckNpc(const World& world, int id, const Json& n, Problems& problems) {
    const std::string who = "NPC " + std::to_string(id);
    if (!((id >= 0 && id < 300) || id == 900 || id == 901))
        problems.Add(
            "npcs.json",
            who + ": ids run 0 to 299 (the saved progress array), besides the shop customers 900 and 901");
    if (StrOf(Field(n, "name")).empty()) problems.Add("npcs.json", who + " has no name");
    if (StrOf(Field(n, "role")).empty()) problems.Add("npcs.json", who + " has no role");
    const Json& dialogue = Field(n, "dialogue");
    const std::string kind = StrOf(Field(dialogue, "kind"));
    if (!kKinds.count(kind)) problems.Add("npcs.json", who + " has an unknown dialogue kind '" + kind + "'");

    // Collects the routes over all placements, for the competitor rule after the loop.
    std::set<std::string> routes;
    const Json& placements = Items(n, "placements");
    if (placements.empty()) problems.Add("npcs.json", who + " has no placement");
    for (const Json& p : placements) {
        std::string route = StrOf(Field(p, "route"));
        if (route != "both" && route != "left" && route != "right")
            problems.Add("npcs.json", who + " has a placement with route '" + route + "'");
        // Recorded before the position is looked at, so a spawned placement, or one with a faulty
        // position, still counts towards the routes.
        routes.insert(route);
        // A placement with a spawned text needs no position, room or zone here.
        if (Field(p, "spawned").is_string()) continue;
        double x, y;
        if (!PointOf(Field(p, "position"), x, y)) {
            problems.Add("npcs.json", who + " has a placement without a position");
            continue;
        }
        // For a room placement only the existence of the room is tested. The position must be
        // present but is not compared with any bounds, since the zone rectangles apply to the
        // overworld.
        if (Field(p, "room").is_string()) {
            if (!world.rooms.count(StrOf(Field(p, "room"))))
                problems.Add("npcs.json",
                             who + " stands in room '" + StrOf(Field(p, "room")) + "' that does not exist");
            continue;
        }
        auto zone = IntOf(Field(p, "zone"));
        if (!zone || !world.zones.count(*zone)) {
            problems.Add("npcs.json",
                         who + " stands in zone " + Short(Field(p, "zone")) + " that does not exist");
            // The Contains test below looks the zone up with at(), which throws for an unknown id.
            continue;
        }
        if (!world.zones.at(*zone).Contains(x, y))
            problems.Add("npcs.json", who + " at " + Short(Field(p, "position")) +
                                          " is not inside its zone " + std::to_string(*zone));
    }
    // One "both" placement is enough, and so is a "left" one together with a "right" one; two
    // "left" placements are not.
    bool bothRoutes = routes.count("both") || (routes.count("left") && routes.count("right"));
    if (IsCompetitorKind(kind) && !bothRoutes)
        problems.Add("npcs.json", who +
                                      " is a competitor missing from one route (the beaten-competitors badge "
                                      "needs every one on both)");

    if (kind == "quest") {
        auto q = IntOf(Field(dialogue, "quest"));
        if (!q || !world.quests.count(*q)) {
            problems.Add("npcs.json",
                         who + " gives quest " + Short(Field(dialogue, "quest")) + " that does not exist");
        } else {
            bool listed = false;
            // The link must hold in both directions: the NPC names the quest and the quest lists
            // the NPC among its givers. An entry that is not a whole number compares unequal to
            // the id.
            for (const Json& g : Items(*world.quests.at(*q), "givers")) listed |= IntOf(g) == id;
            if (!listed)
                problems.Add("npcs.json", who + " gives quest " + std::to_string(*q) +
                                              " but the quest does not name it as giver");
        }
    }
    // A numeric course brings in these two rules even for a kind that is not a competitor.
    if (IsCompetitorKind(kind) || Field(n, "course").is_number()) {
        if (!IsRaceArea(StrOf(Field(n, "raceArea"))))
            problems.Add("npcs.json", who + " needs a known race area");
        if (!IsBattleArena(StrOf(Field(n, "battleArena"))))
            problems.Add("npcs.json", who + " needs a known battle arena");
    }
    if (kind == "race" || kind == "boss" || Field(n, "course").is_number()) {
        // A race loads the course whose id is the NPC's id.
        if (IntOf(Field(n, "course")) != id)
            problems.Add("npcs.json", who + " races on a course that must carry its own id");
    }
    const Json& prizes = Field(n, "prizes");
    if (kind == "race" || kind == "battle" || kind == "boss") {
        std::string plan = StrOf(Field(prizes, "plan"));
        if (plan != "difficulty" && plan != "authored")
            problems.Add("npcs.json", who + " needs a prize plan (difficulty or authored)");
        // Only authored plans list their prizes; a difficulty plan has nothing further to test.
        if (plan == "authored") {
            // Stays false for an empty or missing list, so an authored plan without prizes is
            // reported as well.
            bool coin = false;
            for (const Json& p : Items(prizes, "list")) {
                CheckPrize(world, p, "npcs.json", who, problems);
                coin |= StrOf(Field(p, "type")) == "coins";
            }
            // Without a coin prize the difficulty map adds its own coins and a consumable.
            if (!coin) problems.Add("npcs.json", who + " has authored prizes without a coin prize");
        }
    }
    const Json& look = Field(n, "look");
    // Both limits are allowed and a missing field fails: a hairID of 12 passes, 13 does not.
    auto inRange = [&](const char* f, int lo, int hi) {
        auto v = IntOf(Field(look, f));
        if (!v || *v < lo || *v > hi)
            problems.Add("npcs.json", who + " has a look field " + f + " outside " + std::to_string(lo) +
                                          ".." + std::to_string(hi));
    };
    inRange("hairID", 0, 12);
    inRange("eyeID", 0, 19);
    inRange("bodyColourID", 0, 44);
    inRange("hatColourID", 0, 5);
    inRange("costumeColourID", 0, 5);
    // Pairs each look field with the item type under which its id is searched.
    const std::pair<const char*, const char*> worn[] = {
        {"hatID", "Hat"}, {"costumeID", "Costume"}, {"weaponID", "Weapon"}};
    for (auto [f, type] : worn) {
        auto v = IntOf(Field(look, f));
        // 0 stands for wearing nothing and needs no item. A missing field is not the same as 0 and
        // is reported.
        if (!v || (*v != 0 && !ItemExists(world, type, *v)))
            problems.Add("npcs.json",
                         who + " wears " + type + " " + Short(Field(look, f)) + " that the item plan lacks");
    }
}

}  // namespace

// The map supplies the id and a pointer to the record, and NPCs are reported in the order of the
// map.
void CheckNpcs(const World& world, Problems& problems) {
    for (const auto& [id, n] : world.npcs) CheckNpc(world, id, *n, problems);
}

}  // namespace worldcheck
