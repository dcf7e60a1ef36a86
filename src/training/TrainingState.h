#pragma once
// What the rest of the game reads of the training frame: whether the run is an arcade run, and
// whether the player just quit one (the next overworld load then puts the duck at its training
// building's door). Both live for the session and start fresh with every game.
struct TrainingState {
    static inline bool arcadeMode = false;        // XP goes to the arena duck's skills
    static inline bool JustQuitTraining = false;  // the next overworld load puts the duck at its door

    static void Reset() { arcadeMode = JustQuitTraining = false; }
};
