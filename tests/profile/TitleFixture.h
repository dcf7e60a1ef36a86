#pragma once
// A headless world for the boot splash and the title screen: null rendering, recorded sound,
// pointer events, physics and scripted input over a clean profile store. The scenes the title
// screen leads to are stand-ins when the game does not have them yet.
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "core/audio/SoundPlayers.h"
#include "core/input/Input2.h"
#include "core/util/WebPortal.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UI.h"
#include "overworld/Door.h"
#include "profile/Transition.h"

namespace title_test {

class TitleTest : public profile_test::ProfileTest {
  protected:
    TitleTest() {
        for (const char* name : {"Create Your Vavo", "Overworld"})
            if (!eng::SceneRegistry::Get().Find(name))
                eng::SceneRegistry::Get().Add(name, -1, [](eng::Engine& e) { e.CreateObject("Stand-in"); });
        eng::AddRenderSystem(world.GetEngine())->SetScreenSize(1920, 1080);
        audio = &AddSoundPlayers(world.GetEngine());
        input = eng::Input::AddTo(world.GetEngine());
        input->SetScreenSize(1920, 1080);
        eng::PointerEvents::AddTo(world.GetEngine());
        eng::InstallPhysics(world.GetEngine());
        world->OnSceneLoaded([this](const std::string& name) { loads.push_back(name); });
    }

    // A profile stored in a slot the way the game stores it.
    void Store(int slot, const std::string& name, int64_t timeLastPlayed) {
        SaveData::SaveProfile p;
        p.name = name;
        p.timeLastPlayed = timeLastPlayed;
        eng::Prefs().SetString(SaveData::SlotKey(slot), SaveData::EncodeProfile(p));
    }

    // Scene changes run through the transition's wipe, so a load lands some frames after it is asked for.
    bool ReachesScene(const std::string& scene, int maxFrames = 240) {
        return world.StepUntil([&] { return world->ActiveSceneName() == scene; }, maxFrames);
    }

    int LoadsOf(const std::string& scene) const {
        int n = 0;
        for (const auto& s : loads) n += s == scene;
        return n;
    }

    eng::AudioSystem* audio = nullptr;
    eng::Input* input = nullptr;
    std::vector<std::string> loads;
};

}  // namespace title_test
