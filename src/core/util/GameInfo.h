#pragma once
// The game's own names, given to the engine at start: the window title, the per-user data folder
// and the HTTP user agent.
namespace game {
inline constexpr const char* kGameTitle = "Vavo";
}  // namespace game
