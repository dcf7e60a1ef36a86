#pragma once
// Calls from the title screen into menus that live elsewhere: the gamepad cursor and the system
// menu. Each does nothing until the menu's own code sets it, so the title screen runs without them.
#include <functional>

namespace eng {
class Object;
}

struct MenuHooks {
    static inline std::function<void()> selectDefault;
    static inline std::function<void()> resetToCentre;
    // Builds the system menu under the given canvas, inactive; returns it (null for none).
    static inline std::function<eng::Object*(eng::Object* canvas)> makeSystemMenu;

    static void SelectDefault() {
        if (selectDefault) selectDefault();
    }
    static void ResetToCentre() {
        if (resetToCentre) resetToCentre();
    }
};
