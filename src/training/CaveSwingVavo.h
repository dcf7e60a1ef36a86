#pragma once
// The cave-swing side game's hand-over to the overworld: set when the game was won, read and
// cleared by the overworld's story controller.
struct CaveSwingVavo {
    static inline bool won = false;
};
