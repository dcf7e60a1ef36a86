#pragma once
// The game's own names, used for the window title and the per-user data folder.
namespace game {
inline constexpr const char* kGameTitle = "Vavo";
}  // namespace game
