#include "profile/SaveOnExit.h"

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "engine/prefs/Preferences.h"
#include "profile/SaveData.h"

namespace {
bool PlayingScene(std::string_view scene) {
    return !(scene.empty() || scene == "Splash" || scene == "Title Screen" || scene == "Web Portal");
}

// Watches the window: focus lost and close both save before the player can walk away.
class WindowSaveWatch : public eng::System {
  public:
    void AfterUpdate() override {
        const eng::Input& input = eng::Input::Get();
        if (input.HadWindowEvent(eng::WindowEvent::Type::CloseRequested))
            SaveOnExit::SaveBeforeLeaving("window closed");
        else if (input.HadWindowEvent(eng::WindowEvent::Type::FocusLost))
            SaveOnExit::SaveBeforeLeaving("focus lost");
    }
};

[[maybe_unused]] const bool kWatching = [] {
    eng::AddEngineSetup([](eng::Engine& engine, const eng::AppOptions&) { SaveOnExit::WatchWindow(engine); });
    return true;
}();
}  // namespace

void SaveOnExit::SaveBeforeLeaving(std::string_view why) {
    eng::Engine* engine = eng::Engine::CurrentOrNull();
    std::string_view scene = engine ? std::string_view(engine->ActiveSceneName()) : std::string_view();
    if (!PlayingScene(scene)) return;
    eng::Log::Info(eng::LogText("Saving before leaving (", why, ")"));
    SaveData::Save(false);
    // The player may be gone in a moment: the save is on the device before the frame goes on.
    eng::Prefs().WaitForWrites();
}

void SaveOnExit::WatchWindow(eng::Engine& engine) {
    if (!engine.GetSystem<WindowSaveWatch>()) engine.AddSystem<WindowSaveWatch>();
}

void SaveOnExit::QuitGame() {
    SaveBeforeLeaving("quit");
    eng::Service<eng::AppControl>().Quit(0);
}
