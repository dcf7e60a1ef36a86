/*
 * Keeps the process-wide list of SDL event listeners and calls them in the order they were added.
 */
#include "engine/app/Platform.h"

namespace eng {

Platform& Platform::Get() {
    static Platform platform;
    return platform;
}

int Platform::AddEventListener(EventListener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Platform::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
}

void Platform::Dispatch(const SDL_Event& event) {
    // Iterating a copy lets a listener add or remove listeners during the call.
    auto copy = listeners_;
    for (auto& [id, fn] : copy) fn(event);
}

}  // namespace eng
