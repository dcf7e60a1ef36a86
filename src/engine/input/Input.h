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
//
// The script format (one event a line, by frame) is described in InputScript.h.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputTypes.h"

namespace eng {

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
