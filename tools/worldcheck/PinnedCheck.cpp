/*
 * Compares the loaded tables with the facts compiled into the program, and the world rectangle
 * with the map constants. A fact is tested twice: once against the table it points to and once
 * against its entry in pinned.json, which must give the same value and a source. Entries are
 * struck off as their facts are met, so what is left at the end is an entry without a fact.
 */
#include "Checks.h"
#include "PinnedFacts.h"

#include <cmath>

namespace worldcheck {

namespace {
// The map picture spans the map points between the range ends; the world rectangle must be the area they
// stand for.
void CheckWorldRectAgainstMap(const World& world, Problems& problems) {
    const Json& m = Field(world.Table("world.json"), "mapConstants");
    auto sx = NumOf(Field(m, "wScaleX")), sy = NumOf(Field(m, "wScaleY"));
    double ox, oy, lo, hi;
    // A zero scale has to be caught here, before the divisions below. The optionals are also
    // tested before they are dereferenced.
    if (!sx || !sy || *sx == 0 || *sy == 0 || !PointOf(Field(m, "wOffset"), ox, oy) ||
        !PointOf(Field(m, "mapPointRange"), lo, hi)) {
        problems.Add("world.json", "mapConstants needs wScaleX, wScaleY, wOffset and mapPointRange");
        return;
    }
    const Rect& r = world.worldRect;
    // Undoes map = world * scale + offset for both range ends on each axis. With lo = -100, offset
    // 20 and scale 4, the left edge should be (-100 - 20) / 4 = -30.
    const double implied[4] = {(lo - ox) / *sx, (hi - ox) / *sx, (lo - oy) / *sy, (hi - oy) / *sy};
    // Must keep the order of the implied values, low and high x, then low and high y, because the
    // loop compares them by index.
    const double have[4] = {r.x0, r.x1, r.y0, r.y1};
    for (int i = 0; i < 4; ++i)
        if (std::abs(implied[i] - have[i]) > 0.35)
            problems.Add("world.json", "the world rectangle edge " + std::to_string(have[i]) +
                                           " does not match the map constants (" +
                                           std::to_string(implied[i]) + ")");
}
}  // namespace

void CheckPinned(const World& world, Problems& problems) {
    CheckWorldRectAgainstMap(world, problems);
    // Starts with every entry of pinned.json. If a key is listed twice, the later entry replaces
    // the earlier one.
    std::map<std::string, const Json*> documented;
    for (const Json& f : Items(world.Table("pinned.json"), "facts")) documented[StrOf(Field(f, "key"))] = &f;

    for (const PinnedFact& fact : PinnedFacts()) {
        // The value is JSON text, so a string fact needs its own quotes; parse throws on text that
        // is not valid JSON.
        Json expected = Json::parse(fact.value);
        const Json* found = Resolve(world.Table(fact.file), fact.path);
        std::string op = fact.op;
        std::string where = std::string(fact.file) + " " + fact.path;
        // The branches below dereference the pointer, so the missing case comes first. The list
        // test likewise comes before the two length comparisons, which then only see arrays.
        if (!found) {
            problems.Add("pinned", std::string(fact.key) + ": nothing at " + where + " (expected " +
                                       Short(expected) + ")");
        } else if (op == "eq" && !SameValue(*found, expected)) {
            problems.Add("pinned", std::string(fact.key) + ": " + where + " is " + Short(*found) +
                                       ", the game fixes " + Short(expected));
        } else if ((op == "len" || op == "lenAtLeast") && !found->is_array()) {
            problems.Add("pinned", std::string(fact.key) + ": " + where + " is not a list");
        } else if (op == "len" && static_cast<int>(found->size()) != expected.get<int>()) {
            problems.Add("pinned", std::string(fact.key) + ": " + where + " holds " +
                                       std::to_string(found->size()) + ", the game fixes " + Short(expected));
        } else if (op == "lenAtLeast" && static_cast<int>(found->size()) < expected.get<int>()) {
            problems.Add("pinned", std::string(fact.key) + ": " + where + " holds " +
                                       std::to_string(found->size()) + ", the game needs at least " +
                                       Short(expected));
        }
        // Runs whatever the outcome above, so a fact can be wrong in the table and unlisted at the
        // same time.
        auto doc = documented.find(fact.key);
        if (doc == documented.end()) {
            problems.Add("pinned.json", std::string("the fact '") + fact.key + "' is not listed");
        } else {
            if (!SameValue(Field(*doc->second, "value"), expected))
                problems.Add("pinned.json",
                             std::string("the fact '") + fact.key + "' is listed with the wrong value");
            if (StrOf(Field(*doc->second, "source")).empty())
                problems.Add("pinned.json",
                             std::string("the fact '") + fact.key + "' does not say where it comes from");
            // Because the entry is gone afterwards, fact keys must be unique: a second fact with
            // the same key would be reported as not listed.
            documented.erase(doc);
        }
    }
    for (const auto& [key, f] : documented)
        problems.Add("pinned.json", "lists '" + key + "', which is not a fact the game fixes");
}

}  // namespace worldcheck
