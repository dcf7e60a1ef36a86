#include "Checks.h"

#include <cmath>

namespace worldcheck {

namespace {

const std::map<std::string, int> kLocations = {
    {"forestShop", 0}, {"grasslandShop", 1},    {"lagoonShop", 2},  {"mountainShop", 3}, {"cityShop", 4},
    {"castleRoom", 5}, {"beginnerTraining", 6}, {"proTraining", 7}, {"arcade", 8},       {"salon", 9},
    {"arena", 10}};
const std::map<std::string, int> kBuildingTypes = {
    {"weapon", 0},   {"costume", 1},   {"battleItem", 2}, {"raceItem", 3},  {"dyeShop", 4},
    {"salon", 5},    {"endurance", 6}, {"flying", 7},     {"health", 8},    {"jumping", 9},
    {"special", 10}, {"speed", 11},    {"strength", 12},  {"swimming", 13}, {"notApplicable", 14}};

void Need(const World& world, const char* type, int from, int to, const char* why, Problems& problems) {
    const auto& ids = world.itemIds.count(type) ? world.itemIds.at(type) : std::set<int>();
    for (int i = from; i <= to; ++i)
        if (!ids.count(i))
            problems.Add("items.json",
                         std::string(type) + " " + std::to_string(i) + " is missing (" + why + ")");
}

void CheckItems(const World& world, Problems& problems) {
    const Json& items = world.Table("items.json");
    Need(world, "Weapon", 1, 30, "NPC weapons come in bands of five up to 30", problems);
    Need(world, "Hat", 1, 24, "random looks draw hats 0 to 24", problems);
    Need(world, "Costume", 1, 24, "random looks draw costumes 0 to 24", problems);
    Need(world, "Consumable", 1, 11, "the two bars hold 1 to 10 and the bag uses 11", problems);
    for (const char* list : {"weapons", "hats", "costumes", "consumables"}) {
        for (const Json& it : Items(items, list)) {
            std::string what = std::string(list) + " " + Short(Field(it, "id"));
            if (StrOf(Field(it, "name")).empty()) problems.Add("items.json", what + " has no name");
            auto tier = IntOf(Field(it, "tier"));
            if (!tier || *tier < 1 || *tier > 5) problems.Add("items.json", what + " needs a tier 1 to 5");
            auto price = IntOf(Field(it, "price"));
            if (!price || *price <= 0) problems.Add("items.json", what + " needs a price above 0");
            if (!IntOf(Field(it, "shopLevel"))) problems.Add("items.json", what + " needs a shop level");
        }
    }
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
    std::map<int, const Json*> courses;
    for (const Json& c : Items(races, "courses")) {
        auto id = IntOf(Field(c, "id"));
        if (!id || !courses.emplace(*id, &c).second)
            problems.Add("races.json", "course ids must be unique whole numbers: " + Short(Field(c, "id")));
        if (!IsRaceArea(StrOf(Field(c, "areaType"))))
            problems.Add("races.json", "course " + Short(Field(c, "id")) + " has an unknown area");
        int mains = 0;
        for (const Json& r : Items(c, "rivals")) mains += BoolOf(Field(r, "mainNPC"));
        if (Items(c, "rivals").empty() || mains > 1)
            problems.Add("races.json", "course " + Short(Field(c, "id")) +
                                           " needs rivals with at most one challenging NPC");
    }
    for (const auto& [id, n] : world.npcs) {
        auto course = IntOf(Field(*n, "course"));
        if (!course) continue;
        auto it = courses.find(*course);
        if (it == courses.end()) {
            problems.Add("races.json", "NPC " + std::to_string(id) + " races on course " +
                                           std::to_string(*course) + " that does not exist");
            continue;
        }
        bool main = false;
        for (const Json& r : Items(*it->second, "rivals")) main |= BoolOf(Field(r, "mainNPC"));
        if (!main)
            problems.Add("races.json",
                         "course " + std::to_string(*course) + " has no entry for the challenging NPC");
    }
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

    const Json* firstStates = nullptr;
    for (const Json& v : Items(world.Table("tournaments.json"), "venues")) {
        const std::string what = "venue " + Short(Field(v, "id"));
        if (!firstStates) firstStates = &Field(v, "bracketStates");
        if (Items(v, "raceRivals").size() != 4)
            problems.Add("tournaments.json", what + " needs four race rivals");
        if (Items(v, "bracketRivals").size() != 7)
            problems.Add("tournaments.json", what + " needs seven bracket rivals");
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
        bool ok = states.is_array() && states.size() == 3 && opp.size() == 3;
        if (ok) {
            const Json& lower = Field(states[0], "lower");
            const Json& mid = Field(states[1], "mid");
            std::vector<int> winners;
            for (size_t j = 0; lower.is_array() && j < lower.size(); ++j)
                if (BoolOf(lower[j])) winners.push_back(static_cast<int>(j));
            auto o0 = IntOf(opp[0]), o1 = IntOf(opp[1]), o2 = IntOf(opp[2]);
            auto slot = [&](int e) {
                return static_cast<int>(std::find(winners.begin(), winners.end(), e) - winners.begin());
            };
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
        if (!zone || !world.zones.count(*zone) || !PointOf(Field(tower, "door"), x, y) ||
            !world.zones.at(*zone).Contains(x, y))
            problems.Add("tournaments.json", what + " has its tower door outside its zone");
        double rx, ry, cx, cy, w, h;
        if (PointOf(Field(v, "returnPoint"), rx, ry)) {
            if (ZoneAt(world, rx, ry) < 0)
                problems.Add("tournaments.json", what + " returns the duck to a point in no zone");
            if (PointOf(Field(Field(tower, "entranceRect"), "centre"), cx, cy) &&
                PointOf(Field(Field(tower, "entranceRect"), "size"), w, h) && std::abs(rx - cx) < w / 2 &&
                std::abs(ry - cy) < h / 2)
                problems.Add(
                    "tournaments.json",
                    what + " returns the duck inside its own entrance, which would send it straight back in");
        }
    }
}

void CheckPickups(const World& world, Problems& problems) {
    const Json& pickups = world.Table("pickups.json");
    std::set<std::string> ids;
    int count = 0;
    for (const Json& c : Items(pickups, "coins")) {
        ++count;
        double x, y;
        if (!PointOf(Field(c, "position"), x, y)) {
            problems.Add("pickups.json", "a coin without a position");
            continue;
        }
        std::string at = Short(Field(c, "position"));
        if (std::floor(x) != x || std::floor(2 * y) != 2 * y)
            problems.Add("pickups.json", "coin at " + at + " is off the grid");
        std::string id = std::to_string(static_cast<int>(std::nearbyint(x))) + " " +
                         std::to_string(static_cast<int>(std::nearbyint(2 * y)));
        // Two coins with one id vanish together once either is taken.
        if (!ids.insert(id).second) problems.Add("pickups.json", "two coins share the id '" + id + "'");
        if (StrOf(Field(c, "id")) != id)
            problems.Add("pickups.json", "coin at " + at + " should carry the id '" + id + "'");
        auto zone = IntOf(Field(c, "zone"));
        if (!zone || !world.zones.count(*zone) || !world.zones.at(*zone).Contains(x, y))
            problems.Add("pickups.json", "coin at " + at + " is not inside its zone");
        std::string kind = StrOf(Field(c, "kind"));
        if (kind == "override") {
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
    const std::map<std::string, std::string> types = {{"weapon", "Weapon"},
                                                      {"costume", "Costume"},
                                                      {"hat", "Hat"},
                                                      {"quest", "QuestItem"},
                                                      {"clam", "QuestItem"}};
    for (const Json& g : Items(pickups, "groundItems")) {
        std::string at = Short(Field(g, "position"));
        auto t = types.find(StrOf(Field(g, "type")));
        auto id = IntOf(Field(g, "id"));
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
        if (!names.insert(name).second)
            problems.Add("totems.json", "two totem poles share the area '" + name + "'");
        if (!areas.count(name))
            problems.Add("totems.json",
                         "totem '" + name + "' names no map area (its fog reveal would find nothing)");
        double x, y;
        if (!PointOf(Field(t, "position"), x, y)) {
            problems.Add("totems.json", "totem '" + name + "' has no position");
            continue;
        }
        if (!InsideWorld(world, x, y))
            problems.Add("totems.json", "totem '" + name + "' lies outside the world rectangle");
        auto zone = IntOf(Field(t, "zone"));
        if (!zone || !world.zones.count(*zone) || !world.zones.at(*zone).Contains(x, y))
            problems.Add("totems.json", "totem '" + name + "' is not inside its zone");
        if (ZoneAt(world, x, y - 1) < 0)
            problems.Add("totems.json",
                         "totem '" + name + "' has its fast-travel landing (one unit below) in no zone");
    }
}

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
        if (loc == kLocations.end() || IntOf(Field(*d, "locationValue")) != loc->second)
            problems.Add("doors.json", what + " has an unknown location");
        if (type == kBuildingTypes.end() || IntOf(Field(*d, "buildingTypeValue")) != type->second)
            problems.Add("doors.json", what + " has an unknown building type");
        if (loc == kLocations.end() || type == kBuildingTypes.end()) continue;
        if (loc->second <= 7 && !world.rooms.count(StrOf(Field(*d, "room"))))
            problems.Add("doors.json", what + " leads to a room that does not exist");
        if (loc->second <= 4) {
            int usual = 116 + type->second;
            if (type->first == "raceItem" && zone == 23) usual = 168;
            if (type->first == "battleItem" && zone == 21) usual = 168;
            if (type->second > 5)
                problems.Add("doors.json", what + " is a shop door with a training building type");
            if (IntOf(Field(Field(*d, "keeper"), "usual")) != usual)
                problems.Add("doors.json", what + " should dress its keeper as NPC " + std::to_string(usual));
            if (type->first == "dyeShop" && IntOf(Field(Field(*d, "keeper"), "noHatOrCostume")) != 163)
                problems.Add("doors.json",
                             what + " needs the dye keeper 163 for a duck without hats and costumes");
        }
        const Json& trainings = Field(*d, "trainings");
        if (loc->first == "beginnerTraining") {
            auto add = [&](const std::string& route, const Json& name) {
                std::string skill = TrainingSkill(StrOf(name));
                if (skill.empty())
                    problems.Add("doors.json", what + " offers an unknown training " + Short(name));
                skillsByRoute[route].insert(skill);
            };
            if (Field(trainings, "both").is_string()) {
                add("left", Field(trainings, "both"));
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
            if (BoolOf(Field(*d, "loneTrainer"))) {
                ++lone;
                if (!BoolOf(Field(*d, "setTrainingsHere")) || !Field(trainings, "choice").is_object())
                    problems.Add("doors.json",
                                 what + " is the first trainer's door and must make the swim-or-fly choice");
            }
        }
        if (auto c = IntOf(Field(*d, "castleDoor")); c && !castle.insert(*c).second)
            problems.Add("doors.json", "two castle doors share id " + std::to_string(*c));
        if (loc->second >= 8) scenes.insert(loc->first);
    }
    if (lone != 1)
        problems.Add("doors.json",
                     "exactly one door must be the first trainer's (found " + std::to_string(lone) + ")");
    if (castle != std::set<int>{0, 1, 2})
        problems.Add("doors.json", "the castle needs doors with ids 0, 1 and 2");
    for (const char* s : {"arcade", "salon", "arena"})
        if (!scenes.count(s)) problems.Add("doors.json", std::string("no door leads to the ") + s);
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
        if (id.empty() || !ids.insert(id).second)
            problems.Add("world.json", "place ids must be unique: " + Short(Field(p, "id")));
        double x, y;
        if (!PointOf(Field(p, "position"), x, y)) {
            problems.Add("world.json", "place " + id + " has no position");
            continue;
        }
        if (Field(p, "zone").is_number()) {
            auto zone = IntOf(Field(p, "zone"));
            if (!world.zones.count(*zone) || !world.zones.at(*zone).Contains(x, y))
                problems.Add("world.json", "place " + id + " is not inside its zone");
        } else if (!world.rooms.count(StrOf(Field(p, "room")))) {
            problems.Add("world.json", "place " + id + " is neither in a zone nor in a room");
        }
    }
    std::set<std::string> tracks;
    for (const Json& t : Items(world.Table("music.json"), "tracks"))
        if (!tracks.insert(StrOf(Field(t, "name"))).second)
            problems.Add("music.json", "track listed twice: " + Short(Field(t, "name")));
}

}  // namespace

void CheckContent(const World& world, Problems& problems) {
    CheckItems(world, problems);
    CheckRacesAndTournaments(world, problems);
    CheckPickups(world, problems);
    CheckTotems(world, problems);
    CheckDoors(world, problems);
    CheckPlaces(world, problems);
}

}  // namespace worldcheck
