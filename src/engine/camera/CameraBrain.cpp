/*
 * Each LateUpdate picks one enabled virtual camera, advances it and copies its placement onto the
 * object that carries the brain.
 */
#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace eng {

void CameraBrain::Apply(float dt) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : EnabledVirtualCameras())
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->ActivationSerial() > best->ActivationSerial()))
            best = v;
    VirtualCamera* previous = live_.Get();
    bool cut = best != previous;
    // The first camera to go live also snaps, but only a switch between two existing cameras is
    // counted.
    if (cut && previous && best) ++cuts_;
    live_ = best;
    // With no candidate, the object stays where it was last placed.
    if (!best) return;

    Camera* camera = GetObject().Get<Camera>();
    float aspect = camera ? camera->Aspect() : 16.0f / 9.0f;
    CameraPlacement p = best->Advance(aspect, dt, cut);
    Vec3 at = GetObject().Position();
    // The object's own z is kept, as placements are two-dimensional.
    GetObject().SetPosition({p.position.x, p.position.y, at.z});
    if (camera) camera->orthographicSize = p.orthographicSize;
}

void CameraBrain::LateUpdate() {
    Apply(GetEngine().GetTime().deltaTime);
}

CameraBrain* EnsureCameraBrain() {
    Camera* main = Camera::Main();
    if (!main) return nullptr;
    if (auto* b = main->GetObject().Get<CameraBrain>()) return b;
    return main->GetObject().AddBehaviour<CameraBrain>();
}

ENG_REGISTER(CameraBrain, void, nullptr)

}  // namespace eng
