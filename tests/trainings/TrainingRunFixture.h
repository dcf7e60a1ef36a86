#pragma once
// The real training frame around a training's scene, driven by keyboard alone: start a run at a
// level, press keys, and see whether the results are up.
#include <gtest/gtest.h>

#include <string>

#include "core/audio/SoundPlayers.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/PlaySystems.h"
#include "engine/testing/TestWorld.h"
#include "profile/SaveData.h"
#include "training/TrainingGame.h"

namespace training_test {

class TrainingRun : public ::testing::Test {
  protected:
    TrainingRun(std::string scene, uint64_t seed) : scene_(std::move(scene)), seed_(seed) {}
    void SetUp() override {
        eng::StateResets::ResetAll();
        auto& engine = world.GetEngine();
        input = eng::InstallPlaySystems(engine).input;
        eng::AddMemoryPreferences(engine);
        AddSoundPlayers(engine);
        eng::GlobalRandom().Seed(seed_);
    }
    void TearDown() override { eng::StateResets::ResetAll(); }

    void Key(eng::Key key, int frames = 1) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step(frames);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(1);
    }
    // Loads the scene for a duck of this level and starts the run with the action key.
    void StartRun(int level) {
        SaveData::currentSaveProfile.stats.SetLevels(level);
        world.LoadScene(scene_);
        world.StepSeconds(0.6f);
        EXPECT_LT(world->GetTime().timeScale, 0.5f) << "frozen behind the instructions";
        Key(eng::Key::Space);
        EXPECT_GE(world->GetTime().timeScale, 0.5f);
    }
    // The same, returning the scene's first behaviour of type T (the run's duck or controller).
    template <typename T>
    T* StartRunOf(int level) {
        StartRun(level);
        return world->FindFirst<T>();
    }
    bool ResultsShown() {
        return TrainingGame::instance && TrainingGame::instance->trainingOver &&
               TrainingGame::instance->trainingOver->ActiveInHierarchy();
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;

  private:
    std::string scene_;
    uint64_t seed_;
};

}  // namespace training_test
