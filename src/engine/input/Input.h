#pragma once
// The engine's input devices, read once per frame: keyboard, typed text, mouse, touch, gamepads
// through named buttons and axes (assets/Input/InputConfig.json), and window focus, close and
// resize. The state changes only in BeginFrame, so every reader in a frame sees the same input.
//
// Pointer positions are in screen pixels with the origin at the bottom-left corner and y upwards:
// the bottom-left pixel is (0, 0), the top-right one (width - 1, height - 1).
//
// In a window the events come from SDL (through Platform's listener hub) and the pads from SDL's
// game controller API; headless runs and tests feed it a per-frame script or push events directly:
//
//   auto* input = eng::Input::AddTo(world.GetEngine());
//   input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
//   world.Step();  // GetKeyDown(Key::Space) is true during this frame
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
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

class Input : public System {
  public:
    // liveDevices: listen to SDL's events and open SDL's game controllers (window mode and the
    // virtual-joystick tests); otherwise only pushed and scripted input arrives.
    Input(Engine& engine, bool liveDevices);
    ~Input() override;

    // Adds an input system to the engine (the one-line set-up for tests) and returns it.
    static Input* AddTo(Engine& engine, bool liveDevices = false);
    // The current engine's input; an idle one that reads nothing when there is none.
    static const Input& Get();

    // ---- keyboard ----
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    // Key names also cover "joystick button N" (any pad), "joystick K button N" (pad K, from 1)
    // and "mouse N".
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    // What was typed since the last frame, as UTF-8; backspace arrives as '\b', Return as '\n'.
    const std::string& InputString() const { return typed_; }

    // ---- mouse and touch (a first finger also drives mouse button 0 and the position) ----
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vec2 MousePosition() const { return mouse_; }
    Vec2 MouseScrollDelta() const { return wheel_; }  // y > 0: scrolled up, away from the player
    // Fingers down this frame, and those lifted this frame (phase Ended).
    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }

    // ---- gamepads ----
    const std::vector<Gamepad>& Gamepads() const { return pads_; }
    std::vector<std::string> JoystickNames() const;
    ControllerKind FirstControllerKind() const;
    // Named buttons and axes of the configuration ("Fire1", "Horizontal", "Axis 7", ...), over
    // every pad; an axis reads the pad pushed furthest. Unknown names log once and read nothing.
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    float GetAxis(std::string_view name) const;
    bool HasButton(std::string_view name) const;
    bool HasAxis(std::string_view name) const;
    // Replaces the bindings (the file is read when the system is made); false and a log line when
    // the file is missing or malformed, leaving the built-in bindings in place.
    bool LoadConfig(const std::string& path);

    // ---- window ----
    bool HasFocus() const { return focused_; }
    const std::vector<WindowEvent>& WindowEvents() const { return windowEvents_; }
    bool HadWindowEvent(WindowEvent::Type type) const;
    int ScreenWidth() const { return screenW_; }
    int ScreenHeight() const { return screenH_; }
    void SetScreenSize(int width, int height);
    using WindowListener = std::function<void(const WindowEvent&)>;
    int AddWindowListener(WindowListener listener);
    void RemoveWindowListener(int id);

    // ---- feeding ----
    // Takes effect at the next BeginFrame, in the order pushed.
    void Push(InputEvent event);
    void PlayScript(std::vector<ScriptedInput> script);
    bool PlayScriptText(std::string_view text, std::string_view sourceName = "input script");
    bool PlayScriptFile(const std::string& path);
    long FrameNumber() const { return frame_; }  // the frame being run, from 0

    void BeginFrame() override;

  private:
    struct Impl;
    Input();  // the idle input Get() falls back on
    void Apply(const InputEvent& event);
    void ApplyMouseButton(int button, bool down);
    void RefreshPads();
    enum class Edge : uint8_t { Held, Down, Up };
    bool NamedKey(std::string_view name, Edge edge) const;
    bool NamedButton(std::string_view name, Edge edge) const;
    bool PadButtonEdge(const Gamepad& pad, int button, Edge edge) const;
    bool JoystickButton(int pad, int button, Edge edge) const;  // pad 0: any
    void WarnOnce(std::string_view what, std::string_view name) const;

    Engine* engine_ = nullptr;
    std::unique_ptr<Impl> impl_;
    long frame_ = -1;
    std::array<bool, kKeyCount> keys_{}, keysDown_{}, keysUp_{};
    std::string typed_;
    std::array<bool, kMouseButtons> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    Vec2 mouse_, wheel_;
    std::vector<Touch> touches_;
    int64_t primaryFinger_ = -1;
    bool hasPrimaryFinger_ = false;
    std::vector<Gamepad> pads_;
    std::vector<Gamepad> previousPads_;
    bool focused_ = true;
    std::vector<WindowEvent> windowEvents_;
    int screenW_ = 1280, screenH_ = 720;
};

}  // namespace eng
