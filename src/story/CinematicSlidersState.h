#pragma once
// What the overworld reads of the story's scripted scenes: the letterbox bars and the tutorial's iris.
struct CinematicSliders {
    static inline bool on = false;  // the bars are shown; player input is frozen
};

struct TutorialTransition {
    static inline bool isTransitioning = false;  // the tutorial's iris runs
};

struct CinematicSlidersState {
    static void Reset() { CinematicSliders::on = TutorialTransition::isTransitioning = false; }
};
