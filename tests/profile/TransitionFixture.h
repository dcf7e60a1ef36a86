#pragma once
// A headless world for scene-change tests: a null renderer, recording platform fakes, a memory
// preferences store, a clean profile and transition state, and stand-in scenes registered for the
// test only (a scene of the same name is put back afterwards).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/util/WebPortal.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/math/Random.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "overworld/OverworldVavo.h"
#include "profile/Phone.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "profile/TransitionOverlay.h"

namespace transition_test {

class SceneStandIns {
  public:
    void Add(const std::string& name, eng::SceneBuilder build = nullptr) {
        auto& registry = eng::SceneRegistry::Get();
        const eng::SceneInfo* old = registry.Find(name);
        saved_.push_back({name, old ? std::optional<eng::SceneInfo>(*old) : std::nullopt});
        registry.Add(
            name, -1, build ? build : [](eng::Engine& e) { eng::CreateScreen(e, eng::Color::Black()); });
    }
    // Put back newest first: a scene stood in twice gets its own builder back, not the first stand-in.
    ~SceneStandIns() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            if (const auto& [name, old] = *it; old)
                eng::SceneRegistry::Get().Add(old->name, old->buildIndex, old->build);
            else
                eng::SceneRegistry::Get().Add(name, -1, nullptr);  // an empty scene stands in for none
    }

  private:
    std::vector<std::pair<std::string, std::optional<eng::SceneInfo>>> saved_;
};

class TransitionTest : public ::testing::Test {
  protected:
    static constexpr const char* kHome = "Test Home";

    TransitionTest() {
        eng::StateResets::ResetAll();
        // Draws (the phone's tip, its source) as in a fresh run, alone or after other tests.
        eng::GlobalRandom().Seed(0x5EEDu);
        SaveData::currentSaveProfile.openedMenu = true;  // unforced saves are written
        SaveData::currentSaveProfile.completedTutorial = true;
        eng::AddRenderSystem(world.GetEngine());
        fakes = eng::InstallPlatformFakes(world.GetEngine());
        fakes.clock->utcSeconds = 220'000'000;
        fakes.portal->adsBlocked = true;
        prefs = eng::AddMemoryPreferences(world.GetEngine());
        for (const char* name : {kHome, "Overworld", "Title Screen", "Race", "Battle", "Speed Beginner",
                                 "Swimming Pro", "Credits", "Prize"})
            scenes.Add(name);
        world.LoadScene(kHome);
        eng::Log::ClearRecent();
    }
    ~TransitionTest() override { eng::StateResets::ResetAll(); }

    TransitionOverlay* Overlay() {
        eng::Object* o = Transition::transitionObject.Get();
        return o ? o->Get<TransitionOverlay>() : nullptr;
    }
    bool Saved() const { return prefs->HasKey(SaveData::SlotKey(SaveData::currentSaveProfile.id)); }
    // Steps until the transition is over; false when it is still running after `seconds`.
    bool RunToEnd(float seconds = 30) {
        return world.StepUntil([] { return !Transition::isTransitioning; }, static_cast<int>(seconds * 60));
    }

    SceneStandIns scenes;
    eng::TestWorld world;
    eng::PlatformFakes fakes{};
    eng::MemoryPreferences* prefs = nullptr;
};

}  // namespace transition_test
