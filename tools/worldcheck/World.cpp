/*
 * Reads the plan's JSON tables into a World and builds the shared lookups from them. LoadWorld
 * parses the files first, then fills the id maps with pointers into the parsed tables, so those
 * tables must stay in place and unchanged while the lookups are in use. Bad records are reported
 * to Problems and skipped, so one run can list many faults at once.
 */
#include "World.h"

#include <fstream>
#include <sstream>

namespace worldcheck {

// Rect::Contains compares strictly, so a point exactly on an edge shared by two rectangles lies in
// neither. A zone without rectangles contains nothing.
bool ZoneInfo::Contains(double x, double y) const {
    for (const Rect& r : rects)
        if (r.Contains(x, y)) return true;
    return false;
}

// Gives the largest upper y among the rectangles, or the sentinel -1e9 when there are none.
double ZoneInfo::Top() const {
    double top = -1e9;
    for (const Rect& r : rects) top = std::max(top, r.y1);
    return top;
}

// Returns a reference to one shared empty object for an unknown name, so a table that failed to
// load reads as one without fields.
const Json& World::Table(const std::string& name) const {
    static const Json empty = Json::object();
    auto it = tables.find(name);
    return it == tables.end() ? empty : it->second;
}

// The names serve both as file names below the directory and as keys for World::Table.
const std::vector<std::string>& TableNames() {
    static const std::vector<std::string> names = {
        "world.json", "zones.json", "npcs.json",        "quests.json",  "objectives.json",
        "items.json", "races.json", "tournaments.json", "pickups.json", "totems.json",
        "doors.json", "props.json", "music.json",       "routes.json",  "pinned.json"};
    return names;
}

namespace {

// Turns centre and size into edges: centre (10, 4) with size (6, 2) becomes x 7..13, y 3..5. On
// failure out keeps its old value.
bool RectOf(const Json& r, Rect& out) {
    double cx, cy, w, h;
    if (!PointOf(Field(r, "centre"), cx, cy) || !PointOf(Field(r, "size"), w, h) || w <= 0 || h <= 0)
        return false;
    out = {cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2};
    return true;
}

// Maps ids to the records themselves, without copying them, so list has to outlive out. Key
// selects the id type at compile time: int for numbered tables, text for doors and rooms.
template <typename Key>
void Index(const Json& list, const char* table, const char* what, std::map<Key, const Json*>& out,
           Problems& problems) {
    for (const Json& record : list) {
        const Json& id = Field(record, "id");
        Key key{};
        if constexpr (std::is_same_v<Key, int>) {
            auto v = IntOf(id);
            if (!v) {
                problems.Add(table,
                             std::string("a ") + what + " without a whole-number id: " + Short(record));
                continue;
            }
            key = *v;
        } else {
            if (!id.is_string()) {
                problems.Add(table, std::string("a ") + what + " without a text id: " + Short(record));
                continue;
            }
            key = id.get<std::string>();
        }
        // emplace leaves an existing entry alone, so the first record with an id wins and later
        // ones are only reported.
        if (!out.emplace(key, &record).second)
            problems.Add(table, std::string("duplicate ") + what + " id " + id.dump());
    }
}

}  // namespace

// The result is false only when a table is missing or isn't a JSON object. Malformed records
// inside a table leave it true, so callers must look at problems as well.
bool LoadWorld(const std::filesystem::path& dir, World& world, Problems& problems) {
    bool all = true;
    for (const std::string& name : TableNames()) {
        std::ifstream in(dir / name);
        if (!in) {
            problems.Add(name, "missing table (expected " + (dir / name).string() + ")");
            all = false;
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions switched off, a syntax error yields a discarded value, which the next
        // test catches.
        Json parsed = Json::parse(text.str(), nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            problems.Add(name, "not a JSON object");
            all = false;
            continue;
        }
        // All tables are stored before any pointer into them is taken below; replacing one later
        // would leave the lookups dangling.
        world.tables[name] = std::move(parsed);
    }

    if (!RectOf(Field(world.Table("world.json"), "worldRect"), world.worldRect))
        problems.Add("world.json", "worldRect needs a centre and a positive size");

    for (const Json& z : Items(world.Table("zones.json"), "zones")) {
        auto id = IntOf(Field(z, "id"));
        if (!id) {
            problems.Add("zones.json", "a zone without a whole-number id: " + Short(z));
            continue;
        }
        ZoneInfo info;
        info.json = &z;
        // A malformed rectangle costs only itself: the zone is still stored with those that
        // parsed.
        for (const Json& r : Items(z, "rects")) {
            Rect rect;
            if (RectOf(r, rect))
                info.rects.push_back(rect);
            else
                problems.Add("zones.json",
                             "zone " + std::to_string(*id) + " has a malformed rectangle " + Short(r));
        }
        if (!world.zones.emplace(*id, info).second)
            problems.Add("zones.json", "duplicate zone id " + std::to_string(*id));
    }
    Index(Items(world.Table("npcs.json"), "npcs"), "npcs.json", "NPC", world.npcs, problems);
    Index(Items(world.Table("quests.json"), "quests"), "quests.json", "quest", world.quests, problems);
    Index(Items(world.Table("objectives.json"), "objectives"), "objectives.json", "objective",
          world.objectives, problems);
    Index(Items(world.Table("doors.json"), "doors"), "doors.json", "door", world.doors, problems);
    Index(Items(world.Table("doors.json"), "rooms"), "doors.json", "room", world.rooms, problems);

    const Json& items = world.Table("items.json");
    // Pairs each list name in items.json with the type name that keys itemIds.
    const std::pair<const char*, const char*> kinds[] = {{"weapons", "Weapon"},
                                                         {"hats", "Hat"},
                                                         {"costumes", "Costume"},
                                                         {"questItems", "QuestItem"},
                                                         {"consumables", "Consumable"}};
    for (auto [list, type] : kinds) {
        for (const Json& it : Items(items, list)) {
            auto id = IntOf(Field(it, "id"));
            if (!id) {
                problems.Add("items.json", std::string(list) + " holds an entry without a whole-number id");
                continue;
            }
            // Ids need to be unique only within a type: Weapon 3 and Hat 3 can coexist, a second
            // Weapon 3 is reported.
            if (!world.itemIds[type].insert(*id).second)
                problems.Add("items.json", std::string("duplicate ") + type + " id " + std::to_string(*id));
        }
    }
    return all;
}

}  // namespace worldcheck
