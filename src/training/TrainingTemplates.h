#pragma once
// Ready-made pieces of the training scenes: the coin, its pick-up sparkle, and the ducks of the
// results panel and the upgrade screen (each seen through a portrait camera of its own).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

// A camera that draws its duck into a texture the interface shows; the texture goes with it.
class DuckPortrait : public eng::Behaviour {
    ENG_BEHAVIOUR(DuckPortrait)
  public:
    void OnDestroy() override;
};

namespace training_templates {
inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kCoinCollectFX = "CoinCollectFX";
inline constexpr const char* kGameOverVavo = "GameOverVavo";
inline constexpr const char* kGameUpgradeVavo = "GameUpgradeVavo";
inline constexpr int kPortraitLayer = 8;  // only the portrait cameras draw this layer
}  // namespace training_templates
