/*
 * Looks the camera up afresh on each call, so a scene change needs no update here; the warning
 * flag is static and lasts for the whole process.
 */
#include "core/audio/SoundCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

SoundCamera SoundCamera::Main() {
    SoundCamera camera;
    if (eng::Object* main = eng::Engine::Current().FindWithTag("MainCamera")) {
        camera.position = main->Position();
        return camera;
    }
    static bool warned = false;
    if (!warned) {
        warned = true;
        eng::Log::Warning(
            "Positional sound: expected a camera tagged MainCamera, found none; hearing from the origin");
    }
    return camera;
}
