/*
 * Carries out the platform services with SDL and the C library. When there is a window, it is the
 * source for the size and the fullscreen state; without one, SdlScreenModes answers from its
 * members, which SetResolution updates in both cases. The clipboard likewise keeps its text in a
 * member while SDL video is not running, so a headless run reads back what it wrote.
 */
#include "engine/platform/DesktopServices.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/platform/Http.h"

namespace eng {

bool SdlBrowser::OpenUrl(std::string_view url) {
    if (!IsWebUrl(url)) {
        Log::Error(
            LogText("Browser: refused to open \"", url, "\": expected an http:// or https:// address"));
        return false;
    }
    // A string_view need not end in a zero byte, which SDL's C interface relies on.
    std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Warning(LogText("Browser: could not open ", url, ": ", SDL_GetError()));
        return false;
    }
    return true;
}

std::string SdlClipboard::GetText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return fallback_;
    char* text = SDL_GetClipboardText();
    // SDL allocates the text, so it is copied and then released with SDL_free; a null result reads
    // as empty.
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void SdlClipboard::SetText(std::string_view text) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        fallback_ = std::string(text);
        return;
    }
    std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0) Log::Warning(LogText("Clipboard: ", SDL_GetError()));
}

std::vector<Resolution> SdlScreenModes::Resolutions() {
    std::vector<Resolution> out;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return {{width_, height_}};
    SDL_Window* w = Platform::Get().Window();
    // Display 0 serves when there is no window, or when SDL reports -1 because it cannot tell
    // which display the window is on.
    int display = w ? std::max(0, SDL_GetWindowDisplayIndex(w)) : 0;
    int n = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        Resolution r{mode.w, mode.h};
        // SDL lists a size once for each refresh rate or pixel format, so 1920 x 1080 at 60 and at
        // 144 Hz becomes one entry.
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
    }
    std::sort(out.begin(), out.end(), [](Resolution a, Resolution b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    return out;
}

void SdlScreenModes::SetResolution(int width, int height, bool fullscreen) {
    if (width <= 0 || height <= 0) {
        Log::Error(LogText("Screen: refused the size ", width, " x ", height));
        return;
    }
    // Stored before the window check, so the virtual size also changes in a headless run.
    width_ = width;
    height_ = height;
    fullscreen_ = fullscreen;
    SDL_Window* w = Platform::Get().Window();
    if (!w) return;
    if (fullscreen) {
        // The unknown format and the zero refresh rate leave both open, so the match goes by size.
        SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, width, height, 0, nullptr}, got;
        int display = std::max(0, SDL_GetWindowDisplayIndex(w));
        // SDL returns null when no mode is large enough; the window then goes fullscreen with the
        // display mode it already had.
        if (SDL_GetClosestDisplayMode(display, &want, &got)) SDL_SetWindowDisplayMode(w, &got);
        SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN);
    } else {
        // Fullscreen is left first, since the size set next applies to a normal window.
        SDL_SetWindowFullscreen(w, 0);
        SDL_SetWindowSize(w, width, height);
    }
}

bool SdlScreenModes::Fullscreen() const {
    SDL_Window* w = Platform::Get().Window();
    // SDL's desktop fullscreen flag contains this bit, so that kind of fullscreen counts too.
    return w ? (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) != 0 : fullscreen_;
}

// Goes through SetResolution with the present size, so switching also picks a display mode again.
void SdlScreenModes::SetFullscreen(bool fullscreen) {
    SetResolution(Width(), Height(), fullscreen);
}

int SdlScreenModes::Width() const {
    SDL_Window* w = Platform::Get().Window();
    if (!w) return width_;
    int x = 0, y = 0;
    SDL_GetWindowSize(w, &x, &y);
    return x;
}

int SdlScreenModes::Height() const {
    SDL_Window* w = Platform::Get().Window();
    if (!w) return height_;
    int x = 0, y = 0;
    SDL_GetWindowSize(w, &x, &y);
    return y;
}

namespace {
std::tm LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // The _r form fills our own struct instead of the C library's shared one.
    localtime_r(&now, &local);
    return local;
}
}  // namespace

int SystemDeviceClock::LocalHour() {
    return LocalNow().tm_hour;
}
int SystemDeviceClock::LocalMinute() {
    return LocalNow().tm_min;
}

PowerInfo SystemDeviceClock::Battery() {
    int seconds = -1, percent = -1;
    SDL_PowerState state = SDL_GetPowerInfo(&seconds, &percent);
    PowerInfo info;
    // SDL gives -1 when the charge is unknown, and level then keeps its default; 45 percent
    // becomes 0.45.
    if (percent >= 0) info.level = static_cast<float>(percent) / 100.0f;
    // False for a full battery on mains power, which SDL reports as a separate state.
    info.charging = state == SDL_POWERSTATE_CHARGING;
    return info;
}

// Midnight UTC on 2 January 2020 gives 86400; a device clock set before 2020 gives a negative
// number.
int64_t SystemDeviceClock::UtcSecondsSince2020() {
    constexpr int64_t k2020 = 1577836800;  // 2020-01-01 00:00:00 UTC in Unix seconds
    return static_cast<int64_t>(std::time(nullptr)) - k2020;
}

}  // namespace eng
