#pragma once
// The platform's other services, each an interface with a desktop implementation (SDL and the C
// library) and a recording fake (FakeServices.h). They are engine systems: the game reaches them
// with eng::Service<T>(), which falls back to a harmless stand-in when the engine has none.
//
//   eng::Service<eng::Browser>().OpenUrl(eng::Settings::Get().Url("maker", "/contact.php"));
//   int hour = eng::Service<eng::DeviceClock>().LocalHour();
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class Browser : public System {
  public:
    // Opens an http(s) address in the system's browser; anything else is refused (logged).
    virtual bool OpenUrl(std::string_view url) = 0;
};

class Clipboard : public System {
  public:
    virtual std::string GetText() = 0;
    virtual void SetText(std::string_view text) = 0;
};

class AppControl : public System {
  public:
    virtual void Quit(int exitCode = 0) = 0;
    virtual int TargetFrameRate() const = 0;
    virtual void SetTargetFrameRate(int fps) = 0;
};

struct Resolution {
    int width = 0, height = 0;
    constexpr bool operator==(const Resolution&) const = default;
};

class ScreenModes : public System {
  public:
    // The display's modes, smallest first, each size once.
    virtual std::vector<Resolution> Resolutions() = 0;
    virtual void SetResolution(int width, int height, bool fullscreen) = 0;
    virtual bool Fullscreen() const = 0;
    virtual void SetFullscreen(bool fullscreen) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    float Aspect() const {
        return Height() > 0 ? static_cast<float>(Width()) / static_cast<float>(Height()) : 0;
    }
};

struct PowerInfo {
    float level = -1;  // 0..1; -1 when the device reports none (a desktop)
    bool charging = false;
};

class DeviceClock : public System {
  public:
    virtual int LocalHour() = 0;    // 0..23, the device's local time
    virtual int LocalMinute() = 0;  // 0..59
    virtual PowerInfo Battery() = 0;
    // Whole seconds from 2020-01-01 00:00:00 UTC to now.
    virtual int64_t UtcSecondsSince2020() = 0;
};

// The web games portal's SDK as the game uses it. The desktop game is never a portal run, so its
// implementation does nothing; a web build would put the portal's own behind it.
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

// The engine's service of that kind, or a stand-in that does nothing when it has none.
template <typename T>
T& Service();

}  // namespace eng
