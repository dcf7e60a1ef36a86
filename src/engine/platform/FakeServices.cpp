/*
 * Records what the game asks for in lists a test can compare, and updates the fake's own state so
 * later queries agree with it.
 */
#include "engine/platform/FakeServices.h"

#include "engine/core/Log.h"
#include "engine/platform/Http.h"

namespace eng {

bool FakeBrowser::OpenUrl(std::string_view url) {
    // Applies the same address check as SdlBrowser, so a refused address does not appear in
    // opened.
    if (!IsWebUrl(url)) {
        Log::Error(
            LogText("Browser: refused to open \"", url, "\": expected an http:// or https:// address"));
        return false;
    }
    opened.emplace_back(url);
    return true;
}

void FakeScreenModes::SetResolution(int w, int h, bool full) {
    calls.push_back(LogText("SetResolution ", w, "x", h, full ? " fullscreen" : " windowed"));
    width = w;
    height = h;
    fullscreen = full;
}

// Leaves the size alone and records its own entry, without going through SetResolution.
void FakeScreenModes::SetFullscreen(bool full) {
    calls.push_back(full ? "SetFullscreen on" : "SetFullscreen off");
    fullscreen = full;
}

void RecordingWebPortalSdk::RequestCommercialBreak(std::function<void()> onEnd) {
    calls.push_back("CommercialBreak");
    // Kept rather than run, so the break lasts until the test calls EndBreak.
    pendingBreakEnd = std::move(onEnd);
}

void RecordingWebPortalSdk::HappyTime(float intensity) {
    calls.push_back(LogText("HappyTime ", intensity));
}

void RecordingWebPortalSdk::EndBreak() {
    if (auto end = std::move(pendingBreakEnd)) end();
    pendingBreakEnd = nullptr;
}

}  // namespace eng
