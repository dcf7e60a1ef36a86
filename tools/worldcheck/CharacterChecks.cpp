/*
 * Checks the NPC, quest and objective tables of a loaded world, both record by record and against
 * each other. CheckCharacters drives it: it walks the NPCs, then gathers which ground items belong
 * to which quest, then walks the quests and the objectives. The world is only read; findings go
 * into the shared Problems under the name of the table to correct, and checking carries on after
 * each one, so a single run reports as much as it can. Links between NPCs and quests are tested
 * from both ends, once in CheckNpc and once in CheckQuest.
 */
#include "Checks.h"

namespace worldcheck {

namespace {

// Dialogue kinds an NPC may have, matched exactly, case included. A new kind has to be added here
// before an NPC can use it.
const std::set<std::string> kKinds = {"normal",   "race",  "battle",    "boss",  "quest",      "shop",
                                      "training", "vozez", "vozezHelp", "jelly", "cloudBounce"};
const std::set<std::string> kQuestTypes = {"collectathon", "puzzle",       "story",
                                           "boss",         "achievements", "unique",
                                           "archery",      "cloudBounce",  "caveSwing"};
// Trigger kinds an objective may have. Those that carry extra fields also have a branch in
// CheckObjective; "tournament", "allQuests" and "end" have none, so only their name is checked.
const std::set<std::string> kTriggers = {
    "zone", "skill",          "npcProgress",          "tournament",      "quest",
    "gate", "guideChallenge", "guideSecondChallenge", "masterDoveMoves", "allQuests",
    "end"};

// Ids count per item type, so the same number can exist as a "Hat" and be unknown as a "Weapon".
// An unknown type gives false.
bool ItemExists(const World& world, const std::string& type, int id) {
    auto it = world.itemIds.find(type);
    return it != world.itemIds.end() && it->second.count(id);
}

// Checks one prize by its type; `table` and `where` only shape the message, which lets NPC prizes
// and quest rewards share the rules. Coins and arcade tickets need an amount of 0 or more, an item
// must exist under its itemType, and a jellyCoin needs nothing further.
void CheckPrize(const World& world, const Json& p, const std::string& table, const std::string& where,
                Problems& problems) {
    std::string type = StrOf(Field(p, "type"));
    if (type == "coins" || type == "arcadeTicket") {
        auto amount = IntOf(Field(p, "amount"));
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
    double x, y;
    // x and y have no value until PointOf succeeds, so the world test must stay in the else
    // branch. At most one of the two problems is reported.
    if (!PointOf(p, x, y))
        problems.Add(table, what + " needs a point [x, y]");
    else if (!InsideWorld(world, x, y))
        problems.Add(table,
                     what + " " + Short(p) + " lies outside the world rectangle (the map cannot show it)");
}

void CheckNpc(const World& world, int id, const Json& n, Problems& problems) {
    const std::string who = "NPC " + std::to_string(id);
    // Gaps in the numbering are allowed; only the range matters. 299 and 900 pass, 300 and 902 do
    // not.
    if (!((id >= 0 && id < 300) || id == 900 || id == 901))
        problems.Add(
            "npcs.json",
            who + ": ids run 0 to 299 (the saved progress array), besides the shop customers 900 and 901");
    if (StrOf(Field(n, "name")).empty()) problems.Add("npcs.json", who + " has no name");
    if (StrOf(Field(n, "role")).empty()) problems.Add("npcs.json", who + " has no role");
    const Json& dialogue = Field(n, "dialogue");
    const std::string kind = StrOf(Field(dialogue, "kind"));
    if (!kKinds.count(kind)) problems.Add("npcs.json", who + " has an unknown dialogue kind '" + kind + "'");

    // Collects the routes of all placements for the competitor test after the loop.
    std::set<std::string> routes;
    const Json& placements = Items(n, "placements");
    if (placements.empty()) problems.Add("npcs.json", who + " has no placement");
    for (const Json& p : placements) {
        std::string route = StrOf(Field(p, "route"));
        if (route != "both" && route != "left" && route != "right")
            problems.Add("npcs.json", who + " has a placement with route '" + route + "'");
        // Recorded before the `continue`s below, so a spawned, indoor or faulty placement still
        // counts for its route.
        routes.insert(route);
        // A placement with a "spawned" string needs neither position, room nor zone.
        if (Field(p, "spawned").is_string()) continue;
        double x, y;
        if (!PointOf(Field(p, "position"), x, y)) {
            problems.Add("npcs.json", who + " has a placement without a position");
            continue;
        }
        // Indoors only the room has to exist. The zone tests below are for placements in the open
        // and are skipped.
        if (Field(p, "room").is_string()) {
            if (!world.rooms.count(StrOf(Field(p, "room"))))
                problems.Add("npcs.json",
                             who + " stands in room '" + StrOf(Field(p, "room")) + "' that does not exist");
            continue;
        }
        auto zone = IntOf(Field(p, "zone"));
        // This test also guards the at() below, which would throw for an unknown zone.
        if (!zone || !world.zones.count(*zone)) {
            problems.Add("npcs.json",
                         who + " stands in zone " + Short(Field(p, "zone")) + " that does not exist");
            continue;
        }
        if (!world.zones.at(*zone).Contains(x, y))
            problems.Add("npcs.json", who + " at " + Short(Field(p, "position")) +
                                          " is not inside its zone " + std::to_string(*zone));
    }
    // Both routes are covered by one "both" placement or by a "left" and a "right" one together;
    // two "left" placements are not enough.
    bool bothRoutes = routes.count("both") || (routes.count("left") && routes.count("right"));
    if (IsCompetitorKind(kind) && !bothRoutes)
        problems.Add("npcs.json", who +
                                      " is a competitor missing from one route (the beaten-competitors badge "
                                      "needs every one on both)");

    // One half of the giver check: the quest this NPC speaks for has to list the NPC among its
    // givers. CheckQuest tests the opposite direction, so a link entered on one side only is found
    // from that side.
    if (kind == "quest") {
        auto q = IntOf(Field(dialogue, "quest"));
        if (!q || !world.quests.count(*q)) {
            problems.Add("npcs.json",
                         who + " gives quest " + Short(Field(dialogue, "quest")) + " that does not exist");
        } else {
            bool listed = false;
            for (const Json& g : Items(*world.quests.at(*q), "givers")) listed |= IntOf(g) == id;
            if (!listed)
                problems.Add("npcs.json", who + " gives quest " + std::to_string(*q) +
                                              " but the quest does not name it as giver");
        }
    }
    // A numeric course brings in these two rules for an NPC of any kind, not just for competitors.
    if (IsCompetitorKind(kind) || Field(n, "course").is_number()) {
        if (!IsRaceArea(StrOf(Field(n, "raceArea"))))
            problems.Add("npcs.json", who + " needs a known race area");
        if (!IsBattleArena(StrOf(Field(n, "battleArena"))))
            problems.Add("npcs.json", who + " needs a known battle arena");
    }
    // NPC 12 must carry course 12. A race or boss NPC without a course fails here too, while a
    // battle NPC may leave it out.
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
        // The prize list is examined only for an authored plan; under "difficulty" its entries are
        // not looked at.
        if (plan == "authored") {
            bool coin = false;
            for (const Json& p : Items(prizes, "list")) {
                CheckPrize(world, p, "npcs.json", who, problems);
                // One coin prize anywhere in the list is enough. The type must be exactly "coins",
                // so a jellyCoin does not count.
                coin |= StrOf(Field(p, "type")) == "coins";
            }
            // Without a coin prize the difficulty map adds its own coins and a consumable.
            if (!coin) problems.Add("npcs.json", who + " has authored prizes without a coin prize");
        }
    }
    const Json& look = Field(n, "look");
    // Both bounds are included, and a missing or non-integer field is reported just like one out
    // of range: hairID 12 passes, 13 does not.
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
    // Pairs each look field with the item type its number is looked up under.
    const std::pair<const char*, const char*> worn[] = {
        {"hatID", "Hat"}, {"costumeID", "Costume"}, {"weaponID", "Weapon"}};
    for (auto [f, type] : worn) {
        auto v = IntOf(Field(look, f));
        // 0 is accepted without a lookup and stands for wearing nothing. Any other number must
        // exist, so hatID 7 needs item 7 of type "Hat".
        if (!v || (*v != 0 && !ItemExists(world, type, *v)))
            problems.Add("npcs.json",
                         who + " wears " + type + " " + Short(Field(look, f)) + " that the item plan lacks");
    }
}

// Checks one quest against NPCs, items and ground items. groundQuestKeys holds "quest:item"
// strings built by CheckCharacters, and the lookup further down must build its keys in the same
// form.
void CheckQuest(const World& world, int id, const Json& q, const std::set<std::string>& groundQuestKeys,
                Problems& problems) {
    const std::string what = "quest " + std::to_string(id);
    std::string type = StrOf(Field(q, "type"));
    if (!kQuestTypes.count(type)) problems.Add("quests.json", what + " has an unknown type '" + type + "'");
    if (StrOf(Field(q, "name")).empty()) problems.Add("quests.json", what + " has no name");
    const Json& givers = Items(q, "givers");
    if (givers.empty()) problems.Add("quests.json", what + " has no giver");
    for (const Json& g : givers) {
        auto gid = IntOf(g);
        // An entry that is not an integer becomes end() as well, so a malformed giver and an
        // unknown one share a single report.
        auto it = gid ? world.npcs.find(*gid) : world.npcs.end();
        if (it == world.npcs.end()) {
            problems.Add("quests.json", what + " is given by NPC " + Short(g) + " who does not exist");
            continue;
        }
        const Json& d = Field(*it->second, "dialogue");
        // The other half of the giver check in CheckNpc: the NPC's dialogue must be of kind
        // "quest" and point back to this very quest.
        if (StrOf(Field(d, "kind")) != "quest" || IntOf(Field(d, "quest")) != id)
            problems.Add("quests.json", what + " names NPC " + std::to_string(*gid) +
                                            " as giver, but that NPC does not speak this quest's dialogue");
    }
    // Both lists hold plain ids, which are looked up under the type "QuestItem".
    for (const char* list : {"questItems", "itemsGivenOnStart"})
        for (const Json& i : Items(q, list))
            if (!IntOf(i) || !ItemExists(world, "QuestItem", *IntOf(i)))
                problems.Add("quests.json",
                             what + " uses quest item " + Short(i) + " that is not in the item plan");
    for (const Json& r : Items(q, "rewards")) CheckPrize(world, r, "quests.json", what + " reward", problems);
    auto steps = IntOf(Field(q, "steps"));
    // The last dialogue step hands the quest in; a one-step dialogue would hand in and accept on the same
    // press.
    if (!steps || *steps < 2) problems.Add("quests.json", what + " needs at least two dialogue steps");
    const Json& items = Items(q, "questItems");
    if (type == "collectathon" && items.empty())
        problems.Add("quests.json", what + " is a collection quest without items");
    // Only the first quest item is tested for being stackable, even if the quest lists several.
    if (Field(q, "counts").is_object()) {
        if (items.empty()) {
            problems.Add("quests.json", what + " counts an item but lists none");
        } else {
            // Stays null when no entry of the item table matches, and the stackable test is then
            // skipped.
            const Json* first = nullptr;
            for (const Json& qi : Items(world.Table("items.json"), "questItems"))
                if (IntOf(Field(qi, "id")) == IntOf(items[0])) first = &qi;
            // Counts read only entries of a stackable item.
            if (first && !BoolOf(Field(*first, "stackable")))
                problems.Add("quests.json",
                             what + " counts quest item " + Short(items[0]) + ", which must be stackable");
        }
    }
    // Every listed item needs at least one ground item tied to this quest: quest 3 with item 12
    // looks for "3:12". How many lie about is not checked here.
    if (BoolOf(Field(q, "groundItemsShownOnAccept"))) {
        for (const Json& i : items)
            if (!groundQuestKeys.count(std::to_string(id) + ":" + i.dump()))
                problems.Add("quests.json",
                             what + " shows ground items on accept, but no ground item holds quest item " +
                                 i.dump() + " for it");
    }
    CheckPoint(world, Field(Field(q, "marker"), "position"), "quests.json", what + " marker", problems);
    // Tests for a real boolean because a missing flag must be reported rather than read as false:
    // CheckCompletion leaves out the quests marked true.
    if (!Field(q, "isAnObjective").is_boolean())
        problems.Add("quests.json", what + " must say whether it is an objective quest");
}

// Checks the general fields first, then those that the trigger kind calls for, then the marker. An
// unknown kind is reported once and enters none of the branches.
void CheckObjective(const World& world, int id, const Json& o, Problems& problems) {
    const std::string what = "objective " + std::to_string(id);
    if (StrOf(Field(o, "title")).empty()) problems.Add("objectives.json", what + " has no title");
    std::string variant = StrOf(Field(o, "variant"));
    if (variant != "none" && variant != "route" && variant != "flyFirst")
        problems.Add("objectives.json", what + " has an unknown variant '" + variant + "'");
    const Json& t = Field(o, "trigger");
    std::string kind = StrOf(Field(t, "kind"));
    if (!kTriggers.count(kind))
        problems.Add("objectives.json", what + " has an unknown trigger kind '" + kind + "'");
    // Accepts a null field so that it can serve the optional alternateZone. That is why the
    // required zone gets its own is_number test before the call.
    auto zoneOk = [&](const char* f) {
        const Json& z = Field(t, f);
        if (!z.is_null() && (!IntOf(z) || !world.zones.count(*IntOf(z))))
            problems.Add("objectives.json", what + " triggers on zone " + Short(z) + " that does not exist");
    };
    if (kind == "zone") {
        if (!Field(t, "zone").is_number()) problems.Add("objectives.json", what + " needs a zone");
        zoneOk("zone");
        zoneOk("alternateZone");
    }
    if (kind == "skill") {
        if (!IsSkill(StrOf(Field(t, "skill"))))
            problems.Add("objectives.json", what + " needs a known skill");
        // The alternate skill may be absent, but if present it must be a known one.
        if (!Field(t, "alternateSkill").is_null() && !IsSkill(StrOf(Field(t, "alternateSkill"))))
            problems.Add("objectives.json", what + " has an unknown alternate skill");
    }
    // These four kinds all name their NPC in the same "npc" field.
    if (kind == "npcProgress" || kind == "guideChallenge" || kind == "guideSecondChallenge" ||
        kind == "masterDoveMoves") {
        auto n = IntOf(Field(t, "npc"));
        if (!n || !world.npcs.count(*n))
            problems.Add("objectives.json",
                         what + " names NPC " + Short(Field(t, "npc")) + " that does not exist");
    }
    // IntOf is tested before it is dereferenced, so a missing quest number is reported instead of
    // being read.
    if (kind == "quest" && (!IntOf(Field(t, "quest")) || !world.quests.count(*IntOf(Field(t, "quest")))))
        problems.Add("objectives.json", what + " names a quest that does not exist");
    if (kind == "gate") {
        // Each route needs its own entry, and the named link must both exist and have a numeric
        // "raises"; a link with the right id but without that number counts as not found.
        for (const char* r : {"left", "right"}) {
            std::string link = StrOf(Field(t, r));
            bool found = false;
            for (const Json& l : Items(world.Table("zones.json"), "links"))
                found |= StrOf(Field(l, "id")) == link && Field(l, "raises").is_number();
            if (!found)
                problems.Add("objectives.json", what + " needs a raising link for the " + std::string(r) +
                                                    " route, found '" + link + "'");
        }
    }
    CheckPoint(world, Field(Field(o, "marker"), "position"), "objectives.json", what + " marker", problems);
    // The alternate marker is optional and is held to the same rule as the main one when given.
    if (!Field(Field(o, "marker"), "alternate").is_null())
        CheckPoint(world, Field(Field(o, "marker"), "alternate"), "objectives.json",
                   what + " alternate marker", problems);
}

}  // namespace

// Entry point for the three tables. NPC ids are not tested for gaps, whereas quests and objectives
// must fill their ranges completely.
void CheckCharacters(const World& world, Problems& problems) {
    for (const auto& [id, n] : world.npcs) CheckNpc(world, id, *n, problems);

    // Must be filled before the quest loop. Several ground items with the same quest and item
    // collapse into one key, since only their existence matters.
    std::set<std::string> groundQuestKeys;
    for (const Json& g : Items(world.Table("pickups.json"), "groundItems"))
        if (Field(g, "questID").is_number())
            groundQuestKeys.insert(Field(g, "questID").dump() + ":" + Field(g, "id").dump());
    // This loop finds missing ids, the next one surplus ids. Quest 26 would be reported as out of
    // range and still have its contents checked.
    for (int q = 0; q < 26; ++q)
        if (!world.quests.count(q))
            problems.Add("quests.json",
                         "quest " + std::to_string(q) + " is missing (the saved quest array has 26 entries)");
    for (const auto& [id, q] : world.quests) {
        if (id < 0 || id > 25)
            problems.Add("quests.json", "quest ids run 0 to 25, found " + std::to_string(id));
        CheckQuest(world, id, *q, groundQuestKeys, problems);
    }
    // Ids 0 to 23, so 24 objectives, again with missing ids first and surplus ones after.
    for (int o = 0; o <= 23; ++o)
        if (!world.objectives.count(o))
            problems.Add("objectives.json", "objective " + std::to_string(o) +
                                                " is missing (the menu reads every rung without a fallback)");
    for (const auto& [id, o] : world.objectives) {
        if (id < 0 || id > 23)
            problems.Add("objectives.json", "objective ids run 0 to 23, found " + std::to_string(id));
        CheckObjective(world, id, *o, problems);
    }
}

}  // namespace worldcheck
