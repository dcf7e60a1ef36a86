/*
 * Lets a puzzle keeper speak through the big dialogue box in its own voice, and moves the duck by
 * a wipe once that box has closed.
 */
#include "story/PuzzleKeeper.h"

#include "core/audio/SFX.h"
#include "profile/Transition.h"
#include "story/BigDialogue.h"
#include "story/BigDialogueState.h"
#include "story/NPC.h"

void puzzles::KeeperSays(eng::Behaviour& keeper, const eng::AssetPtr<Dialogue>& dialogue) {
    NPC* npc = keeper.GetObject().Get<NPC>();
    if (npc) npc->UpdateBigDialogueDG();
    BigDialogue::ShowDialogue(dialogue, npc);
    KeeperVoice(keeper);
}

void puzzles::KeeperVoice(eng::Behaviour& keeper) {
    NPC* npc = keeper.GetObject().Get<NPC>();
    // A keeper object without an NPC falls back to the voice for id 0.
    const std::string voice = NPC::VoiceName(npc ? npc->id : 0);
    SFX::Stop(voice);
    SFX::Play(voice, keeper.GetObject().Position(), false, 1, 1);
}

eng::Routine puzzles::WipeWhenBoxCloses(eng::Vec2 to, std::function<void()> action) {
    co_await eng::NextFrame();
    while (BigDialogueState::showing) co_await eng::NextFrame();
    // A wipe already running would drop ours and leave the keeper waiting for good.
    while (Transition::isTransitioning) co_await eng::NextFrame();
    // Nothing waits between the last test and this call, so no other wipe can start in between.
    Transition::ToOverworldPosition(to, std::move(action));
}
