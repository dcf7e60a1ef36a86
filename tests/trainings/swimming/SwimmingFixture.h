#pragma once
// The bay and its ducks with the framework's stand-in around them, and a way to put the player's
// duck in any state and run one of its physics steps by hand.
#include <gtest/gtest.h>

#include "core/util/ExtensionMethods.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/CameraShake.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "training/TrainingDouble.h"
#include "trainings/swimming/SwimmingBeginner.h"

namespace swimming_test {

class SwimmingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        auto& engine = world.GetEngine();
        eng::AddRenderSystem(engine)->SetScreenSize(1920, 1080);
        input = eng::Input::AddTo(engine);
        audio = &eng::AudioSystem::AddTo(engine);
        eng::InstallPhysics(engine);
        eng::AnimationSystem::Install(engine);
        eng::CameraShake::Install(engine);
        eng::GlobalRandom().Seed(9);
    }
    void TearDown() override {
        TrainingGame::arcadeMode = false;
        eng::StateResets::ResetAll();
    }

    void Build(int stage) {
        run = TrainingDouble::Create(Skills::Skill::swimming, TrainingInfo::Type::beginner, stage);
        screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
        parts = BuildSwimmingBeginnerWorld(world.GetEngine(), screen, screen.canvas);
        duck = parts.player;
        world.Step(2);
    }

    // The player's duck at a place, heading, velocity and speed, with time stopped so nothing but
    // the step the test asks for moves it.
    void Hold(eng::Vec2 at, float heading, eng::Vec2 velocity, float speed, bool wasInWater) {
        world.SetTimeScale(0);
        eng::Object& o = duck->GetObject();
        o.SetPosition({at.x, at.y, 0});
        o.SetRotation(heading - 90);
        duck->Body()->SetVelocity(velocity);
        duck->Body()->SetAngularVelocity(0);
        duck->speed = speed;
        duck->inWaterLastFrame = wasInWater;
    }
    // Diving in from just above the surface, `d` degrees off the line of the fall.
    void EnterAt(float heading, float d, float speed) {
        eng::Vec2 v = ExtensionMethods::AngleToVector(heading - d) * 8;
        Hold({0, -0.01f}, heading, v, speed, false);
        duck->FixedUpdate();
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    eng::AudioSystem* audio = nullptr;
    TrainingDouble* run = nullptr;
    eng::ScreenSetup screen;
    SwimmingBeginnerParts parts;
    SwimmingBeginnerVavo4* duck = nullptr;
};

}  // namespace swimming_test
