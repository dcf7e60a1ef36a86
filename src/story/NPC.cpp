#include "story/NPC.h"

#include "engine/core/Log.h"
#include "engine/core/StateResets.h"

// Every dialogue asset is read once a program; a test starts the cache over.
ENG_STATE_RESET(program, "NPC dialogues", [] {
    NPC::dialogues.clear();
    NPC::dialoguesLoaded = false;
});

ENG_REGISTER(NPC, void, [](eng::TypeBuilder<NPC>& t) {
    t.Field("id", &NPC::id);
    t.Field("interruptCurrentDialogue", &NPC::interruptCurrentDialogue);
    t.Field("overrideName", &NPC::overrideName);
    t.Field("npcName", &NPC::npcName);
    t.Field("stats", &NPC::stats);
    t.Field("prizes", &NPC::prizes);
    t.Field("moveAfterBeaten", &NPC::moveAfterBeaten);
    t.Field("amountToMove", &NPC::amountToMove);
    t.Field("battleArena", &NPC::battleArena);
    t.Field("raceArea", &NPC::raceArea);
    t.Field("interactable", &NPC::interactable);
    t.Field("autoSpeak", &NPC::autoSpeak);
})
