#pragma once
// The web games portal's SDK as the game uses it, an engine system reached through
// eng::Service<eng::WebPortalSdk>(). The desktop game is never a portal run, so when no SDK is
// installed a stand-in that does nothing is used; tests install the recording fake:
//
//   auto* portal = world->AddSystem<eng::RecordingWebPortalSdk>();
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class WebPortalSdk : public System {
  public:
    virtual void Init() = 0;
    virtual void GameplayStart() = 0;
    virtual void GameplayStop() = 0;
    virtual bool AdsBlocked() = 0;
    // Asks for an advert; `onEnd` runs when it is over.
    virtual void RequestCommercialBreak(std::function<void()> onEnd) = 0;
    virtual void HappyTime(float intensity) = 0;
};

class NullWebPortalSdk : public WebPortalSdk {
  public:
    void Init() override {}
    void GameplayStart() override {}
    void GameplayStop() override {}
    bool AdsBlocked() override { return true; }  // no adverts, so nothing ever blocks the music
    void RequestCommercialBreak(std::function<void()> onEnd) override {
        if (onEnd) onEnd();
    }
    void HappyTime(float) override {}
};

class RecordingWebPortalSdk : public WebPortalSdk {
  public:
    std::vector<std::string> calls;  // "Init", "GameplayStart", "CommercialBreak", "HappyTime 0.5", ...
    bool adsBlocked = false;
    std::function<void()> pendingBreakEnd;
    void Init() override { calls.push_back("Init"); }
    void GameplayStart() override { calls.push_back("GameplayStart"); }
    void GameplayStop() override { calls.push_back("GameplayStop"); }
    bool AdsBlocked() override { return adsBlocked; }
    void RequestCommercialBreak(std::function<void()> onEnd) override;
    void HappyTime(float intensity) override;
    // Ends the advert that is showing, running its callback.
    void EndBreak();
};

// The engine's service of that kind, or a stand-in that does nothing when it has none.
template <typename T>
T& Service();

template <>
WebPortalSdk& Service<WebPortalSdk>();

}  // namespace eng
