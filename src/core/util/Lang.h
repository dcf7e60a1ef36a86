#pragma once
// The few interface words that code looks up by key. Every word is English; Translate is the hook a
// translated build would fill.
#include <string>
#include <string_view>

struct Lang {
    struct Word {
        std::string english;
    };

    static inline const Word speed{"Speed"};
    static inline const Word strength{"Strength"};
    static inline const Word health{"Health"};
    static inline const Word endurance{"Endurance"};
    static inline const Word special{"Special"};
    static inline const Word jumping{"Jumping"};
    static inline const Word flying{"Flying"};
    static inline const Word swimming{"Swimming"};
    static inline const Word beginnerTraining{"Beginner training"};
    static inline const Word proTraining{"Pro training"};
    static inline const Word clickToStart{"Click to start"};
    static inline const Word tapToStart{"Tap to start"};
    static inline const Word click{"Click"};
    static inline const Word tap{"Tap"};
    static inline const Word pressA{"Press A"};
    static inline const Word pressAToStart{"Press A to start"};
    static inline const Word levelX{"Level <x>"};

    // The word whose field name is exactly `stringName` ("levelX"); "" when there is none.
    static std::string GetString(std::string_view stringName);
    static std::string Translate(std::string english) { return english; }
};
