#pragma once
// A headless world for the battle scene: null renderer at 1920 x 1080, scripted input, pointer
// events, animation, sound players and memory preferences; the hand-over and result statics reset
// before and after; stand-in scenes for where a battle leads ("Prize", "Overworld", ...).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../profile/TransitionFixture.h"
#include "competitions/Arena.h"
#include "competitions/Battle.h"
#include "competitions/RaceResults.h"
#include "competitions/Tournament.h"
#include "competitions/TournamentResults.h"
#include "core/audio/SoundPlayers.h"
#include "core/input/Input2.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldVavo.h"
#include "profile/Items.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

// Reaches the controller's private steps that the tests drive directly.
class BattleTestAccess {
  public:
    static void Win(Battle& b) { b.Win(); }
    static void Loss(Battle& b) { b.Loss(); }
};

namespace battle_test {

using transition_test::SceneStandIns;

inline VavoStats Levels(int level) {
    VavoStats s;
    s.SetLevels(level);
    return s;
}

class BattleTest : public ::testing::Test {
  protected:
    BattleTest() {
        eng::StateResets::ResetAll();
        renderer = eng::AddRenderSystem(world.GetEngine());
        renderer->SetScreenSize(1920, 1080);
        input = eng::Input::AddTo(world.GetEngine());
        eng::PointerEvents::AddTo(world.GetEngine());
        eng::AnimationSystem::Install(world.GetEngine());
        AddSoundPlayers(world.GetEngine());
        eng::AddMemoryPreferences(world.GetEngine());
        for (const char* scene : {"Prize", "Overworld", "Tournament", "Tournament Results", "Arena"})
            standIns.Add(scene);
        eng::Log::ClearRecent();
    }
    ~BattleTest() override { eng::StateResets::ResetAll(); }

    // The scene as an NPC's challenge would load it, with the controller awake.
    Battle* Load() {
        world.LoadScene("Battle");
        world.Step(1);
        return Battle::instance.Get();
    }
    // Straight into the fight, the intro skipped, for tests of the loop itself.
    Battle* Fighting() {
        Battle* b = Load();
        b->Fight();
        b->go = true;
        return b;
    }
    long Frame() const { return input->FrameNumber(); }
    void Script(const std::string& lines) { ASSERT_TRUE(input->PlayScriptText(lines)); }
    // An action press `inFrames` from now.
    void Tap(int inFrames) { Script(std::to_string(Frame() + inFrames) + " key tap Space\n"); }
    // A left click at a canvas point (1920 x 1080, origin at the centre), `inFrames` from now.
    void Click(eng::Vec2 canvasPoint, int inFrames) {
        const long f = Frame() + inFrames;
        const int x = static_cast<int>(960 + canvasPoint.x), y = static_cast<int>(540 + canvasPoint.y);
        Script(std::to_string(f) + " mouse move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
               std::to_string(f + 1) + " mouse down 0\n" + std::to_string(f + 3) + " mouse up 0\n");
    }
    // Steps until the named scene is loaded and uncovered.
    bool Arrives(const std::string& scene, int maxFrames) {
        return world.StepUntil(
            [&] { return world->ActiveSceneName() == scene && !Transition::isTransitioning; }, maxFrames);
    }

    eng::TestWorld world;
    eng::RenderSystem* renderer = nullptr;
    eng::Input* input = nullptr;
    SceneStandIns standIns;
};

}  // namespace battle_test
