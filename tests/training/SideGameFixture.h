#pragma once
// A headless world for the side games: the play systems, sound, memory preferences, a fresh live
// profile and every static reset before and after; stand-ins for the scenes a side game leaves for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../profile/TransitionFixture.h"
#include "core/audio/SoundPlayers.h"
#include "core/input/Input2.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/PlaySystems.h"
#include "engine/testing/TestWorld.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

namespace side_game_test {

class SideGameTest : public ::testing::Test {
  protected:
    SideGameTest() {
        eng::StateResets::ResetAll();
        auto& engine = world.GetEngine();
        eng::PlaySystems systems = eng::InstallPlaySystems(engine);
        input = systems.input;
        renderer = systems.renderer;
        eng::AddMemoryPreferences(engine);
        AddSoundPlayers(engine);
        eng::GlobalRandom().Seed(67);
        scenes.Add("Overworld");
        scenes.Add("Prize");
    }
    ~SideGameTest() override { eng::StateResets::ResetAll(); }

    void Down(eng::Key key) { input->Push(eng::InputEvent::KeyDown(key)); }
    void Up(eng::Key key) { input->Push(eng::InputEvent::KeyUp(key)); }
    void Tap(eng::Key key) {
        Down(key);
        world.Step(1);
        Up(key);
        world.Step(1);
    }
    // Loads the scene and presses the start panel's button with the keyboard alone.
    void StartWithKeys(const std::string& scene) {
        Input2::lastActionType = Input2::ActionType::keyboard;  // the player came by the keys
        world.LoadScene(scene);
        world.StepSeconds(0.5f);
        EXPECT_LT(world->GetTime().timeScale, 0.5f) << "the game waits behind its start panel";
        Tap(eng::Key::Return);
        world.StepSeconds(0.5f);
    }
    bool Arrives(const std::string& scene) {
        return world.StepUntil(
            [&] { return world->ActiveSceneName() == scene && !Transition::isTransitioning; }, 900);
    }

    transition_test::SceneStandIns scenes;
    eng::TestWorld world;
    eng::Input* input = nullptr;
    eng::RenderSystem* renderer = nullptr;
};

}  // namespace side_game_test
