#pragma once
// Builds a registered scene inside a visit, after the visit has set up what the scene reads.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace visits {
inline void BuildRegisteredScene(eng::Engine& e, const char* name) {
    const eng::SceneInfo* scene = eng::SceneRegistry::Get().Find(name);
    if (!scene || !scene->build) {
        eng::Log::Error(
            eng::LogText("The visit expected the scene \"", name, "\" to be registered, found none"));
        return;
    }
    scene->build(e);
}
}  // namespace visits
