#pragma once
// The standing pieces of the "Overworld" scene around its map and duck: the main camera with its
// follow, boundaries and story controller, the zone watcher with its banner, particles and night
// overlay, and the on-screen menu button with the objective dot.
#include <memory>

namespace eng {
class Engine;
class Object;
class TileMap;
}  // namespace eng

namespace overworld {
// The main camera object; the duck is handed to it once it stands.
eng::Object* BuildCamera(eng::Engine& e, const eng::TileMap& map);
void FollowDuck(eng::Object* camera, eng::Object* duck);
// The zone watcher and its screen pieces; the zone list comes from the "MapZones" assets.
eng::Object* BuildZones(eng::Engine& e, eng::Object* camera);
void BuildHud(eng::Engine& e, eng::Object* camera);
// The quest items lying on the map (its "GroundItems" points), hidden until their quest starts and
// handed to the story controller.
void BuildGroundItems(eng::Engine& e, const eng::TileMap& map, eng::Object* camera);
}  // namespace overworld
