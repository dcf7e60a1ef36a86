#pragma once
// The keepers and trainers of the rooms below the map (the overworld part "Rooms Figures", which
// runs after "Rooms" has built the rooms they stand in).
namespace eng {
class Engine;
}

namespace rooms {
void PlaceFigures(eng::Engine& engine);
}  // namespace rooms
