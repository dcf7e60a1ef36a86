#pragma once
// Recording fakes of the platform services for tests: they keep what the game asked for and
// answer with values the test sets.
#include <string>
#include <vector>

#include "engine/platform/Services.h"

namespace eng {

class FakeBrowser : public Browser {
  public:
    std::vector<std::string> opened;
    bool OpenUrl(std::string_view url) override;
};

class FakeClipboard : public Clipboard {
  public:
    std::string text;
    int reads = 0, writes = 0;
    std::string GetText() override {
        ++reads;
        return text;
    }
    void SetText(std::string_view t) override {
        ++writes;
        text = std::string(t);
    }
};

class FakeAppControl : public AppControl {
  public:
    std::vector<int> quits;  // exit codes asked for
    int frameRate = 60;
    void Quit(int exitCode) override { quits.push_back(exitCode); }
    int TargetFrameRate() const override { return frameRate; }
    void SetTargetFrameRate(int fps) override { frameRate = fps; }
};

class FakeScreenModes : public ScreenModes {
  public:
    std::vector<Resolution> resolutions{{1024, 768}, {1280, 720}, {1920, 1080}};
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::vector<std::string> calls;  // "SetResolution 1920x1080 fullscreen", "SetFullscreen on"
    std::vector<Resolution> Resolutions() override { return resolutions; }
    void SetResolution(int w, int h, bool full) override;
    bool Fullscreen() const override { return fullscreen; }
    void SetFullscreen(bool full) override;
    int Width() const override { return width; }
    int Height() const override { return height; }
};

class FakeDeviceClock : public DeviceClock {
  public:
    int hour = 12, minute = 0;
    PowerInfo power;  // unknown battery, as on a desktop
    int64_t utcSeconds = 0;
    int LocalHour() override { return hour; }
    int LocalMinute() override { return minute; }
    PowerInfo Battery() override { return power; }
    int64_t UtcSecondsSince2020() override { return utcSeconds; }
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

}  // namespace eng
