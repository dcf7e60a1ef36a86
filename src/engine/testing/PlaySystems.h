#pragma once
// The systems a headless test of a playable scene installs: a renderer with a 1920x1080 screen,
// input, pointer events, physics, animation and camera shake. Fixtures add what they need beyond.
#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

struct PlaySystems {
    RenderSystem* renderer = nullptr;
    Input* input = nullptr;
};

inline PlaySystems InstallPlaySystems(Engine& engine) {
    PlaySystems systems;
    systems.renderer = AddRenderSystem(engine);
    systems.renderer->SetScreenSize(1920, 1080);
    systems.input = Input::AddTo(engine);
    PointerEvents::AddTo(engine);
    InstallPhysics(engine);
    AnimationSystem::Install(engine);
    CameraShake::Install(engine);
    return systems;
}

}  // namespace eng
