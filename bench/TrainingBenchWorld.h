#pragma once
// The engine a training's long benchmark runs in: the headless renderer (at the given size, or its
// default when none is given), input, physics, animation and camera shake, sound when asked, and the
// shared random source seeded so every run plays the same.
#include <cstdint>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/CameraShake.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"

namespace bench_world {

struct Options {
    uint64_t seed = 13;
    int width = 0, height = 0;  // 0: the renderer's own default size
    bool sound = false;
};

inline eng::Input* InstallTraining(eng::TestWorld& world, const Options& options) {
    eng::Engine& engine = world.GetEngine();
    eng::RenderSystem* render = eng::AddRenderSystem(engine);
    if (options.width > 0) render->SetScreenSize(options.width, options.height);
    eng::Input* input = eng::Input::AddTo(engine);
    if (options.sound) eng::AudioSystem::AddTo(engine);
    eng::InstallPhysics(engine);
    eng::AnimationSystem::Install(engine);
    eng::CameraShake::Install(engine);
    eng::GlobalRandom().Seed(options.seed);
    return input;
}

}  // namespace bench_world
