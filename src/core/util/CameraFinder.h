#pragma once
// The scene's cameras: the main camera, cached until it is gone (as after a scene change), and the
// UI camera, looked up below the main camera afresh on every call.
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

struct CameraFinder {
    static inline eng::Handle<eng::Camera> currentCamera;

    // The main camera; null when the scene has none.
    static eng::Camera* GetCamera();
    static eng::Camera* main() { return GetCamera(); }
    static eng::Camera* camera() { return GetCamera(); }

    // The first camera on the main camera's object or an active object below it that is not the
    // main camera itself; the main camera when there is none.
    static eng::Camera* GetUICamera();
    static eng::Camera* ui() { return GetUICamera(); }
};
