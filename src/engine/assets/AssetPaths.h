#pragma once
// Where the game's resources live: the `assets/` folder beside the binary's working directory, the
// source tree's (for tests and development builds), or $DUCK_ASSETS when set.
#include <string>
#include <string_view>

namespace eng {

const std::string& AssetRoot();
void SetAssetRoot(std::string root);
// "Sprites/Duck/body.svg" -> "<root>/Sprites/Duck/body.svg". Rejects paths that leave the root.
std::string AssetPath(std::string_view relative);

}  // namespace eng
