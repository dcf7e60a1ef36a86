// Placeholder bodies of the NPC and the big box until they are built.
#include "engine/core/Log.h"
#include "story/BigDialogue.h"
#include "story/Dialogue.h"
#include "story/NPC.h"
#include "story/ShopKeeperNPC.h"

// The three icon set-ups do nothing, so calling them leaves an icon unchanged.
void NPC::Icon::SetUpNoIcon() {}
void NPC::Icon::SetUpMasterIcon() {}
void NPC::Icon::SetupTrainingIcon(Skills::Skill) {}
void NPC::Start() {}
void NPC::Update() {}
// Stays silent when no dialogue is set or when it has no messages.
void NPC::SetupAndSpeak() {
    if (dialogue && !dialogue->messages.empty()) Speak(dialogue);
}
void NPC::Speak(const eng::AssetPtr<Dialogue>& d) {
    BigDialogue::ShowDialogue(d, this);
}
void NPC::UpdateBigDialogueDG() {}

// Records who is speaking and logs; the dialogue passed in is not read, and BigDialogue::showing
// is not changed, so code that tests it sees no box open.
void BigDialogue::ShowDialogue(const eng::AssetPtr<Dialogue>&, NPC* npc) {
    currentNPC = npc;
    eng::Log::Info("BigDialogue: the box is not built yet");
}

ENG_REGISTER(NPC, void, [](eng::TypeBuilder<NPC>& t) { t.Field("id", &NPC::id); })
ENG_REGISTER(BigDialogue, void, [](eng::TypeBuilder<BigDialogue>&) {})

void ShopKeeperNPC::OpenUI() {
    eng::Log::Info("ShopKeeperNPC: the shop screens are not built yet");
}
ENG_REGISTER(ShopKeeperNPC, void,
             [](eng::TypeBuilder<ShopKeeperNPC>& t) { t.Field("type", &ShopKeeperNPC::type); })
