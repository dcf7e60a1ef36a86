#pragma once
// An SDL window with a current OpenGL 3.3 core context. Hidden windows serve off-screen rendering
// (set SDL_VIDEODRIVER=offscreen to need no display at all).
#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

class GlWindow {
  public:
    // Null (with the reason logged) when no window or context can be made.
    static std::unique_ptr<GlWindow> Open(const std::string& title, int width, int height, bool visible,
                                          bool vsync = true);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    SDL_Window* Window() const { return window_; }
    void Swap();
    // Makes this window's context the current one again (after other GL users).
    void MakeCurrent();

  private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace eng
