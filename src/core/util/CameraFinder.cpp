/*
 * Keeps one camera handle usable: each lookup tests the held camera and searches the tagged
 * cameras again only if that test fails. A registered reset empties the handle, and the UI camera
 * lookup starts from the same main camera.
 */
#include "core/util/CameraFinder.h"

#include "engine/core/Engine.h"
#include "engine/core/StateResets.h"

namespace {
bool Gone(const eng::Camera* camera) {
    // The engine comparison also drops a camera that still exists but belongs to an engine other
    // than the current one.
    return !camera || camera->IsDestroyed() || camera->GetObject().IsDestroyed() ||
           &camera->GetEngine() != eng::Engine::CurrentOrNull();
}

// The engine's main camera, passing over one destroyed earlier in this frame.
eng::Camera* FetchMain() {
    for (eng::Camera* c : eng::Camera::AllCameras())
        if (c->GetObject().tag == "MainCamera" && !Gone(c)) return c;
    return nullptr;
}
}  // namespace

ENG_STATE_RESET(program, "Camera finder", [] { CameraFinder::currentCamera.Reset(); });

eng::Camera* CameraFinder::GetCamera() {
    if (Gone(currentCamera.Get())) currentCamera = FetchMain();
    return currentCamera.Get();
}

eng::Camera* CameraFinder::GetUICamera() {
    eng::Camera* mainCamera = GetCamera();
    if (!mainCamera) return nullptr;
    for (eng::Camera* c : mainCamera->GetObject().GetAllInChildren<eng::Camera>())
        if (c != mainCamera) return c;
    return mainCamera;
}
