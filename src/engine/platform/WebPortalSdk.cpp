/*
 * Implements the recording portal and the lookup that finds the installed one. An advert break
 * stays open, its callback held in pendingBreakEnd, until the test calls EndBreak.
 */
#include "engine/platform/WebPortalSdk.h"

#include "engine/core/Log.h"

namespace eng {

void RecordingWebPortalSdk::RequestCommercialBreak(std::function<void()> onEnd) {
    calls.push_back("CommercialBreak");
    pendingBreakEnd = std::move(onEnd);
}

void RecordingWebPortalSdk::HappyTime(float intensity) {
    calls.push_back(LogText("HappyTime ", intensity));
}

void RecordingWebPortalSdk::EndBreak() {
    // With no break pending the function is empty and nothing runs.
    if (auto end = std::move(pendingBreakEnd)) end();
    pendingBreakEnd = nullptr;
}

template <>
WebPortalSdk& Service<WebPortalSdk>() {
    if (Engine* engine = Engine::CurrentOrNull())
        if (auto* sdk = engine->GetSystem<WebPortalSdk>()) return *sdk;
    static NullWebPortalSdk stand;  // the desktop game's normal case
    return stand;
}

}  // namespace eng
