#pragma once
// The desktop implementations of the platform services: SDL for the browser, clipboard, window
// modes and power, the C library for the local clock. Without a window (headless runs) the screen
// keeps a virtual size and the clipboard stays empty.
#include "engine/platform/Services.h"

namespace eng {

class SdlBrowser : public Browser {
  public:
    bool OpenUrl(std::string_view url) override;
};

class SdlClipboard : public Clipboard {
  public:
    std::string GetText() override;
    void SetText(std::string_view text) override;

  private:
    std::string fallback_;  // used when SDL has no video (headless)
};

class EngineAppControl : public AppControl {
  public:
    explicit EngineAppControl(Engine& engine) : engine_(engine) {}
    void Quit(int exitCode) override { engine_.RequestQuit(exitCode); }
    int TargetFrameRate() const override { return engine_.GetTime().targetFrameRate; }
    void SetTargetFrameRate(int fps) override { engine_.GetTime().targetFrameRate = fps; }

  private:
    Engine& engine_;
};

class SdlScreenModes : public ScreenModes {
  public:
    SdlScreenModes(int width, int height) : width_(width), height_(height) {}
    std::vector<Resolution> Resolutions() override;
    void SetResolution(int width, int height, bool fullscreen) override;
    bool Fullscreen() const override;
    void SetFullscreen(bool fullscreen) override;
    int Width() const override;
    int Height() const override;

  private:
    int width_, height_;
    bool fullscreen_ = false;
};

class SystemDeviceClock : public DeviceClock {
  public:
    int LocalHour() override;
    int LocalMinute() override;
    PowerInfo Battery() override;
    int64_t UtcSecondsSince2020() override;
};

}  // namespace eng
