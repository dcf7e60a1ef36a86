/*
 * Gives each test a headless game whose statics have been reset, and lets it drive that game with
 * key presses and stepped frames. Setup hangs the services on one world's engine and keeps
 * pointers to some of them, which the helpers use to send input and read preferences. Other checks
 * read shared state directly: the transition flag, the music player and the recent log.
 */
#pragma once
// A headless world for the results and the prize chest: null renderer, sound players on the
// recording output, input, pointer events, platform fakes, memory preferences, a fresh profile that
// saves, stand-in scenes for the places they lead to, and every competition static put back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../profile/TransitionFixture.h"
#include "competitions/Arena.h"
#include "competitions/Race.h"
#include "competitions/RaceResults.h"
#include "competitions/Tournament.h"
#include "competitions/TournamentResults.h"
#include "core/audio/Music.h"
#include "core/audio/SoundPlayers.h"
#include "core/input/Input2.h"
#include "core/util/WebPortal.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UI.h"
#include "overworld/Overworld.h"
#include "profile/Items.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "training/TrainingGame.h"

namespace results_test {

using transition_test::SceneStandIns;

class ResultsTest : public ::testing::Test {
  protected:
    static constexpr int kSprinterSal = 12;

    ResultsTest() {
        // Runs before the profile flags below are set, so that it cannot undo them.
        eng::StateResets::ResetAll();
        SaveData::currentSaveProfile.openedMenu = true;
        SaveData::currentSaveProfile.completedTutorial = true;
        eng::AddRenderSystem(world.GetEngine())->SetScreenSize(1920, 1080);
        input = eng::Input::AddTo(world.GetEngine());
        eng::PointerEvents::AddTo(world.GetEngine());
        eng::AnimationSystem::Install(world.GetEngine());
        audio = &AddSoundPlayers(world.GetEngine());
        fakes = eng::InstallPlatformFakes(world.GetEngine());
        prefs = eng::AddMemoryPreferences(world.GetEngine());
        for (const char* name : {"Race", "Battle", "Tournament", "Tournament Results", "Arena"})
            scenes.Add(name);
        // Drops what setup logged, so Logged counts only lines written from here on.
        eng::Log::ClearRecent();
    }
    // The body runs before the members are destroyed, so the world still exists while the statics
    // are reset.
    ~ResultsTest() override { eng::StateResets::ResetAll(); }

    static Race::Finisher Player() {
        return {-1, true, SaveData::currentSaveProfile.name, SaveData::currentSaveProfile.appearance};
    }
    // The racer number doubles as the hair ID, so Rival(2) is "Rival 2" with hair 2, while rivals
    // share a body colour unless one is passed.
    static Race::Finisher Rival(int racer, int body = 3) {
        VavoAppearance look;
        look.bodyColourID = body;
        look.hairID = racer;
        return {-1, false, "Rival " + std::to_string(racer), look, racer};
    }
    void Press(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        // Stepping between down and up gives the game a frame with the key held; one press costs
        // two frames.
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(1);
    }
    // Steps until the named scene is loaded and uncovered.
    bool Arrives(const std::string& scene, int frames = 900) {
        return world.StepUntil(
            [&] { return world->ActiveSceneName() == scene && !Transition::isTransitioning; }, frames);
    }
    std::string MusicTarget() {
        auto& music = Music::instance();
        return music.targetClip ? music.targetClip->audioSource->clip->Name() : "";
    }
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : eng::Log::Recent())
            if (line.text.find(text) != std::string::npos) ++n;
        return n;
    }
    // Tells only that the current profile's slot exists, so an earlier save also satisfies it.
    bool Saved() const { return prefs->HasKey(SaveData::SlotKey(SaveData::currentSaveProfile.id)); }

    SceneStandIns scenes;
    eng::TestWorld world;
    eng::Input* input = nullptr;
    eng::AudioSystem* audio = nullptr;
    eng::PlatformFakes fakes{};
    eng::MemoryPreferences* prefs = nullptr;
};

}  // namespace results_test
