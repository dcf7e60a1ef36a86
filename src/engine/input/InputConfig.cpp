/*
 * Reads the JSON bindings and turns a pad's standard controls into the numbered buttons and axes
 * that the bindings refer to. A control name is parsed into a PadControl, a PadLayout holds one of
 * these per number, and MapStandardPad evaluates them for a pad. Named axes then point at a number
 * and add a dead zone and a sign. The parsers build their result in a local and copy it out only
 * on success, so a rejected entry leaves its target as it was.
 */
#include "engine/input/InputConfig.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"

namespace eng::input {
namespace {
using nlohmann::json;

// The position here is the index into InputConfig::layouts, so the order has to follow the values
// of ControllerKind.
const char* const kKindKeys[3] = {"PS", "XBOX", "UNKNOWN"};

// An empty name is valid and gives a control that reads 0, which lets a layout skip a number. A
// leading minus flips the sign, so "-lefty" reads 1 where "lefty" reads -1. For an unknown name it
// returns false and does not touch out.
bool ParseControl(std::string_view name, PadControl& out) {
    PadControl c;
    if (name.empty()) {
        out = c;
        return true;
    }
    if (name.front() == '-') {
        c.invert = true;
        name.remove_prefix(1);
    }
    PadButton b;
    PadAxis a;
    if (name == "dpadx") {
        c.source = PadControl::Source::DpadX;
    } else if (name == "dpady") {
        c.source = PadControl::Source::DpadY;
    } else if (PadButtonFromName(name, b)) {
        c.source = PadControl::Source::Button;
        c.index = static_cast<int>(b);
    } else if (PadAxisFromName(name, a)) {
        c.source = PadControl::Source::Axis;
        c.index = static_cast<int>(a);
    } else {
        return false;
    }
    out = c;
    return true;
}

// Buttons are numbered by position from 0, while axes carry their own number from 1, hence n - 1.
// Parse results are not checked, so a misspelled name stays a control that reads 0. The lists must
// fit the layout's arrays.
PadLayout MakeLayout(std::initializer_list<const char*> buttons,
                     std::initializer_list<std::pair<int, const char*>> axes) {
    PadLayout layout;
    int i = 0;
    for (const char* b : buttons) ParseControl(b, layout.buttons[i++]);
    for (auto [n, a] : axes) ParseControl(a, layout.axes[n - 1]);
    return layout;
}

// Adds "Axis 1" up to "Axis count", stopping at kJoystickAxes; a count of 0 or less adds nothing.
// Names already bound are kept, so this has to run after the explicit axes have been entered.
void AddNumberedAxes(InputConfig& config, int count, float deadZone) {
    for (int n = 1; n <= count && n <= kJoystickAxes; ++n) {
        std::string name = "Axis " + std::to_string(n);
        if (!config.axes.contains(name)) config.axes[name] = AxisBinding{n, false, deadZone};
    }
}

// Starts from an empty layout, not from the one in out, so a number that the file doesn't list
// reads nothing instead of keeping its built-in control. A single bad entry rejects the whole
// layout.
bool ReadLayout(const json& j, std::string_view source, std::string_view kind, PadLayout& out) {
    PadLayout layout;
    if (j.contains("buttons")) {
        const json& b = j["buttons"];
        if (!b.is_array() || b.size() > static_cast<size_t>(kJoystickButtons)) {
            Log::Warning(LogText(source, ": layout \"", kind, "\" buttons should be a list of at most ",
                                 kJoystickButtons, " control names, found ", b.dump()));
            return false;
        }
        for (size_t i = 0; i < b.size(); ++i)
            if (!b[i].is_string() || !ParseControl(b[i].get<std::string>(), layout.buttons[i])) {
                Log::Warning(LogText(source, ": layout \"", kind, "\" button ", i,
                                     " should name a pad control (\"a\", \"start\", ...), found ",
                                     b[i].dump()));
                return false;
            }
    }
    if (j.contains("axes")) {
        const json& a = j["axes"];
        if (!a.is_object()) {
            Log::Warning(LogText(source, ": layout \"", kind, "\" axes should map axis numbers to controls"));
            return false;
        }
        for (auto it = a.begin(); it != a.end(); ++it) {
            const std::string& key = it.key();
            int n = 0;
            // The number must use up the whole key: "3" passes, while "3x" stops before the end
            // and an empty key gives an error.
            auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
            bool numberOk = ec == std::errc() && p == key.data() + key.size() && n >= 1 && n <= kJoystickAxes;
            // numberOk has to be tested first, because it keeps n - 1 inside the array.
            if (!numberOk || !it->is_string() || !ParseControl(it->get<std::string>(), layout.axes[n - 1])) {
                Log::Warning(LogText(source, ": layout \"", kind, "\" axis entry \"", key, "\": ", it->dump(),
                                     " should be an axis number 1..", kJoystickAxes, " with a pad control"));
                return false;
            }
        }
    }
    out = layout;
    return true;
}

// Both lists are optional, so an empty object makes a button that is known but never pressed. One
// invalid number or key name rejects the whole binding.
bool ReadButton(const json& j, ButtonBinding& out) {
    if (!j.is_object()) return false;
    ButtonBinding b;
    if (j.contains("joystickButtons")) {
        if (!j["joystickButtons"].is_array()) return false;
        for (const json& n : j["joystickButtons"]) {
            if (!n.is_number_integer() || n.get<int>() < 0 || n.get<int>() >= kJoystickButtons) return false;
            b.joystickButtons.push_back(n.get<int>());
        }
    }
    if (j.contains("keys")) {
        if (!j["keys"].is_array()) return false;
        for (const json& k : j["keys"]) {
            if (!k.is_string() || KeyFromName(k.get<std::string>()) == Key::None) return false;
            b.keys.push_back(KeyFromName(k.get<std::string>()));
        }
    }
    out = b;
    return true;
}

// Only "axis" is required. The dead zone must stay below 1 because ApplyDeadZone divides by 1 -
// deadZone.
bool ReadAxis(const json& j, float defaultDeadZone, AxisBinding& out) {
    if (!j.is_object() || !j.contains("axis") || !j["axis"].is_number_integer()) return false;
    AxisBinding a;
    a.axis = j["axis"].get<int>();
    if (a.axis < 1 || a.axis > kJoystickAxes) return false;
    a.deadZone = defaultDeadZone;
    if (j.contains("invert")) {
        if (!j["invert"].is_boolean()) return false;
        a.invert = j["invert"].get<bool>();
    }
    if (j.contains("deadZone")) {
        if (!j["deadZone"].is_number() || j["deadZone"].get<float>() < 0 || j["deadZone"].get<float>() >= 1)
            return false;
        a.deadZone = j["deadZone"].get<float>();
    }
    out = a;
    return true;
}
}  // namespace

// Reads the standard controls in pad.pad and pad.padAxes, not the numbered ones that are computed
// from them. The d-pad becomes an axis by subtraction: right alone gives 1, left alone -1, both
// together 0. An inverted button reads -1 while held, which MapStandardPad does not count as
// pressed when it sits in a button slot.
float PadControl::Read(const Gamepad& pad) const {
    auto held = [&](PadButton b) { return pad.pad[static_cast<int>(b)] ? 1.0f : 0.0f; };
    float v = 0;
    switch (source) {
        case Source::None:
            return 0;
        case Source::Button:
            v = pad.pad[index] ? 1.0f : 0.0f;
            break;
        case Source::Axis:
            v = pad.padAxes[index];
            break;
        case Source::DpadX:
            v = held(PadButton::DpadRight) - held(PadButton::DpadLeft);
            break;
        case Source::DpadY:
            v = held(PadButton::DpadUp) - held(PadButton::DpadDown);
            break;
    }
    return invert ? -v : v;
}

InputConfig InputConfig::Defaults() {
    InputConfig c;
    c.buttons["Fire1"] = {{0}, {}};
    c.buttons["Fire2"] = {{2}, {}};
    c.buttons["Fire3"] = {{1}, {}};
    c.axes["Horizontal"] = {1, false, 0.19f};
    // Inverted, so a raw -1 on axis 2 reads as 1.
    c.axes["Vertical"] = {2, true, 0.19f};
    // The named axes above share numbers 1 and 2 with "Axis 1" and "Axis 2", but those are
    // separate entries and are not inverted.
    AddNumberedAxes(c, kJoystickAxes, 0.19f);
    // Axis numbers left out, such as 3 and 8, have no control and read 0.
    PadLayout xbox = MakeLayout({"a", "b", "x", "y", "leftshoulder", "rightshoulder", "back", "start",
                                 "leftstick", "rightstick", "guide"},
                                {{1, "leftx"},
                                 {2, "lefty"},
                                 {4, "rightx"},
                                 {5, "righty"},
                                 {6, "dpadx"},
                                 {7, "dpady"},
                                 {9, "lefttrigger"},
                                 {10, "righttrigger"}});
    // The two empty names keep the later numbers in place: "back" is button 8 here but 6 in the
    // other layout. Axis numbers differ as well, with the right stick on 3 and 6 instead of 4 and
    // 5.
    c.layouts[static_cast<int>(ControllerKind::PS)] =
        MakeLayout({"a", "b", "x", "y", "leftshoulder", "rightshoulder", "", "", "back", "start", "leftstick",
                    "rightstick", "guide", "touchpad"},
                   {{1, "leftx"},
                    {2, "lefty"},
                    {3, "rightx"},
                    {4, "lefttrigger"},
                    {5, "righttrigger"},
                    {6, "righty"},
                    {7, "dpadx"},
                    {9, "dpady"}});
    c.layouts[static_cast<int>(ControllerKind::XBOX)] = xbox;
    c.layouts[static_cast<int>(ControllerKind::Other)] = xbox;
    return c;
}

// Unreadable text or a bad top-level "deadZone" fails the whole file. A bad button, axis, count or
// layout is logged and skipped, and the rest still loads.
bool ParseInputConfig(std::string_view text, std::string_view source, InputConfig& out) {
    json j = ParseJsonOrDiscarded(text);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error(LogText(source, ": expected a JSON object of input bindings, found unreadable text"));
        return false;
    }
    InputConfig c = InputConfig::Defaults();
    // Settled before any axis is read, since it is the default for axes without their own dead
    // zone and for the numbered ones.
    float deadZone = 0.19f;
    if (j.contains("deadZone")) {
        if (!j["deadZone"].is_number() || j["deadZone"].get<float>() < 0 || j["deadZone"].get<float>() >= 1) {
            Log::Error(
                LogText(source, ": \"deadZone\" should be a number in 0..1, found ", j["deadZone"].dump()));
            return false;
        }
        deadZone = j["deadZone"].get<float>();
    }
    // The file's bindings replace the built-in ones, but built-in layouts stay for kinds it omits.
    c.buttons.clear();
    // A file without an "axes" section therefore ends up with no named axes, apart from any that
    // "numberedAxes" adds.
    c.axes.clear();
    if (j.contains("buttons") && j["buttons"].is_object())
        for (auto it = j["buttons"].begin(); it != j["buttons"].end(); ++it) {
            ButtonBinding b;
            if (ReadButton(*it, b))
                c.buttons[it.key()] = b;
            else
                Log::Warning(
                    LogText(source, ": button \"", it.key(),
                            "\" should be {\"joystickButtons\": [0..19], \"keys\": [key names]}, found ",
                            it->dump()));
        }
    if (j.contains("axes") && j["axes"].is_object())
        for (auto it = j["axes"].begin(); it != j["axes"].end(); ++it) {
            AxisBinding a;
            if (ReadAxis(*it, deadZone, a))
                c.axes[it.key()] = a;
            else
                Log::Warning(
                    LogText(source, ": axis \"", it.key(),
                            "\" should be {\"axis\": 1..28, \"invert\": bool, \"deadZone\": 0..1}, found ",
                            it->dump()));
        }
    // Comes after the explicit axes, so a file's own "Axis 3" entry wins over the generated one.
    if (j.contains("numberedAxes")) {
        if (j["numberedAxes"].is_number_integer())
            AddNumberedAxes(c, j["numberedAxes"].get<int>(), deadZone);
        else
            Log::Warning(
                LogText(source, ": \"numberedAxes\" should be a count, found ", j["numberedAxes"].dump()));
    }
    if (j.contains("layouts") && j["layouts"].is_object())
        for (int k = 0; k < 3; ++k)
            if (j["layouts"].contains(kKindKeys[k]))
                ReadLayout(j["layouts"][kKindKeys[k]], source, kKindKeys[k], c.layouts[k]);
    // The only write to out, so the caller's bindings survive each failure above.
    out = std::move(c);
    return true;
}

