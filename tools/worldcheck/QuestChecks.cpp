/*
 * Cross-checks the quest and objective tables against the NPCs, zones, links, ground items and
 * item plan they refer to. CheckQuestsAndObjectives first gathers which ground items belong to
 * which quest, then looks for gaps in the two id ranges, and finally hands each entry to
 * CheckQuest or CheckObjective. Those two add a message per fault and carry on, so one bad entry
 * can yield several messages and never hides the next one. Prizes and map points go through the
 * shared CheckPrize and CheckPoint.
 */
#include "Checks.h"

namespace worldcheck {

namespace {

// Matching is exact and case-sensitive, so "cloudbounce" counts as unknown.
const std::set<std::string> kQuestTypes = {"collectathon", "puzzle",       "story",
                                           "boss",         "achievements", "unique",
                                           "archery",      "cloudBounce",  "caveSwing"};
// The walk simulation compares the cause of each objective rise with these same words, so a kind
// added here also needs a step there that raises with a matching cause.
const std::set<std::string> kTriggers = {
    "zone", "skill",          "npcProgress",          "tournament",      "quest",
    "gate", "guideChallenge", "guideSecondChallenge", "masterDoveMoves", "allQuests",
    "end"};

// Tests one quest entry. groundQuestKeys must already hold a "questID:itemID" key for each ground
// item that is tied to a quest.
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
        // A giver that is not a usable number is mapped to end(), so it takes the same branch as
        // an unknown id and is never dereferenced.
        auto it = gid ? world.npcs.find(*gid) : world.npcs.end();
        if (it == world.npcs.end()) {
            problems.Add("quests.json", what + " is given by NPC " + Short(g) + " who does not exist");
            continue;
        }
        // The link must hold both ways: the quest names the NPC, and the NPC's dialogue must be of
        // kind "quest" and name this quest. A dialogue without a quest number compares unequal to
        // the id and is reported too.
        const Json& d = Field(*it->second, "dialogue");
        if (StrOf(Field(d, "kind")) != "quest" || IntOf(Field(d, "quest")) != id)
            problems.Add("quests.json", what + " names NPC " + std::to_string(*gid) +
                                            " as giver, but that NPC does not speak this quest's dialogue");
    }
    // Both lists hold item ids of type "QuestItem". The number test comes first because the next
    // operand dereferences it.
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
    // The counts object is optional; its rules apply just when it is present.
    if (Field(q, "counts").is_object()) {
        if (items.empty()) {
            problems.Add("quests.json", what + " counts an item but lists none");
        } else {
            // Only the first listed item is tested for being stackable. If the item table has no
            // entry with that id, the pointer stays null and no message about stacking is added.
            const Json* first = nullptr;
            for (const Json& qi : Items(world.Table("items.json"), "questItems"))
                if (IntOf(Field(qi, "id")) == IntOf(items[0])) first = &qi;
            // Counts read only entries of a stackable item.
            if (first && !BoolOf(Field(*first, "stackable")))
                problems.Add("quests.json",
                             what + " counts quest item " + Short(items[0]) + ", which must be stackable");
        }
    }
    // The key must be built just as CheckQuestsAndObjectives builds it: quest 5 with item 12 gives
    // "5:12" on both sides. Changing the separator in one place would make every lookup miss.
    if (BoolOf(Field(q, "groundItemsShownOnAccept"))) {
        for (const Json& i : items)
            if (!groundQuestKeys.count(std::to_string(id) + ":" + i.dump()))
                problems.Add("quests.json",
                             what + " shows ground items on accept, but no ground item holds quest item " +
                                 i.dump() + " for it");
    }
    CheckPoint(world, Field(Field(q, "marker"), "position"), "quests.json", what + " marker", problems);
    // An absent flag is not taken as false, because Accept in the walk raises the objective on the
    // strength of it.
    if (!Field(q, "isAnObjective").is_boolean())
        problems.Add("quests.json", what + " must say whether it is an objective quest");
}

// Tests one rung of the objective ladder: its texts, its marker, and the trigger fields that its
// trigger kind calls for. Fields belonging to other kinds are not looked at.
void CheckObjective(const World& world, int id, const Json& o, Problems& problems) {
    const std::string what = "objective " + std::to_string(id);
    if (StrOf(Field(o, "title")).empty()) problems.Add("objectives.json", what + " has no title");
    // "route" and "flyFirst" are the two variants for which a walk may take the alternate zone or
    // skill of a trigger; "none" always uses the main one.
    std::string variant = StrOf(Field(o, "variant"));
    if (variant != "none" && variant != "route" && variant != "flyFirst")
        problems.Add("objectives.json", what + " has an unknown variant '" + variant + "'");
    const Json& t = Field(o, "trigger");
    std::string kind = StrOf(Field(t, "kind"));
    if (!kTriggers.count(kind))
        problems.Add("objectives.json", what + " has an unknown trigger kind '" + kind + "'");
    // Accepts null so that it can serve the optional alternateZone as well. The required main zone
    // therefore gets its own number test before this one runs.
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
        if (!Field(t, "alternateSkill").is_null() && !IsSkill(StrOf(Field(t, "alternateSkill"))))
            problems.Add("objectives.json", what + " has an unknown alternate skill");
    }
    // These four kinds share one need, an existing NPC in the "npc" field.
    if (kind == "npcProgress" || kind == "guideChallenge" || kind == "guideSecondChallenge" ||
        kind == "masterDoveMoves") {
        auto n = IntOf(Field(t, "npc"));
        if (!n || !world.npcs.count(*n))
            problems.Add("objectives.json",
                         what + " names NPC " + Short(Field(t, "npc")) + " that does not exist");
    }
    if (kind == "quest" && (!IntOf(Field(t, "quest")) || !world.quests.count(*IntOf(Field(t, "quest")))))
        problems.Add("objectives.json", what + " names a quest that does not exist");
    if (kind == "gate") {
        // Both sides are needed because the walk compares the link it used with the field named
        // after its own route. A link with the right id but no numeric "raises" does not count,
        // since crossing it would leave the objective where it is.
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
    // The alternate marker may be absent, so it is tested only when given, while the main marker
    // above is tested for each objective.
    if (!Field(Field(o, "marker"), "alternate").is_null())
        CheckPoint(world, Field(Field(o, "marker"), "alternate"), "objectives.json",
                   what + " alternate marker", problems);
}

}  // namespace

// Checks both tables as wholes and then entry by entry. The loops over the expected ids find gaps,
// and the loops over the loaded entries find ids outside the range; neither loop could find the
// other's fault.
void CheckQuestsAndObjectives(const World& world, Problems& problems) {
    std::set<std::string> groundQuestKeys;
    // Ground items without a numeric questID belong to no quest and are left out. The set has to
    // be complete before the first CheckQuest call.
    for (const Json& g : Items(world.Table("pickups.json"), "groundItems"))
        if (Field(g, "questID").is_number())
            groundQuestKeys.insert(Field(g, "questID").dump() + ":" + Field(g, "id").dump());
    for (int q = 0; q < 26; ++q)
        if (!world.quests.count(q))
            problems.Add("quests.json",
                         "quest " + std::to_string(q) + " is missing (the saved quest array has 26 entries)");
    for (const auto& [id, q] : world.quests) {
        // An entry outside the range is reported here and still gets its full check below.
        if (id < 0 || id > 25)
            problems.Add("quests.json", "quest ids run 0 to 25, found " + std::to_string(id));
        CheckQuest(world, id, *q, groundQuestKeys, problems);
    }
    // The ladder has 24 rungs, 0 to 23, and the walks are expected to finish on 23.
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
