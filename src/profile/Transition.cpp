#include "profile/Transition.h"

#include "engine/core/Engine.h"

// Placeholder until the overlay lands: loads at once, with no wipe.
void Transition::ToScene(std::string_view sceneName, Type t, float s, eng::Vec2 in, eng::Vec2 out) {
    if (isTransitioning) return;
    type = t;
    speed = s;
    spotlightPositionIn = in;
    spotlightPositionOut = out;
    targetScene = std::string(sceneName);
    if (!sceneName.empty()) eng::Engine::Current().LoadScene(sceneName);
}

eng::Routine Transition::ToScene(std::string sceneName, float delay) {
    eng::WaitRealSeconds wait{delay};
    co_await wait;
    ToScene(sceneName);
}

void Transition::ToOverworldPosition(eng::Vec2 position, std::function<void()> actionToPerform) {
    overworldPosition = position;
    if (actionToPerform) actionToPerform();
}

bool Transition::IsTraining(std::string_view sceneName) {
    return sceneName.find("Beginner") != std::string_view::npos ||
           sceneName.find("Pro") != std::string_view::npos || sceneName == "Battle";
}
