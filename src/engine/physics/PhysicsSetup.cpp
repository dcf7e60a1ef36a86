// Gives the game binary its physics world and the camera shake service (the shake comes with the
// path-terrain platform the physics area provides).
#include "engine/app/App.h"
#include "engine/core/CameraShake.h"
#include "engine/physics/Physics.h"

namespace eng {
namespace {
struct PhysicsSetup {
    PhysicsSetup() {
        AddEngineSetup([](Engine& engine, const AppOptions&) {
            InstallPhysics(engine);
            CameraShake::Install(engine);
        });
    }
} g_physicsSetup;
}  // namespace
}  // namespace eng
