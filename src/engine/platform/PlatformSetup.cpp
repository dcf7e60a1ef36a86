/*
 * Puts the platform services on an engine as systems, either the desktop set or the fakes. During
 * static initialisation a callback goes to AddEngineSetup that calls InstallDesktopPlatform, so
 * the game needs no call of its own. A test calls InstallPlatformFakes itself and drives the
 * services through the returned pointers.
 */
#include "engine/platform/PlatformSetup.h"
#include "engine/data/AssetStore.h"

#include "engine/app/App.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/DesktopServices.h"
#include "engine/platform/Settings.h"

namespace eng {
namespace {
// The bool exists so that its initialiser runs at program start; its value carries no information.
[[maybe_unused]] const bool g_registered = [] {
    RegisterOwnFormat("Settings/settings");
    AddEngineSetup(
        [](Engine& engine, const AppOptions& options) { InstallDesktopPlatform(engine, options); });
    return true;
}();
}  // namespace

PlatformFakes InstallPlatformFakes(Engine& engine) {
    PlatformFakes f{};
    f.http = engine.AddSystem<FakeHttpClient>();
    f.browser = engine.AddSystem<FakeBrowser>();
    f.clipboard = engine.AddSystem<FakeClipboard>();
    f.app = engine.AddSystem<FakeAppControl>();
    f.screen = engine.AddSystem<FakeScreenModes>();
    f.clock = engine.AddSystem<FakeDeviceClock>();
    f.portal = engine.AddSystem<RecordingWebPortalSdk>();
    f.debug = engine.AddSystem<DebugDraw>();
    return f;
}

void InstallDesktopPlatform(Engine& engine, const AppOptions& options) {
    const int width = options.width, height = options.height;
    CurlHttpClient::Options http;
    // The first Get in the process reads the settings file, so a missing file is logged by now at
    // the latest.
    http.caFile = Settings::Get().String("http.caFile");
    http.userAgent = options.userAgent;
    engine.AddSystem<CurlHttpClient>(http);
    engine.AddSystem<SdlBrowser>();
    engine.AddSystem<SdlClipboard>();
    engine.AddSystem<EngineAppControl>(engine);
    engine.AddSystem<SdlScreenModes>(width, height);
    engine.AddSystem<SystemDeviceClock>();
    engine.AddSystem<NullWebPortalSdk>();
    engine.AddSystem<DebugDraw>();
}

}  // namespace eng
