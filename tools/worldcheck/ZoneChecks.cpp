/*
 * Checks the zones table and the links between zones, adding a line to Problems for each fault
 * without changing the World. CheckZones goes through the zones LoadWorld has indexed and compares
 * their names and numbers with the music, area and zone tables. It then reads the links from the
 * raw JSON and hands each opening condition to CheckCondition, which calls itself for nested ones.
 */
#include "Checks.h"

#include <algorithm>
#include <cctype>

namespace worldcheck {

namespace {
// Each zone must give all of these as booleans; one left out is reported rather than taken as
// false.
const char* kFlags[] = {"cave", "cloudShadow", "night", "leaves", "dust", "bugs", "sand"};
const char* kVariants[] = {"leftSwim", "rightSwim", "leftFly", "rightFly"};

// Checks the form of a condition, not whether the quest, item or flag it names exists. For {"all":
// [{"route": "left"}, {"minObjective": 3}]} it accepts the outer key, then calls itself once for
// each of the two inner objects. Nested faults carry the same where text as the outer condition.
void CheckCondition(const Json& c, const std::string& where, Problems& problems) {
    if (!c.is_object() || c.size() != 1) {
        problems.Add("zones.json", where + ": a condition must be an object with one key, found " + Short(c));
        return;
    }
    // The size test above guarantees exactly one entry, so begin() is the whole condition.
    const std::string key = c.begin().key();
    const Json& v = c.begin().value();
    if (key == "all" || key == "any") {
        if (!v.is_array() || v.empty())
            problems.Add("zones.json", where + ": '" + key + "' needs a list of conditions");
        for (const Json& sub : v.is_array() ? v : Json::array()) CheckCondition(sub, where, problems);
    } else if (key == "skillLevel") {
        // The array and size tests have to come first, since v[0] and v[1] may be read only when
        // both elements exist.
        if (!v.is_array() || v.size() != 2 || !IsSkill(StrOf(v[0])) || !IntOf(v[1]))
            problems.Add("zones.json", where + ": skillLevel needs [skill, level], found " + Short(v));
    } else if (key == "route") {
        if (StrOf(v) != "left" && StrOf(v) != "right")
            problems.Add("zones.json", where + ": route must be left or right");
    } else if (key == "minObjective" || key == "maxObjective" || key == "tournament" || key == "quest") {
        if (!IntOf(v)) problems.Add("zones.json", where + ": " + key + " needs a whole number");
    } else if (key == "item" || key == "puzzle" || key == "flag") {
        if (!v.is_string()) problems.Add("zones.json", where + ": " + key + " needs a text");
    } else if (key != "always") {
        // "always" passes with any value, as only its key matters here.
        problems.Add("zones.json", where + ": unknown condition '" + key + "'");
    }
}
}  // namespace

void CheckZones(const World& world, Problems& problems) {
    const Json& zones = world.Table("zones.json");
    std::set<std::string> music;
    for (const Json& t : Items(world.Table("music.json"), "tracks")) music.insert(StrOf(Field(t, "name")));
    std::set<std::string> areas;
    for (const Json& a : Items(world.Table("world.json"), "areas")) areas.insert(StrOf(Field(a, "name")));

    int expected = 0;
    for (const auto& [id, zone] : world.zones) {
        const std::string z = "zone " + std::to_string(id);
        // The map iterates in ascending id order. Because expected restarts from the id just
        // found, one gap gives one report: ids 0, 1, 4, 5 complain about 4 but not about 5.
        if (id != expected)
            problems.Add("zones.json",
                         "zone ids must run 0, 1, 2, ... without gaps (the container list is read by "
                         "position); found " +
                             std::to_string(id) + " where " + std::to_string(expected) + " was due");
        expected = id + 1;
        const Json& j = *zone.json;
        if (StrOf(Field(j, "name")).empty()) problems.Add("zones.json", z + " has no name");
        if (zone.rects.empty()) problems.Add("zones.json", z + " has no rectangle");
        bool below = BoolOf(Field(j, "belowMap"));
        for (const Rect& r : zone.rects) {
            // The 1e-6 slack absorbs rounding from turning centre and size into edges.
            bool in = r.x0 >= world.worldRect.x0 - 1e-6 && r.x1 <= world.worldRect.x1 + 1e-6 &&
                      r.y0 >= world.worldRect.y0 - 1e-6 && r.y1 <= world.worldRect.y1 + 1e-6;
            // A belowMap zone may also lie entirely under the world's lower edge. With that edge
            // at y = 0, a rectangle from -5 to -1 passes, but one from -5 to 2 is reported even
            // with the flag. The x range isn't tested for rectangles below the edge.
            if (!in && !(below && r.y1 <= world.worldRect.y0 + 1e-6))
                problems.Add("zones.json", z + " has a rectangle outside the world rectangle");
        }
        std::string m = StrOf(Field(j, "music"));
        // An empty music name is allowed; only a name that the table doesn't have is a problem.
        if (!m.empty() && !music.count(m))
            problems.Add("zones.json", z + " plays music '" + m + "' that the music table lacks");
        const Json& flags = Field(j, "flags");
        for (const char* f : kFlags)
            if (!Field(flags, f).is_boolean())
                problems.Add("zones.json", z + " lacks the flag '" + std::string(f) + "'");
        if (!IsRaceArea(StrOf(Field(j, "raceArea"))))
            problems.Add("zones.json", z + " names an unknown race area");
        if (!IsBattleArena(StrOf(Field(j, "battleArena"))))
            problems.Add("zones.json", z + " names an unknown battle arena");
        const Json& area = Field(j, "area");
        // Null means the zone belongs to no map area; anything else must match an area name.
        if (!area.is_null() && !areas.count(StrOf(area)))
            problems.Add("zones.json", z + " belongs to unknown map area " + Short(area));
        for (const char* v : kVariants) {
            auto hue = NumOf(Field(Field(j, "difficulty"), v));
            // A hue of 0 would give NPC prizes a consumable with id 0, which no bar holds.
            if (!hue || *hue <= 0 || *hue > 1)
                problems.Add("zones.json", z + " needs a difficulty hue above 0 and at most 1 for " + v);
        }
        for (const Json& n : Items(j, "nearZones"))
            if (!IntOf(n) || !world.zones.count(*IntOf(n)))
                problems.Add("zones.json", z + " lists a near zone that does not exist: " + Short(n));
    }

    std::set<std::string> linkIds;
    for (const Json& l : Items(zones, "links")) {
        std::string id = StrOf(Field(l, "id"));
        // insert reports whether the id was new, so this one test both records the id and detects
        // a repeat.
        if (id.empty() || !linkIds.insert(id).second)
            problems.Add("zones.json", "link ids must be unique and present: " + Short(Field(l, "id")));
        // The ends are tested separately, so one link can produce two reports.
        for (const char* end : {"a", "b"}) {
            auto z = IntOf(Field(l, end));
            if (!z || !world.zones.count(*z))
                problems.Add("zones.json", "link " + id + " joins a zone that does not exist");
        }
        // A link that is open from the start still needs a one-key condition such as {"always":
        // true}; null or an empty object is reported.
        CheckCondition(Field(l, "open"), "link " + id, problems);
    }
}

}  // namespace worldcheck
