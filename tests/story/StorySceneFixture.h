#pragma once
// A headless world for the story's own scenes (intro, overworld tutorial, credits): input, a
// renderer, the platform fakes, memory preferences and animation, with key helpers.
#include <gtest/gtest.h>

#include <string>

#include "../profile/TransitionFixture.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "profile/Transition.h"
#include "story/BigDialogue.h"

namespace story_test {

class StorySceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        eng::GlobalRandom().Seed(46);  // the same race and looks alone or after other tests
        input = eng::Input::AddTo(world.GetEngine());
        eng::AddRenderSystem(world.GetEngine());
        eng::InstallPlatformFakes(world.GetEngine());
        eng::AddMemoryPreferences(world.GetEngine());
        eng::AnimationSystem::Install(world.GetEngine());
    }
    void TearDown() override { eng::StateResets::ResetAll(); }
    void Key(eng::Key key, bool down) {
        input->Push(down ? eng::InputEvent::KeyDown(key) : eng::InputEvent::KeyUp(key));
    }
    void Tap(eng::Key key) {
        Key(key, true);
        world.Step(1);
        Key(key, false);
        world.Step(1);
    }
    bool Arrives(const std::string& scene, int frames) {
        return world.StepUntil(
            [&] { return world->ActiveSceneName() == scene && !Transition::isTransitioning; }, frames);
    }
    // Reads the box's pages on with Space until it closes; false if it never does.
    bool ReadOn() {
        for (int press = 0; press < 40 && BigDialogue::showing; ++press) {
            world.StepUntil([] { return !BigDialogue::instance.Get()->animatingMessage; }, 600);
            world.Step(5);
            Tap(eng::Key::Space);
            world.Step(5);
        }
        return !BigDialogue::showing;
    }
    // Holds an arrow key until `done` holds (or `frames` pass), then lets go; true if it held.
    template <typename Done>
    bool HoldUntil(eng::Key key, Done done, int frames = 60 * 30) {
        Key(key, true);
        const bool ok = world.StepUntil(done, frames);
        Key(key, false);
        world.Step(1);
        return ok;
    }
    template <typename T>
    T* First() {
        auto all = world.GetEngine().FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    transition_test::SceneStandIns scenes;
    eng::TestWorld world;
    eng::Input* input = nullptr;
};

}  // namespace story_test
