#pragma once
// Places kept for console-pad and rumble support. The game has no rumble and reads pads through
// Input2; nothing sets or reads these states.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

// One button in its held, pressed-this-frame and released-this-frame forms.
struct NPadButtonState {
    bool held = false, pressed = false, released = false;
};

class NPad : public eng::Behaviour {
    ENG_BEHAVIOUR(NPad)
  public:
    using ButtonState = NPadButtonState;
    static inline eng::Ref<NPad> instance;
    static inline ButtonState a, b, x, y;                           // face buttons
    static inline ButtonState l, r, zl, zr;                         // shoulders and triggers
    static inline ButtonState up, down, left, right;                // d-pad
    static inline ButtonState sideL, sideR, sideZL, sideZR, pause;  // side buttons and pause
    static inline eng::Vec2 leftStick, rightStick;
    static inline int controllerCount = 5;
    static inline bool multiplayer = false;

    void Awake() override { instance = this; }
};

class GamepadVibration : public eng::Behaviour {
    ENG_BEHAVIOUR(GamepadVibration)
};
class HidVibrationSimple : public eng::Behaviour {
    ENG_BEHAVIOUR(HidVibrationSimple)
};
class vibration : public eng::Behaviour {
    ENG_BEHAVIOUR(vibration)
};
