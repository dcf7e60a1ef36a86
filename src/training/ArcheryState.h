#pragma once
// The archery side game's hand-over to the overworld: set when its last stage is cleared, read and
// cleared by the giver of the archery quest when the overworld next starts.
struct ArcheryState {
    static inline bool won = false;

    static void Reset() { won = false; }
};
