#pragma once
// How many hairs, eyes and body colours the loaded sprite set offers, for code below the looks
// that must keep a stored look inside them (the profile's repair of a loaded save). The looks set
// the hook once; while it is unset every count is 0, which means "not known".
struct VavoLooksState {
    struct Counts {
        int hairs = 0, eyes = 0, bodyColours = 0;
    };
    static inline Counts (*counts)() = nullptr;

    static Counts Loaded() { return counts ? counts() : Counts{}; }
};
