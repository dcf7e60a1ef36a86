#pragma once
// The totem poles of the overworld, as the quests see them: the hook returns the map area named by
// each pole (set by the poles' owner; while unset the overworld has no poles).
#include <string>
#include <vector>

struct TotemPolesState {
    static inline std::vector<std::string> (*totemAreaNames)() = nullptr;

    static std::vector<std::string> TotemAreaNames() {
        return totemAreaNames ? totemAreaNames() : std::vector<std::string>{};
    }
};
