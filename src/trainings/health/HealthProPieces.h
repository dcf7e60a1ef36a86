#pragma once
// The looks and prop builders of the ride's two tracks (pieces under assets/TerrainPieces/).
#include <memory>

#include "training/terrain/TerrainPieces.h"

namespace health_pro {
inline constexpr const char* kBikePieces = "TerrainPieces/HealthProBike";
inline constexpr const char* kCoasterPieces = "TerrainPieces/HealthProCoaster";
std::shared_ptr<const TerrainKit> BikeKit();
std::shared_ptr<const TerrainKit> CoasterKit();
}  // namespace health_pro
