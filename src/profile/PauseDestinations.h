#pragma once
// Where the pause menu's Quit leads. Each part of the game registers, from its own file, the rule
// for the runs it owns (an arena fight, a training, a tournament...). Rules are asked in rank order,
// lowest first, and the first that names a scene wins; with no answer the duck goes back to the
// overworld. A rule may settle what quitting leaves behind (a training's XP) and name no scene.
#include <functional>
#include <optional>
#include <string>

namespace PauseDestinations {
using Rule = std::function<std::optional<std::string>(const std::string& loadedScene)>;

bool Add(int rank, std::string owner, Rule rule);
std::string Resolve(const std::string& loadedScene);

// The ranks of the game's rules, in the order they are asked.
namespace rank {
constexpr int arena = 10;
constexpr int training = 20;
constexpr int sideGame = 30;
constexpr int bossFight = 40;
constexpr int tournament = 50;
constexpr int arcade = 60;
}  // namespace rank
}  // namespace PauseDestinations
