#pragma once
// The game's one input layer: action, back, menu and directions merged from pointer, keyboard and
// gamepad, with the kind of input the player used last. Every scene polls it each frame.
#include <string>

#include "engine/math/Curve.h"
#include "engine/math/Vec.h"

struct Input2 {
    enum class ActionType : int { click = 0, keyboard = 1, gamepad = 2 };
    enum class VibrationType : int {
        coinCollect,
        selectionChange,
        selectionPress,
        tiny,
        small,
        medium,
        strong,
        veryStrong
    };

    static inline bool gamepadMode = false;
    static inline eng::Vec3 lastTouchPosition{};
    static inline float timeLastSwiped = 0;
    static inline bool stickMovedX = false, stickMovedY = false;
    static inline bool stickMovedXL = false, stickMovedXR = false;
    static inline bool stickMovedYUp = false, stickMovedYDown = false;
    static inline ActionType lastActionType = ActionType::click;
    // The last pointer press was a finger on the screen.
    static inline bool touchUsed = false;
    static inline int controllerCount = 0;
    // The mouse (or a touch) has been pressed at least once this run.
    static inline bool pointerUsed = false;

    // Action family (each runs its input-kind side effects on every call).
    static bool actionDown();
    static bool actionUp();
    static bool action();
    static bool altActionDown();
    static bool altActionUp();
    static bool back();
    static bool backDown();
    static bool menuDown();
    static bool YDown() { return false; }
    static bool RDown() { return false; }
    static bool LDown() { return false; }
    static bool downUp();
    // Enter or the keypad's Enter went down: the keyboard's confirm in menus, beside Space. Sets
    // the keyboard kind like Space does.
    static bool submitDown();
    // A pad's stick or d-pad is pushed past half way, whatever the input kind.
    static bool padPushed();
    // Makes the pad the input in use, as its action button would.
    static void UsePad();

    // Held directions and analogue values.
    static bool right();
    static bool left();
    static bool up();
    static bool down();
    static float horizontal();
    static float vertical();
    static eng::Vec2 vector() { return {horizontal(), vertical()}; }
    static eng::Vec3 vector3() { return {horizontal(), vertical(), 0}; }

    // Once per push of a stick or d-pad, and on every key press.
    static bool rightDown();
    static bool leftDown();
    static bool upDown();
    static bool downDown();

    // Pointer swipes: a press and release more than 1 world unit apart, mostly along one axis.
    static bool swipeRight();
    static bool swipeLeft();
    static bool swipeUp();
    static bool swipeDown();

    // Bands of the main camera's viewport (0..1 from the bottom left), inclusive at both ends.
    static bool ScreenSegment(float startX, float endX);
    static bool ScreenSegmentDown(float startX, float endX);
    static bool ScreenSegmentVertical(float startY, float endY);
    static bool ScreenSegmentVerticalDown(float startY, float endY);
    static bool ScreenSegmentVerticalUp(float startY, float endY);
    static bool screenLeft() { return ScreenSegment(0, 0.5f); }
    static bool screenRight() { return ScreenSegment(0.5f, 1); }

    // "PS", "XBOX" or "UNKNOWN": the first connected pad that is one of the two kinds decides.
    static std::string ControllerType();
    static bool controllerUnplugged();

    // Prompts are written once per kind of input; the one shown follows the input the player used
    // last (a pad, the keyboard, the mouse, or a touch), the touch wording where the one picked
    // is empty.
    static std::string GetString(const std::string& nSwitch, const std::string& mobile,
                                 const std::string& gamepad, const std::string& keyboard,
                                 const std::string& click);

    // The game has no rumble; these are the places that would shake the pad.
    static void Vibrate(float power, float duration) {}
    static void VibrateCurve(float power, float duration, const eng::AnimationCurve& curve) {}
    static void Vibrate(VibrationType type) {}

    // Back to the start-up state (tests).
    static void Reset();
};
