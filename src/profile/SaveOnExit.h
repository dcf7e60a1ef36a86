#pragma once
// Progress is written before the game can end under the player: on the way to the title screen,
// on quitting, and when the window loses focus or is closed.
#include <string_view>

namespace eng {
class Engine;
}

namespace SaveOnExit {
// An unforced save of the live profile, except on the boot and title screens, where the live
// profile is not one being played. `why` goes to the developer log.
void SaveBeforeLeaving(std::string_view why);
// Saves, then asks the platform to end the run.
void QuitGame();
// Adds the watcher of focus loss and window close (the game binary does so at start-up).
void WatchWindow(eng::Engine& engine);
}  // namespace SaveOnExit
