#pragma once
// The one way the game changes scenes, and the screen wipes it plays on the way. The statics
// describe the one transition that may run at a time; the overlay made from the template
// "Transition" (a TransitionOverlay, profile/TransitionOverlay.h) plays the wipe, loads the scene
// and removes itself.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec.h"
#include "profile/TransitionState.h"

struct Transition : TransitionState {
    enum class Type : int { slider = 0, spotlight = 1, shiftRight = 2, shiftLeft = 3 };

    static inline Type type = Type::slider;
    static inline float speed = 4;
    static inline eng::Vec2 spotlightPositionIn;
    static inline eng::Vec2 spotlightPositionOut;
    static inline bool toOverworldPosition = false;
    static inline eng::Vec2 overworldPosition;
    static inline std::function<void()> overworldAction;
    static inline bool blockAllTransitions = false;
    // The running overlay; it stays empty after a blocked overlay removed itself.
    static inline eng::ObjectRef transitionObject;

    static void ToScene(std::string_view sceneName, Type type = Type::slider, float speed = 4,
                        eng::Vec2 spotlightPositionIn = {}, eng::Vec2 spotlightPositionOut = {});
    // Waits `delay` seconds of real time, then a slider wipe at speed 4. Run it on a behaviour.
    static eng::Routine ToScene(std::string sceneName, float delay);
    static void ToOverworldPosition(eng::Vec2 position, std::function<void()> actionToPerform);
    static bool IsTraining(std::string_view sceneName);
    // Back to the idle state of a fresh run; registered as a program-wide reset.
    static void Reset();
};
