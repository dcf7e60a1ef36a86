/*
 * Tests what stands in the world: coins, ground items, totem poles, doors, named places and the
 * music list. Most records are judged alone, mainly by whether their position lies in the zone
 * they name. Other rules concern a whole table, such as the number of coins or the skills taught
 * on each route, so the loops collect sets and counts that are judged once the loop is over. The
 * four passes share nothing but the read-only world and the problem list.
 */
#include "Checks.h"

#include <cmath>

namespace worldcheck {

namespace {

// The numbers are compared with locationValue and also form groups that the door check relies on:
// 0 to 4 are shops, 5 to 7 are other rooms, and 8 to 10 are reached without a room. A new location
// must keep these groups intact.
const std::map<std::string, int> kLocations = {
    {"forestShop", 0}, {"grasslandShop", 1},    {"lagoonShop", 2},  {"mountainShop", 3}, {"cityShop", 4},
    {"castleRoom", 5}, {"beginnerTraining", 6}, {"proTraining", 7}, {"arcade", 8},       {"salon", 9},
    {"arena", 10}};
// 0 to 5 are the types a shop door may have. Their numbers also give the usual shopkeeper, so
// renumbering them would change which NPC is expected.
const std::map<std::string, int> kBuildingTypes = {
    {"weapon", 0},   {"costume", 1},   {"battleItem", 2}, {"raceItem", 3},  {"dyeShop", 4},
    {"salon", 5},    {"endurance", 6}, {"flying", 7},     {"health", 8},    {"jumping", 9},
    {"special", 10}, {"speed", 11},    {"strength", 12},  {"swimming", 13}, {"notApplicable", 14}};

void CheckPickups(const World& world, Problems& problems) {
    const Json& pickups = world.Table("pickups.json");
    std::set<std::string> ids;
    int count = 0;
    for (const Json& c : Items(pickups, "coins")) {
        // Counted before any test, so a coin with a fault still counts towards the total required
        // below.
        ++count;
        double x, y;
        if (!PointOf(Field(c, "position"), x, y)) {
            problems.Add("pickups.json", "a coin without a position");
            continue;
        }
        std::string at = Short(Field(c, "position"));
        // The grid has whole steps in x and half steps in y: (3, 2.5) is on it, (3, 2.25) and
        // (3.5, 2) are not.
        if (std::floor(x) != x || std::floor(2 * y) != 2 * y)
            problems.Add("pickups.json", "coin at " + at + " is off the grid");
        // y is doubled so that half steps become whole numbers, which keeps neighbouring coins
        // apart: (3, 2.5) gives "3 5" and (3, 2) gives "3 4".
        std::string id = std::to_string(static_cast<int>(std::nearbyint(x))) + " " +
                         std::to_string(static_cast<int>(std::nearbyint(2 * y)));
        // Two coins with one id vanish together once either is taken.
        if (!ids.insert(id).second) problems.Add("pickups.json", "two coins share the id '" + id + "'");
        // The stored id must equal the one derived from the position, so moving a coin in the
        // table means changing its id too.
        if (StrOf(Field(c, "id")) != id)
            problems.Add("pickups.json", "coin at " + at + " should carry the id '" + id + "'");
        auto zone = IntOf(Field(c, "zone"));
        if (!zone || !world.zones.count(*zone) || !world.zones.at(*zone).Contains(x, y))
            problems.Add("pickups.json", "coin at " + at + " is not inside its zone");
        std::string kind = StrOf(Field(c, "kind"));
        if (kind == "override") {
            // Only override coins have their value tested; the other two kinds are accepted by
            // name.
            auto v = IntOf(Field(c, "value"));
            if (!v || (*v != 1 && *v != 5 && *v != 10))
                problems.Add("pickups.json", "override coin at " + at + " must be worth 1, 5 or 10");
        } else if (kind != "plain" && kind != "jelly") {
            problems.Add("pickups.json", "coin at " + at + " has an unknown kind '" + kind + "'");
        }
    }
    if (count < 317)
        problems.Add("pickups.json", "only " + std::to_string(count) +
                                         " overworld coins are placed; the coins badge needs at least 317");
    // Translates the type names used in the pickups table into those of world.itemIds. Quest items
    // and clams share one group of ids.
    const std::map<std::string, std::string> types = {{"weapon", "Weapon"},
                                                      {"costume", "Costume"},
                                                      {"hat", "Hat"},
                                                      {"quest", "QuestItem"},
                                                      {"clam", "QuestItem"}};
    for (const Json& g : Items(pickups, "groundItems")) {
        std::string at = Short(Field(g, "position"));
        auto t = types.find(StrOf(Field(g, "type")));
        auto id = IntOf(Field(g, "id"));
        // The order protects the lookups: the type must be known before its name is used, and the
        // group must exist before at() is called.
        if (t == types.end() || !id || !world.itemIds.count(t->second) ||
            !world.itemIds.at(t->second).count(*id))
            problems.Add("pickups.json", "ground item at " + at + " is not in the item plan");
        double x, y;
        auto zone = IntOf(Field(g, "zone"));
        if (!PointOf(Field(g, "position"), x, y) || !zone || !world.zones.count(*zone) ||
            !world.zones.at(*zone).Contains(x, y))
            problems.Add("pickups.json", "ground item at " + at + " is not inside its zone");
        if (Field(g, "questID").is_number() && !world.quests.count(*IntOf(Field(g, "questID"))))
            problems.Add("pickups.json", "ground item at " + at + " belongs to a quest that does not exist");
    }
}

// Gathers the map area names first, because a totem is tied to its area by name alone.
void CheckTotems(const World& world, Problems& problems) {
    std::set<std::string> areas, names;
    for (const Json& a : Items(world.Table("world.json"), "areas")) {
        areas.insert(StrOf(Field(a, "name")));
        for (const Json& z : Items(a, "zones"))
            if (!IntOf(z) || !world.zones.count(*IntOf(z)))
                problems.Add("world.json",
                             "map area " + Short(Field(a, "name")) + " lists a zone that does not exist");
    }
    const Json& totems = Items(world.Table("totems.json"), "totems");
    if (totems.size() != 18)
        problems.Add("totems.json",
                     std::to_string(totems.size()) + " totem poles are placed; the completion counts 18");
    for (const Json& t : totems) {
        std::string name = StrOf(Field(t, "areaName"));
        // A repeated name is reported at the second totem, and the remaining tests still run for
        // it.
        if (!names.insert(name).second)
            problems.Add("totems.json", "two totem poles share the area '" + name + "'");
        if (!areas.count(name))
            problems.Add("totems.json",
                         "totem '" + name + "' names no map area (its fog reveal would find nothing)");
        double x, y;
        if (!PointOf(Field(t, "position"), x, y)) {
            problems.Add("totems.json", "totem '" + name + "' has no position");
            // Without a position x and y are unset, and the tests that follow all need them.
            continue;
        }
        if (!InsideWorld(world, x, y))
            problems.Add("totems.json", "totem '" + name + "' lies outside the world rectangle");
        auto zone = IntOf(Field(t, "zone"));
        if (!zone || !world.zones.count(*zone) || !world.zones.at(*zone).Contains(x, y))
            problems.Add("totems.json", "totem '" + name + "' is not inside its zone");
        // A negative result from ZoneAt is taken as no zone. A totem at (5, 10) lands the player
        // at (5, 9), so a pole at the lower edge of its zone can pass the test above and still
        // fail here.
        if (ZoneAt(world, x, y - 1) < 0)
            problems.Add("totems.json",
                         "totem '" + name + "' has its fast-travel landing (one unit below) in no zone");
    }
}

// Tests each door and gathers what the doors offer together; the tests after the loop need the
// complete sets.
void CheckDoors(const World& world, Problems& problems) {
    std::map<std::string, std::set<std::string>> skillsByRoute;
    int lone = 0;
    std::set<int> castle;
    std::set<std::string> scenes;
    for (const auto& [id, d] : world.doors) {
        const std::string what = "door " + id;
        double x, y;
        auto zone = IntOf(Field(*d, "zone"));
        if (!PointOf(Field(*d, "position"), x, y) || !zone || !world.zones.count(*zone) ||
            !world.zones.at(*zone).Contains(x, y))
            problems.Add("doors.json", what + " is not inside its zone");
        auto loc = kLocations.find(StrOf(Field(*d, "location")));
        auto type = kBuildingTypes.find(StrOf(Field(*d, "buildingType")));
        // The name and its number are stored side by side and must agree. The iterator is compared
        // with end() before its number is read.
        if (loc == kLocations.end() || IntOf(Field(*d, "locationValue")) != loc->second)
            problems.Add("doors.json", what + " has an unknown location");
        if (type == kBuildingTypes.end() || IntOf(Field(*d, "buildingTypeValue")) != type->second)
            problems.Add("doors.json", what + " has an unknown building type");
        // The rules below need both numbers. A door skipped here adds nothing to the sets, so one
        // misspelt name can also cause a message after the loop, such as a missing arena door.
        if (loc == kLocations.end() || type == kBuildingTypes.end()) continue;
        if (loc->second <= 7 && !world.rooms.count(StrOf(Field(*d, "room"))))
            problems.Add("doors.json", what + " leads to a room that does not exist");
        if (loc->second <= 4) {
            // Weapon gives 116, costume 117 and dyeShop 120. The race item shop in zone 23 and the
            // battle item shop in zone 21 are exceptions and expect 168.
            int usual = 116 + type->second;
            if (type->first == "raceItem" && zone == 23) usual = 168;
            if (type->first == "battleItem" && zone == 21) usual = 168;
            if (type->second > 5)
                problems.Add("doors.json", what + " is a shop door with a training building type");
            // A door without a keeper record reads as an empty optional, which differs from the
            // expected number and is reported.
            if (IntOf(Field(Field(*d, "keeper"), "usual")) != usual)
                problems.Add("doors.json", what + " should dress its keeper as NPC " + std::to_string(usual));
            if (type->first == "dyeShop" && IntOf(Field(Field(*d, "keeper"), "noHatOrCostume")) != 163)
                problems.Add("doors.json",
                             what + " needs the dye keeper 163 for a duck without hats and costumes");
        }
        const Json& trainings = Field(*d, "trainings");
        if (loc->first == "beginnerTraining") {
            // Records the skill behind a training for one route. An unknown training is reported
            // and stored as an empty name, which satisfies none of the skills sought after the
            // loop.
            auto add = [&](const std::string& route, const Json& name) {
                std::string skill = TrainingSkill(StrOf(name));
                if (skill.empty())
                    problems.Add("doors.json", what + " offers an unknown training " + Short(name));
                skillsByRoute[route].insert(skill);
            };
            if (Field(trainings, "both").is_string()) {
                add("left", Field(trainings, "both"));
                // Either side of the choice is open on both routes, so swim and fly each count for
                // left and right.
                add("right", Field(trainings, "both"));
            } else if (Field(trainings, "choice").is_object()) {
                for (const char* side : {"swim", "fly"}) {
                    add("left", Field(Field(trainings, "choice"), side));
                    add("right", Field(Field(trainings, "choice"), side));
                }
            } else if (Field(trainings, "left").is_string() && Field(trainings, "right").is_string()) {
                add("left", Field(trainings, "left"));
                add("right", Field(trainings, "right"));
            } else {
                problems.Add("doors.json", what + " is a training building without trainings");
            }
            // Counted here and judged after the loop, since exactly one door must carry the flag.
            // That door also has to set its trainings itself and offer the choice form.
            if (BoolOf(Field(*d, "loneTrainer"))) {
                ++lone;
                if (!BoolOf(Field(*d, "setTrainingsHere")) || !Field(trainings, "choice").is_object())
                    problems.Add("doors.json",
                                 what + " is the first trainer's door and must make the swim-or-fly choice");
            }
        }
        // A door without a castleDoor number is not a castle door and is skipped. The set refuses
        // a repeated id, which is how two doors with one id are noticed.
        if (auto c = IntOf(Field(*d, "castleDoor")); c && !castle.insert(*c).second)
            problems.Add("doors.json", "two castle doors share id " + std::to_string(*c));
        if (loc->second >= 8) scenes.insert(loc->first);
    }
    if (lone != 1)
        problems.Add("doors.json",
                     "exactly one door must be the first trainer's (found " + std::to_string(lone) + ")");
    // The comparison is exact, so an additional id such as 3 is reported just like a missing one.
    if (castle != std::set<int>{0, 1, 2})
        problems.Add("doors.json", "the castle needs doors with ids 0, 1 and 2");
    for (const char* s : {"arcade", "salon", "arena"})
        if (!scenes.count(s)) problems.Add("doors.json", std::string("no door leads to the ") + s);
    // Each of the eight skills must be taught on both routes. operator[] creates an empty set for
    // a route that no door served, so all eight are then reported for it.
    for (const char* route : {"left", "right"})
        for (const char* skill :
             {"speed", "strength", "health", "endurance", "special", "jumping", "flying", "swimming"})
            if (!skillsByRoute[route].count(skill))
                problems.Add("doors.json",
                             std::string("no beginner gym teaches ") + skill + " on the " + route + " route");
}

void CheckPlaces(const World& world, Problems& problems) {
    std::set<std::string> ids;
    for (const Json& p : Items(world.Table("world.json"), "places")) {
        std::string id = StrOf(Field(p, "id"));
        // The id is tested for being empty first, so an empty id is reported without entering the
        // set.
        if (id.empty() || !ids.insert(id).second)
            problems.Add("world.json", "place ids must be unique: " + Short(Field(p, "id")));
        double x, y;
        if (!PointOf(Field(p, "position"), x, y)) {
            problems.Add("world.json", "place " + id + " has no position");
            continue;
        }
        // A numeric zone takes precedence: the room is looked at only when there is none. A place
        // in a room needs a position as well, but it is not compared with any bounds.
        if (Field(p, "zone").is_number()) {
            auto zone = IntOf(Field(p, "zone"));
            if (!world.zones.count(*zone) || !world.zones.at(*zone).Contains(x, y))
                problems.Add("world.json", "place " + id + " is not inside its zone");
        } else if (!world.rooms.count(StrOf(Field(p, "room")))) {
            problems.Add("world.json", "place " + id + " is neither in a zone nor in a room");
        }
    }
    // insert fails from the second occurrence of a name on, so a track listed three times gives
    // two messages.
    std::set<std::string> tracks;
    for (const Json& t : Items(world.Table("music.json"), "tracks"))
        if (!tracks.insert(StrOf(Field(t, "name"))).second)
            problems.Add("music.json", "track listed twice: " + Short(Field(t, "name")));
}

}  // namespace

// The passes are independent of each other; their order only sets the order of the messages.
void CheckPlacesAndPickups(const World& world, Problems& problems) {
    CheckPickups(world, problems);
    CheckTotems(world, problems);
    CheckDoors(world, problems);
    CheckPlaces(world, problems);
}

}  // namespace worldcheck
