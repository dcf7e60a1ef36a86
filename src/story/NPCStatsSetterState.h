#pragma once
// How a loose coin below the story asks the difficulty map for its value: the setter sets the hook
// once; while it is unset (no story code linked, or a test without it) the coin keeps its value.
class OverworldCoin;

struct NPCStatsSetterState {
    static inline void (*setCoinValue)(OverworldCoin& coin) = nullptr;

    static void SetCoinValue(OverworldCoin& coin) {
        if (setCoinValue) setCoinValue(coin);
    }
};
