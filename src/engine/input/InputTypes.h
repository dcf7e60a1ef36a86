#pragma once
// The value types of input: touches, controller kinds, pads in SDL's standard layout and in the
// numbered view the bindings read, window events, and the events that scripts and tests push.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Keys.h"
#include "engine/math/Vec.h"

namespace eng {

constexpr int kMouseButtons = 5;      // 0 left, 1 right, 2 middle, 3 back, 4 forward
constexpr int kJoystickButtons = 20;  // "joystick button 0" .. "joystick button 19"
constexpr int kJoystickAxes = 28;     // "Axis 1" .. "Axis 28"

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
    int64_t fingerId = 0;
    Vec2 position;       // screen pixels, bottom-left origin
    Vec2 deltaPosition;  // moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// The three kinds of controller the game tells apart. SDL's controller type decides the kind of a
// pad it knows; a raw joystick falls back to the length of its name (19 characters: PS, 33: XBOX).
enum class ControllerKind : uint8_t { PS, XBOX, Other };
std::string_view ControllerKindName(ControllerKind kind);  // "PS", "XBOX", "UNKNOWN"
ControllerKind ControllerKindFromNameLength(std::string_view name);
// The first PS or XBOX kind in list order decides; Other when none is either.
ControllerKind FirstMatchingKind(const std::vector<ControllerKind>& kinds);

// A pad's controls in SDL's standard layout (the order of SDL_GameControllerButton / Axis).
// clang-format off
enum class PadButton : uint8_t {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, Misc1, Paddle1, Paddle2, Paddle3, Paddle4, Touchpad, Count
};
// clang-format on
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
constexpr int kPadButtons = static_cast<int>(PadButton::Count);
constexpr int kPadAxes = static_cast<int>(PadAxis::Count);
// SDL's mapping names: "a", "dpup", "leftshoulder", ...; "leftx", "lefttrigger", ...
std::string_view PadButtonName(PadButton button);
std::string_view PadAxisName(PadAxis axis);
bool PadButtonFromName(std::string_view name, PadButton& out);
bool PadAxisFromName(std::string_view name, PadAxis& out);

// One connected pad as the frame sees it.
struct Gamepad {
    int id = 0;  // stable while it stays connected
    std::string name;
    ControllerKind kind = ControllerKind::Other;
    bool standard = true;  // false: a raw joystick SDL has no mapping for
    // Standard layout (standard pads only); sticks as SDL reports them, y downwards, -1..1.
    std::array<bool, kPadButtons> pad{};
    std::array<float, kPadAxes> padAxes{};
    // The numbered view the bindings read: buttons[N] is "joystick button N", axes[N - 1] is
    // "Axis N" (before the dead zone). The kind's layout in the configuration decides the numbers.
    std::array<bool, kJoystickButtons> buttons{};
    std::array<float, kJoystickAxes> axes{};
};

struct WindowEvent {
    enum class Type : uint8_t { FocusGained, FocusLost, CloseRequested, Resized };
    Type type;
    int width = 0, height = 0;  // Resized: the new size in pixels
};

// One change of input, as SDL reports it or a script or test states it. Pad controls use SDL's
// conventions: sticks -1..1 with y downwards, triggers 0..1.
struct InputEvent {
    // clang-format off
    enum class Type : uint8_t {
        KeyDown, KeyUp, Text, MouseMove, MouseDown, MouseUp, Wheel, FingerDown, FingerMove, FingerUp,
        PadConnect, PadDisconnect, PadButtonChange, PadAxisChange, FocusGained, FocusLost, Close, Resize
    };
    // clang-format on
    Type type = Type::KeyDown;
    Key key = Key::None;
    int64_t id = 0;    // mouse button, finger id or pad id
    int control = 0;   // PadButton or PadAxis
    Vec2 position;     // pointer position, wheel delta, or the new size
    float value = 0;   // pad button (0 or 1) or axis value
    std::string text;  // typed text ('\b' for backspace) or pad name
    ControllerKind kind = ControllerKind::Other;

    static InputEvent KeyDown(Key key);
    static InputEvent KeyUp(Key key);
    static InputEvent Typed(std::string text);
    static InputEvent MouseMove(Vec2 position);
    static InputEvent MouseDown(int button);
    static InputEvent MouseUp(int button);
    static InputEvent Wheel(Vec2 delta);
    static InputEvent FingerDown(int64_t finger, Vec2 position);
    static InputEvent FingerMove(int64_t finger, Vec2 position);
    static InputEvent FingerUp(int64_t finger, Vec2 position);
    static InputEvent PadConnect(int pad, std::string name, ControllerKind kind);
    static InputEvent PadDisconnect(int pad);
    static InputEvent PadButtonChange(int pad, PadButton button, bool down);
    static InputEvent PadAxisChange(int pad, PadAxis axis, float value);
    static InputEvent Focus(bool gained);
    static InputEvent Close();
    static InputEvent Resize(int width, int height);
};

// One scripted event and the frame (counted from 0, the system's first frame) it happens in.
struct ScriptedInput {
    long frame = 0;
    InputEvent event;
};

}  // namespace eng
