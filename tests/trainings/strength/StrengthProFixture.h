#pragma once
// A headless kitchen with the framework's stand-in: the systems a kitchen needs, then one of the
// kitchens built at a stage. Used by the kitchen's tests and its benchmark.
#include <functional>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"

struct StrengthProWorld {
    using Builder = std::function<void(eng::Engine&, const eng::ScreenSetup&, eng::Object*)>;
    eng::TestWorld world;
    eng::Input* input = nullptr;
    TrainingDouble* run = nullptr;

    StrengthProWorld() {
        auto& engine = world.GetEngine();
        eng::AddRenderSystem(engine)->SetScreenSize(1920, 1080);
        input = eng::Input::AddTo(engine);
        eng::InstallPhysics(engine);
        eng::AnimationSystem::Install(engine);
        eng::CameraShake::Install(engine);
    }
    // Builds the kitchen for the stage and runs its first frame.
    void Build(int stage, const Builder& build) {
        run = TrainingDouble::Create(Skills::Skill::strength, TrainingInfo::Type::pro, stage);
        eng::ScreenSetup screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
        build(world.GetEngine(), screen, screen.canvas);
        world.Step(1);
    }
};
