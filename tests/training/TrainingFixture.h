#pragma once
// A headless world for the training frame: null renderer at 1920 x 1080, input, pointer events,
// memory preferences, a fresh live profile, and the frame's statics reset before and after.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "training/arcade/Arcade.h"

namespace training_test {

// Every state back to its first value; the frame's hooks to other screens stay off, so a test
// sees only what it plugs in.
inline void ResetStatics() {
    eng::StateResets::ResetAll();
    TrainingGame::closeOpenNotice = nullptr;
    TrainingGame::showMobileControls = nullptr;
    TrainingGame::onLevelUp = nullptr;
}

class TrainingTest : public ::testing::Test {
  protected:
    TrainingTest() {
        ResetStatics();
        renderer = eng::AddRenderSystem(world.GetEngine());
        renderer->SetScreenSize(1920, 1080);
        input = eng::Input::AddTo(world.GetEngine());
        eng::PointerEvents::AddTo(world.GetEngine());
        eng::AddMemoryPreferences(world.GetEngine());
        eng::Log::ClearRecent();
    }
    ~TrainingTest() override { ResetStatics(); }

    void SetLevel(Skills::Skill skill, int level, bool arena = false) {
        VavoStats& stats =
            arena ? SaveData::currentSaveProfile.avatarStats : SaveData::currentSaveProfile.stats;
        stats.SetXP(skill, VavoStats::GetXP(static_cast<float>(level)) + 0.01f);
    }

    // Steps until the named scene is loaded and its wipe has uncovered it (up to ten seconds).
    bool Arrives(const std::string& scene) {
        return world.StepUntil(
            [&] { return world->ActiveSceneName() == scene && !Transition::isTransitioning; }, 600);
    }

    // The framework with no screens at all: every part it would drive is absent.
    TrainingGame* Bare(const std::string& scene) {
        eng::Object* o = world.Create("Training");
        o->SetActive(false);
        auto* game = o->AddBehaviour<TrainingGame>();
        game->rulesSceneName = scene;
        o->SetActive(true);
        return game;
    }

    // The whole frame on a screen of its own, as a training scene builds it.
    TrainingGame* Frame(const std::string& scene) {
        eng::CreateScreen(world.GetEngine(), eng::Color::White());
        return CreateTrainingFrame(world.GetEngine(), scene);
    }

    // Waits out the start's half second and presses the action key once.
    void StartRun() {
        world.StepSeconds(0.6f);
        Tap(eng::Key::Space);
    }
    // A Speed Beginner run from `from` that gains the XP up to level `to`, then ends.
    TrainingGame* RunUpTo(int from, int to) {
        SetLevel(Skills::Skill::speed, from);
        TrainingGame* game = Frame("Speed Beginner");
        StartRun();
        TrainingGame::AddXP(VavoStats::GetXP(static_cast<float>(to)) -
                            VavoStats::GetXP(static_cast<float>(from)));
        TrainingGame::EndGame();
        return game;
    }
    // A key pressed for one frame and let go the next.
    void Tap(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step();
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step();
    }

    eng::TestWorld world;
    eng::RenderSystem* renderer = nullptr;
    eng::Input* input = nullptr;
};

}  // namespace training_test
