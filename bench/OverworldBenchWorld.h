#pragma once
// The first region as the overworld benchmarks open it: headless renderer, input and animation,
// the scene loaded and two frames stepped. Set the profile up before calling.
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"

namespace bench_world {

inline void OpenOverworld(eng::TestWorld& world, eng::LogLevel console = eng::LogLevel::Error) {
    eng::Input::AddTo(world.GetEngine());
    eng::AddRenderSystem(world.GetEngine());
    eng::AnimationSystem::Install(world.GetEngine());
    eng::Log::SetConsoleLevel(console);
    world.LoadScene("Overworld");
    world.Step(2);
}

}  // namespace bench_world
