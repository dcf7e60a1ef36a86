#pragma once
// What a training run reads of the arcade game being played: the chosen level, its trophy
// thresholds and the ticket price of a go. The arcade screen sets these before loading a training.
#include <vector>

struct ArcadeGame {
    std::vector<int> costs{10, 20, 30, 40, 50};  // tickets per go, by level 0..4
    int GetCost(int level) const {
        if (costs.empty()) return 0;
        if (level < 0) level = 0;
        if (level >= static_cast<int>(costs.size())) level = static_cast<int>(costs.size()) - 1;
        return costs[level];
    }
};

struct Arcade {
    using Game = ArcadeGame;
    static inline Game currentGame;
    static inline int level = 0;
    static inline int goldScore = 0;
    static inline int silverScore = 0;
    static inline int bronzeScore = 0;
};
