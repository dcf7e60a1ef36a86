#pragma once
// The bindings behind the named buttons and axes, and the numbered layout ("joystick button N",
// "Axis N") that each controller kind's standard controls are given. Read from
// assets/Input/InputConfig.json; built-in bindings stand in when the file is missing or broken.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace eng::input {

struct ButtonBinding {
    std::vector<int> joystickButtons;
    std::vector<Key> keys;
};

struct AxisBinding {
    int axis = 1;  // "Axis N" numbering, from 1
    bool invert = false;
    float deadZone = 0.19f;
};

// Where one numbered button or axis of a standard pad comes from.
struct PadControl {
    enum class Source : uint8_t { None, Button, Axis, DpadX, DpadY };
    Source source = Source::None;
    int index = 0;  // PadButton or PadAxis
    bool invert = false;
    float Read(const Gamepad& pad) const;
};

struct PadLayout {
    std::array<PadControl, kJoystickButtons> buttons{};
    std::array<PadControl, kJoystickAxes> axes{};
};

struct InputConfig {
    std::map<std::string, ButtonBinding, std::less<>> buttons;
    std::map<std::string, AxisBinding, std::less<>> axes;
    std::array<PadLayout, 3> layouts{};  // by ControllerKind

    static InputConfig Defaults();
    const PadLayout& Layout(ControllerKind kind) const { return layouts[static_cast<int>(kind)]; }
};

// Both log what was expected and what was found; on false `out` is left unchanged.
bool ParseInputConfig(std::string_view json, std::string_view source, InputConfig& out);
bool LoadInputConfig(const std::string& path, InputConfig& out);

// Fills the numbered buttons and axes of a standard pad from its standard controls.
void MapStandardPad(const PadLayout& layout, Gamepad& pad);
// Values inside the dead zone read 0; the rest is stretched back to the full range.
float ApplyDeadZone(float value, float deadZone);

}  // namespace eng::input
