#pragma once
// How the rest of the game opens the bag: the overworld menu, the system menu's bag switch and the
// battle's opening panel call Open; the bag's own code sets the hook. `returnTo`, when given, is
// the panel the bag covers: back shows it again and leaves time alone (the battle's panel).
#include <functional>

#include "engine/core/Log.h"

namespace eng {
class Object;
}

struct BagState {
    static inline std::function<void(eng::Object* returnTo)> openHook;
    static inline std::function<void()> closeHook;

    static void Open(eng::Object* returnTo = nullptr) {
        if (openHook)
            openHook(returnTo);
        else
            eng::Log::Warning("Bag: this build has no bag to open");
    }
    static void Close() {
        if (closeHook) closeHook();
    }
};
