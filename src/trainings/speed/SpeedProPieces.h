#pragma once
// The rooftops the Speed Pro runners cross: the look of the roofs and the props the level pieces
// place (crates, boost pads, spikes, hanging signs, drops between buildings, coins and roof decor).
#include <memory>

#include "training/terrain/TerrainPieces.h"

namespace speedpro {
inline constexpr const char* kArt = "Trainings/SpeedPro/";
inline constexpr const char* kPiecesFolder = "TerrainPieces/SpeedPro";
inline constexpr const char* kPiecePrefix = "Speed Pro Piece ";
inline constexpr const char* kPlankTemplate = "Speed Pro Plank";
inline constexpr const char* kStarsTemplate = "Speed Pro Stars";
inline constexpr float kCrateSize = 1.5f;
// The camera's sky line above a roof, for pieces that give none of their own.
inline constexpr float kGuideHeadroom = 7.5f;

std::shared_ptr<const TerrainKit> RooftopKit();
}  // namespace speedpro
