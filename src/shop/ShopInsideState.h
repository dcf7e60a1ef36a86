#pragma once
// What the shop room hands the rest of the game: the two customers' lines, which the speech bubble
// says for NPCs 900 and 901, and hooks the doors and the camera call to dress the room for the
// building entered and to send its customers away. The room sets the hooks once.
#include <string>

struct ShopInsideState {
    static constexpr int kFirstCustomerId = 900;

    static inline std::string dia1, dia2;
    static inline void (*updateShop)(int doorType) = nullptr;
    static inline void (*removeNPC)() = nullptr;

    static void UpdateShop(int doorType) {
        if (updateShop) updateShop(doorType);
    }
    static void RemoveNPC() {
        if (removeNPC) removeNPC();
    }
    // The line the bubble says for a talk target, or null when the target is no customer.
    static const std::string* CustomerLine(int talkTarget) {
        if (talkTarget == kFirstCustomerId) return &dia1;
        if (talkTarget == kFirstCustomerId + 1) return &dia2;
        return nullptr;
    }

    static void Reset() { dia1.clear(), dia2.clear(); }
};
