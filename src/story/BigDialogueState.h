#pragma once
// What other screens read and ask of the big dialogue box: whether it is up, whether a menu keeps
// it hidden, and a hook to open it (the story sets it; it does nothing before). Also the flag that
// starts the cutscene fade.
#include "engine/data/AssetStore.h"

class Dialogue;

struct BigDialogueState {
    static inline bool keepHidden = false;  // the box stays hidden while set
    static inline bool showing = false;     // the box is on screen

    // Opens the box with this dialogue for a speaker that is not an NPC.
    static inline void (*showDialogue)(const eng::AssetPtr<Dialogue>& dialogue) = nullptr;
    static void ShowDialogue(const eng::AssetPtr<Dialogue>& dialogue) {
        if (showDialogue) showDialogue(dialogue);
    }
    // Opens the box with the guide's lines (her portrait and name): the tutorials' steps.
    static inline void (*showTutorialDialogue)(const eng::AssetPtr<Dialogue>& dialogue) = nullptr;
    static void ShowTutorialDialogue(const eng::AssetPtr<Dialogue>& dialogue) {
        if (showTutorialDialogue) showTutorialDialogue(dialogue);
    }

    static void Reset() { keepHidden = showing = false; }
};

struct CutSceneTransition {
    static inline bool start = false;  // setting it starts the cutscene fade, which clears it
};
