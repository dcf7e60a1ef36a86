/*
 * Turns an NPC's level offsets into XP, clears the shared dialogue cache on a program reset, and
 * registers the NPC's fields by name.
 */
#include "story/NPC.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StateResets.h"

VavoStats NPC::StatsAdjustment::Apply(VavoStats stats) const {
    using S = Skills::Skill;
    // The first four skills have no switch and count as present; the other four follow their can
    // flags.
    const struct {
        S skill;
        int offset;
        bool has;
    } skills[] = {{S::speed, speed, true},           {S::strength, strength, true},
                  {S::health, health, true},         {S::endurance, endurance, true},
                  {S::special, special, canSpecial}, {S::jumping, jumping, canJump},
                  {S::flying, flying, canFly},       {S::swimming, swimming, canSwim}};
    for (const auto& s : skills) {
        // A negative level has no XP of its own on the curve; it stands at level 0.
        const int level = std::max(0, VavoStats::GetLevel(stats.GetXP(s.skill)) + s.offset);
        // XP goes to a level, gets the offset and comes back as the XP of that level, so progress
        // within a level is dropped. Level 5 with offset -2 gives the XP of level 3; with -8 it
        // gives that of level 0.
        stats.SetXP(s.skill, s.has ? VavoStats::GetXP(static_cast<float>(level)) : 0.0f);
    }
    return stats;
}

// Every dialogue asset is read once a program; a test starts the cache over.
ENG_STATE_RESET(program, "NPC dialogues", [] {
    // List and flag are reset together, since the flag says whether the list has been filled.
    NPC::dialogues.clear();
    NPC::dialoguesLoaded = false;
});

ENG_REGISTER(NPC, void, [](eng::TypeBuilder<NPC>& t) {
    t.Field("id", &NPC::id);
    t.Field("interruptCurrentDialogue", &NPC::interruptCurrentDialogue);
    t.Field("overrideName", &NPC::overrideName);
    t.Field("npcName", &NPC::npcName);
    t.Field("stats", &NPC::stats);
    t.Field("statsAdjustment", &NPC::statsAdjustment);
    t.Field("prizes", &NPC::prizes);
    t.Field("moveAfterBeaten", &NPC::moveAfterBeaten);
    t.Field("amountToMove", &NPC::amountToMove);
    t.Field("battleArena", &NPC::battleArena);
    t.Field("raceArea", &NPC::raceArea);
    t.Field("interactable", &NPC::interactable);
    t.Field("autoSpeak", &NPC::autoSpeak);
})
