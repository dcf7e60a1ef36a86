#include "core/util/WebPortal.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/platform/Services.h"

namespace {
// Each granted break gets a number; a callback for an older break (one already given up on) is
// ignored so that it cannot end a newer one.
uint64_t g_break = 0;
double g_breakStartedAt = 0;

class AdvertTimeout : public eng::System {
  public:
    explicit AdvertTimeout(eng::Engine& engine) : engine_(engine) {}
    void BeginFrame() override {
        if (!WebPortal::musicBlock) return;
        if (engine_.GetTime().realtimeSinceStartup - g_breakStartedAt < WebPortal::kAdvertTimeout) return;
        eng::Log::Warning(eng::LogText("Ad did not end within ", WebPortal::kAdvertTimeout,
                                       " s; resuming play without it"));
        ++g_break;
        WebPortal::musicBlock = false;
    }

  private:
    eng::Engine& engine_;
};

void WatchAdverts() {
    eng::Engine& engine = eng::Engine::Current();
    if (!engine.GetSystem<AdvertTimeout>()) engine.AddSystem<AdvertTimeout>(engine);
}
}  // namespace

void WebPortal::Init() {
    if (!portalVersion) return;
    eng::Service<eng::WebPortalSdk>().Init();
    WatchAdverts();
}

void WebPortal::GameplayStart() {
    if (!portalVersion) return;
    started = true;
    eng::Service<eng::WebPortalSdk>().GameplayStart();
}

void WebPortal::GameplayStop() {
    if (!portalVersion || !started) return;
    eng::Service<eng::WebPortalSdk>().GameplayStop();
}

void WebPortal::CommercialBreak() {
    if (!portalVersion) return;
    eng::WebPortalSdk& sdk = eng::Service<eng::WebPortalSdk>();
    if (sdk.AdsBlocked()) return;
    WatchAdverts();
    musicBlock = true;
    const uint64_t serial = ++g_break;
    g_breakStartedAt = eng::Engine::Current().GetTime().realtimeSinceStartup;
    sdk.RequestCommercialBreak([serial] {
        if (serial == g_break) PostCommercialBreak();
    });
}

void WebPortal::PostCommercialBreak() {
    if (!portalVersion) return;
    eng::Log::Info("Ad is over... resuming music");
    musicBlock = false;
}

void WebPortal::HappyTime(float intensity) {
    if (!portalVersion) return;
    eng::Service<eng::WebPortalSdk>().HappyTime(intensity);
}

void WebPortal::Reset() {
    portalVersion = musicBlock = started = false;
    ++g_break;
}

void WebPortal::Start() {
    portalVersion = true;
    Init();
    eng::Log::Info("Loading splash scene");
    GetEngine().LoadScene(1);
}

ENG_REGISTER(WebPortal, void, nullptr)

// Whether the game runs in the web portal is the program's.
ENG_STATE_RESET(program, "Web portal", [] { WebPortal::Reset(); });

namespace {
// Only a web build lists this scene first; elsewhere it is reachable by name alone.
#ifdef __EMSCRIPTEN__
constexpr int kWebFirstSceneIndex = 0;
#else
constexpr int kWebFirstSceneIndex = -1;
#endif

void BuildWebFirstScene(eng::Engine& engine) {
    engine.CreateObject("Main Camera")->tag = "MainCamera";
    engine.CreateObject("WebPortal")->AddBehaviour<WebPortal>();
}
}  // namespace

ENG_SCENE("Web Portal", kWebFirstSceneIndex, BuildWebFirstScene)
