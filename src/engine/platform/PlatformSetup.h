#pragma once
// One-line set-up of the platform services: the desktop ones (the game binary does this at start
// through eng::AddEngineSetup) or recording fakes for a test.
//
//   eng::TestWorld world;
//   eng::PlatformFakes fakes = eng::InstallPlatformFakes(world.GetEngine());
//   fakes.http->Answer("/tips", eng::FakeHttpClient::Reply("Q|A"));
#include "engine/platform/DebugDraw.h"
#include "engine/platform/FakeHttpClient.h"
#include "engine/platform/FakeServices.h"

namespace eng {

struct AppOptions;

struct PlatformFakes {
    FakeHttpClient* http;
    FakeBrowser* browser;
    FakeClipboard* clipboard;
    FakeAppControl* app;
    FakeScreenModes* screen;
    FakeDeviceClock* clock;
    RecordingWebPortalSdk* portal;
    DebugDraw* debug;
};

PlatformFakes InstallPlatformFakes(Engine& engine);
void InstallDesktopPlatform(Engine& engine, const AppOptions& options);

}  // namespace eng
