#include "profile/Transition.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "overworld/OverworldVavoState.h"

namespace {
// Makes the overlay of a request whose settings are stored; from here a transition runs.
void CreateOverlay() {
    Transition::isTransitioning = true;
    eng::Object* overlay = eng::Templates::Instantiate("Transition");
    if (!overlay) {
        // Without the template nothing would ever end the transition: give up on it at once.
        eng::Log::Error(
            "Transition: the template \"Transition\" could not be made; the scene change is dropped");
        Transition::isTransitioning = false;
        return;
    }
    Transition::transitionObject = overlay;
}
}  // namespace

void Transition::ToScene(std::string_view sceneName, Type t, float s, eng::Vec2 in, eng::Vec2 out) {
    if (isTransitioning) return;
    toOverworldPosition = false;
    type = t;
    speed = s;
    spotlightPositionIn = in;
    spotlightPositionOut = out;
    targetScene = std::string(sceneName);
    CreateOverlay();
}

eng::Routine Transition::ToScene(std::string sceneName, float delay) {
    eng::WaitRealSeconds wait{delay};
    co_await wait;
    ToScene(sceneName);
}

void Transition::ToOverworldPosition(eng::Vec2 position, std::function<void()> actionToPerform) {
    if (isTransitioning) return;
    OverworldVavoState::StopDuck(true);
    type = Type::spotlight;
    speed = 1;
    const eng::Vec2 duck = OverworldVavoState::DuckPosition().value_or(eng::Vec2{});
    spotlightPositionIn = duck + eng::Vec2{0, 0.5f};
    spotlightPositionOut = position + eng::Vec2{0, 0.5f};
    toOverworldPosition = true;
    overworldPosition = position;
    overworldAction = std::move(actionToPerform);
    targetScene.clear();
    CreateOverlay();
}

bool Transition::IsTraining(std::string_view sceneName) {
    return sceneName.find("Beginner") != std::string_view::npos ||
           sceneName.find("Pro") != std::string_view::npos || sceneName == "Battle";
}

// A scene change outlives scenes and games: only a fresh program (or test) starts without one.
ENG_STATE_RESET(program, "Transition", [] { Transition::Reset(); });

void Transition::Reset() {
    type = Type::slider;
    speed = 4;
    targetScene.clear();
    spotlightPositionIn = spotlightPositionOut = overworldPosition = {};
    toOverworldPosition = false;
    overworldAction = nullptr;
    blockAllTransitions = false;
    isTransitioning = false;
    transitionObject = {};
}
