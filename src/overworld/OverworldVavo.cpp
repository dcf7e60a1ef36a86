#include "overworld/OverworldVavo.h"

#include "core/CameraFinder.h"
#include "engine/render/Camera.h"

void OverworldVavo::Awake() {
    instance = eng::Ref<OverworldVavo>(this);
}

void OverworldVavo::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

bool OverworldVavo::OnPath() const {
    return false;
}

void OverworldVavo::Stop(bool stopInteraction) {
    if (auto* duck = instance.Get()) duck->stopped = stopInteraction;
}

void OverworldVavo::TeleportToPosition(eng::Vec2 position, bool) {
    auto& o = GetObject();
    o.SetPosition(eng::Vec3(position, o.Position().z));
    if (auto* cam = CameraFinder::main()) cam->GetObject().SetPosition(eng::Vec3(position, -20));
    stopped = false;
}

ENG_REGISTER(OverworldVavo, void,
             [](eng::TypeBuilder<OverworldVavo>& t) { t.Field("stopped", &OverworldVavo::stopped); })