// On a missing file it only returns false; the built-in bindings are whatever the caller already
// has in out.
bool LoadInputConfig(const std::string& path, InputConfig& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Warning(LogText("No input configuration at ", path, "; using the built-in bindings"));
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseInputConfig(text.str(), path, out);
}

// Rescales so that the output rises from 0 at the edge of the dead zone instead of jumping. With a
// dead zone of 0.19, an input of 0.595 gives (0.595 - 0.19) / 0.81 = 0.5, and 1 still gives 1. The
// sign is kept, and inputs beyond the full range are capped at 1.
float ApplyDeadZone(float value, float deadZone) {
    float mag = value < 0 ? -value : value;
    if (mag <= deadZone) return 0;
    float scaled = (mag - deadZone) / (1 - deadZone);
    if (scaled > 1) scaled = 1;
    return value < 0 ? -scaled : scaled;
}

// The standard controls must be filled in first. Every numbered entry is overwritten, so numbers
// without a control become released or 0. An axis can serve as a button: a trigger counts as
// pressed above 0.5.
void MapStandardPad(const PadLayout& layout, Gamepad& pad) {
    for (int i = 0; i < kJoystickButtons; ++i) pad.buttons[i] = layout.buttons[i].Read(pad) > 0.5f;
    for (int i = 0; i < kJoystickAxes; ++i) pad.axes[i] = layout.axes[i].Read(pad);
}

}  // namespace eng::input
