#pragma once
// A headless Speed Pro world without the training frame: a null renderer at 1920 x 1080, input,
// physics, animation and camera shake, a seeded random source and a test double for the frame.
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "training/terrain/TerrainBuilder.h"
#include "trainings/speed/SpeedPro.h"

namespace speedpro_test {

class SpeedProTestBase : public ::testing::Test {
  protected:
    SpeedProTestBase() {
        eng::StateResets::ResetAll();
        auto& engine = world.GetEngine();
        eng::AddRenderSystem(engine)->SetScreenSize(1920, 1080);
        input = eng::Input::AddTo(engine);
        eng::InstallPhysics(engine);
        eng::AnimationSystem::Install(engine);
        eng::CameraShake::Install(engine);
        eng::GlobalRandom().Seed(7);
    }
    ~SpeedProTestBase() override { eng::StateResets::ResetAll(); }

    // The course and duck at a stage, frozen time aside: the double runs the clock at once.
    void Build(int stage, float progress = 0) {
        run = TrainingDouble::Create(Skills::Skill::speed, TrainingInfo::Type::pro, stage, progress);
        screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
        parts = BuildSpeedProWorld(world.GetEngine(), screen);
        duck = parts.player;
        body = duck->GetObject().Get<eng::Rigidbody2D>();
        world.Step(1);
    }
    void PressAt(float viewportY) {
        input->Push(eng::InputEvent::MouseMove({960, 1080 * viewportY}));
        input->Push(eng::InputEvent::MouseDown(0));
        world.Step(1);
    }
    void ReleasePointer() {
        input->Push(eng::InputEvent::MouseUp(0));
        world.Step(1);
    }
    void Key(eng::Key key, bool down) {
        input->Push(down ? eng::InputEvent::KeyDown(key) : eng::InputEvent::KeyUp(key));
        world.Step(1);
    }
    eng::PhysicsWorld& Physics() { return *eng::PhysicsWorld::Find(world.GetEngine()); }
    // Steps until the duck stands on the roof again.
    bool Landed(int frames = 120) {
        return world.StepUntil([&] { return duck->onGround && !duck->jumping; }, frames);
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    TrainingDouble* run = nullptr;
    eng::ScreenSetup screen;
    SpeedProParts parts;
    SpeedProVavoNew* duck = nullptr;
    eng::Rigidbody2D* body = nullptr;
};

}  // namespace speedpro_test
