#pragma once
// The quest log as other screens reach it: whether it is up, and a way to open or close it. The
// story's own code sets the hooks at start-up; before that they do nothing.
namespace eng {
class Object;
}

struct QuestLogState {
    static inline bool open = false;  // the quest page is on screen (time is held while it is)

    // Builds the quest page under `canvas`, inactive; its SYSTEM switch leads to `system` (may be
    // null). Returns the page object, or null.
    static inline eng::Object* (*buildPage)(eng::Object* canvas, eng::Object* system) = nullptr;
    // Open the scene's quest page (built on a canvas of its own when the scene has none) or close it.
    static inline void (*openPage)() = nullptr;
    static inline void (*closePage)() = nullptr;

    static void Open() {
        if (openPage) openPage();
    }
    static void Close() {
        if (closePage) closePage();
    }
    static void Reset() { open = false; }
};
