#pragma once
// The title screen's way to the system menu, which lives elsewhere: it does nothing until the
// menu's own code sets it, so the title screen runs without it.
#include <functional>

namespace eng {
class Object;
}

struct MenuHooks {
    // Builds the system menu; returns its canvas root (null for none), whose child "Panel" opens
    // the menu when it is activated.
    static inline std::function<eng::Object*(eng::Object* canvas)> makeSystemMenu;
};
