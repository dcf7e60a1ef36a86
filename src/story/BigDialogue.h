#pragma once
// The big dialogue box: a page queue shown letter by letter with two buttons whose actions start
// races and battles, open shops and training lists, and hand quests in.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"

class Dialogue;
class NPC;

class BigDialogue : public eng::Behaviour {
    ENG_BEHAVIOUR(BigDialogue)
  public:
    static inline bool keepHidden = false;  // the box stays hidden while set
    static inline bool showing = false;     // the box is on screen
    static inline NPC* currentNPC = nullptr;

    // Opens the box with this dialogue for this NPC (none for a speaker that is not an NPC).
    static void ShowDialogue(const eng::AssetPtr<Dialogue>& dialogue, NPC* npc);
};

struct CutSceneTransition {
    static inline bool start = false;  // setting it starts the cutscene fade, which clears it
};
