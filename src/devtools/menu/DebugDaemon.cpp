/*
 * Puts one listener object into the engine through a setup step registered during static
 * initialisation. Each frame Update gathers typed characters and counts touches, and either
 * trigger loads the developer page. Awake claims keep_ and OnDestroy releases it; a listener whose
 * claim was not kept ignores all input.
 */
#include "devtools/menu/DebugDaemon.h"

#include "devtools/menu/DebugMenu.h"
#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"

ENG_REGISTER(DebugDaemon, void, nullptr)

std::string DebugDaemon::AccessCode() {
    return eng::Settings::Get().String(kCodeSetting, kDefaultCode);
}

DebugDaemon* DebugDaemon::StartListening(eng::Engine& engine) {
    return engine.CreateObject("Debug Daemon")->AddBehaviour<DebugDaemon>();
}

void DebugDaemon::Awake() {
    keep_.Claim(*this);
}

void DebugDaemon::OnDestroy() {
    keep_.Release();
}

void DebugDaemon::Update() {
    if (!keep_.Kept()) return;
    const eng::Input& input = eng::Input::Get();
    log += input.InputString();
    // One character a frame, so a long paste needs several frames before it can match.
    if (log.size() > kLogLength) log.erase(0, 1);
    int down = 0;
    for (const eng::Touch& touch : input.Touches())
        if (touch.phase != eng::TouchPhase::Ended) ++down;
    // Stays set while the fingers lift one by one, so the page opens only once none is down.
    if (down > 3) ready = true;
    if (log == AccessCode() || (ready && down == 0)) {
        ready = false;
        // Left in place, the matching text would load the scene again next frame.
        log.clear();
        eng::Log::Info("Opening the developer menu");
        GetEngine().LoadScene(DebugMenu::kScene);
    }
}

namespace {
[[maybe_unused]] const bool kBootDebugDaemon = [] {
    eng::AddEngineSetup(
        [](eng::Engine& engine, const eng::AppOptions&) { DebugDaemon::StartListening(engine); });
    return true;
}();
}  // namespace
