#include "engine/platform/Services.h"

#include "engine/core/Log.h"
#include "engine/platform/FakeServices.h"

namespace eng {
namespace {
// Stand-ins when the engine was set up without a service: they do nothing harmful and say so once.
template <typename T>
T* Installed() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetSystem<T>() : nullptr;
}

void WarnMissing(const char* what) {
    static std::vector<const char*> warned;
    // Compares addresses, not text. Each name is a literal at one call site, so a repeated call
    // passes the same pointer and stays quiet.
    for (const char* w : warned)
        if (w == what) return;
    warned.push_back(what);
    Log::Warning(LogText("No ", what, " service in this engine; a stand-in that does nothing is used"));
}
}  // namespace

template <>
Browser& Service<Browser>() {
    if (auto* s = Installed<Browser>()) return *s;
    WarnMissing("browser");
    static FakeBrowser stand;
    return stand;
}

template <>
Clipboard& Service<Clipboard>() {
    if (auto* s = Installed<Clipboard>()) return *s;
    WarnMissing("clipboard");
    static FakeClipboard stand;
    return stand;
}

template <>
AppControl& Service<AppControl>() {
    if (auto* s = Installed<AppControl>()) return *s;
    WarnMissing("application");
    static FakeAppControl stand;
    return stand;
}

template <>
ScreenModes& Service<ScreenModes>() {
    if (auto* s = Installed<ScreenModes>()) return *s;
    WarnMissing("screen");
    static FakeScreenModes stand;
    return stand;
}

template <>
DeviceClock& Service<DeviceClock>() {
    if (auto* s = Installed<DeviceClock>()) return *s;
    WarnMissing("device clock");
    static FakeDeviceClock stand;
    return stand;
}

template <>
WebPortalSdk& Service<WebPortalSdk>() {
    if (auto* s = Installed<WebPortalSdk>()) return *s;
    // No warning here, unlike the other services.
    static NullWebPortalSdk stand;  // the desktop game's normal case
    return stand;
}

}  // namespace eng
