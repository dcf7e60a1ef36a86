#pragma once
// What other screens read of the big dialogue box.
struct BigDialogue {
    static inline bool keepHidden = false;  // the box stays hidden while set
    static inline bool showing = false;     // the box is on screen
};

struct CutSceneTransition {
    static inline bool start = false;  // setting it starts the cutscene fade, which clears it
};
