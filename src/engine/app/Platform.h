#pragma once
// What the app shell shares with the engine's areas in window mode: the SDL window and the stream
// of SDL events. Input, rendering and the window-event handlers subscribe here instead of each
// polling SDL themselves.
#include <SDL.h>

#include <functional>
#include <vector>

namespace eng {

class Platform {
public:
    static Platform& Get();
    using EventListener = std::function<void(const SDL_Event&)>;
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);
    void Dispatch(const SDL_Event& event);

    SDL_Window* Window() const { return window_; }
    void SetWindow(SDL_Window* window) { window_ = window; }
    bool Headless() const { return headless_; }
    void SetHeadless(bool headless) { headless_ = headless; }

private:
    std::vector<std::pair<int, EventListener>> listeners_;
    int nextId_ = 1;
    SDL_Window* window_ = nullptr;
    bool headless_ = true;
};

}  // namespace eng
