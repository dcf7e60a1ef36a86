#pragma once
// What the overworld reads of the story's scripted scenes: the letterbox bars and the tutorial's iris.
struct CinematicSliders {
    static inline bool on = false;  // the bars are shown; player input is frozen
};

struct TutorialTransitionState {
    static inline bool isTransitioning = false;  // the tutorial's iris runs
    // Starts the iris that ends the tutorial (the story sets it); false when nothing started.
    static inline bool (*start)() = nullptr;
    static bool Start() { return start && start(); }
};

struct CinematicSlidersState {
    static void Reset() { CinematicSliders::on = TutorialTransitionState::isTransitioning = false; }
};
