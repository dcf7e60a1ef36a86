// What the frame's input reads as: keys, key names, mouse, pads and the named bindings.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputImpl.h"

namespace eng {
namespace {
// False for None and for values beyond the key arrays. Callers test it before indexing, and the &&
// keeps a bad index from being used.
bool KeyIndex(Key key, size_t& out) {
    out = static_cast<size_t>(key);
    return key != Key::None && out < static_cast<size_t>(kKeyCount);
}

bool MouseIndex(int button) {
    return button >= 0 && button < kMouseButtons;
}

// The whole text must be a number, so "7a" and an empty string fail. A minus sign is accepted,
// which is why callers check the range themselves.
bool ParseInt(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// "joystick button 7" (pad 0: any) or "joystick 2 button 7" (pad 2, counted from 1).
bool ParseJoystickKey(std::string_view name, int& pad, int& button) {
    constexpr std::string_view prefix = "joystick ";
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    pad = 0;
    // "2 button 7" is cut at its first space into pad 2 and "button 7". "button 7" also has a
    // space, so the prefix test is what keeps "button" from being read as a pad number.
    if (size_t space = name.find(' '); space != std::string_view::npos && !name.starts_with("button ")) {
        // Pad 0 cannot be written in a name, because 0 stands for any pad.
        if (!ParseInt(name.substr(0, space), pad) || pad < 1) return false;
        name.remove_prefix(space + 1);
    }
    constexpr std::string_view word = "button ";
    if (!name.starts_with(word)) return false;
    name.remove_prefix(word.size());
    return ParseInt(name, button) && button >= 0 && button < kJoystickButtons;
}
}  // namespace

bool Input::GetKey(Key key) const {
    size_t i;
    return KeyIndex(key, i) && keys_[i];
}
bool Input::GetKeyDown(Key key) const {
    size_t i;
    return KeyIndex(key, i) && keysDown_[i];
}
bool Input::GetKeyUp(Key key) const {
    size_t i;
    return KeyIndex(key, i) && keysUp_[i];
}

bool Input::GetKey(std::string_view name) const {
    return NamedKey(name, Edge::Held);
}
bool Input::GetKeyDown(std::string_view name) const {
    return NamedKey(name, Edge::Down);
}
bool Input::GetKeyUp(std::string_view name) const {
    return NamedKey(name, Edge::Up);
}

bool Input::GetMouseButton(int button) const {
    return MouseIndex(button) && mouseHeld_[button];
}
bool Input::GetMouseButtonDown(int button) const {
    return MouseIndex(button) && mouseDown_[button];
}
bool Input::GetMouseButtonUp(int button) const {
    return MouseIndex(button) && mouseUp_[button];
}

void Input::WarnOnce(std::string_view what, std::string_view name) const {
    std::string key = std::string(what) + ":" + std::string(name);
    // The set lives behind impl_, so this const method can still add to it. The kind of name is
    // part of the key, so a name unknown both as a button and as an axis is logged once for each.
    if (impl_->warned.insert(key).second)
        Log::Warning(LogText(what, " \"", name, "\" is not known; it reads as not pressed"));
}

// Matches last frame's pad by id, not by position, since positions shift when a pad is unplugged.
// A pad that was absent last frame counts as released, so a button already held when it connects
// gives a down edge. The button index must be in range; name parsing and ReadButton check it
// beforehand.
bool Input::PadButtonEdge(const Gamepad& pad, int button, Edge edge) const {
    bool now = pad.buttons[button];
    bool before = false;
    for (const Gamepad& p : previousPads_)
        if (p.id == pad.id) before = p.buttons[button];
    switch (edge) {
        case Edge::Held:
            return now;
        case Edge::Down:
            return now && !before;
        case Edge::Up:
            return !now && before;
    }
    return false;
}

// A specific pad is found by its place in pads_, so pad 2 is index 1, and a number beyond the list
// reads false. With pad 0 one matching pad is enough: a new press on one gives Down even while
// another holds the same button. The release of an unplugged pad lasts one frame, because by the
// next it has left previousPads_ too.
bool Input::JoystickButton(int pad, int button, Edge edge) const {
    for (size_t i = 0; i < pads_.size(); ++i)
        if ((pad == 0 || static_cast<size_t>(pad - 1) == i) && PadButtonEdge(pads_[i], button, edge))
            return true;
    // A pad unplugged while held lets go of its buttons.
    if (edge == Edge::Up && pad == 0)
        for (const Gamepad& p : previousPads_)
            if (p.buttons[button] &&
                std::none_of(pads_.begin(), pads_.end(), [&](auto& g) { return g.id == p.id; }))
                return true;
    return false;
}

// Tries joystick names, then mouse buttons, then keys. A malformed or out-of-range name such as
// "joystick 0 button 1" fails its own pattern, falls through to the key lookup and is reported
// there if that finds nothing.
bool Input::NamedKey(std::string_view name, Edge edge) const {
    int pad = 0, button = 0;
    if (ParseJoystickKey(name, pad, button)) return JoystickButton(pad, button, edge);
    if (name.starts_with("mouse ") && ParseInt(name.substr(6), button) && MouseIndex(button))
        return edge == Edge::Held   ? mouseHeld_[button]
               : edge == Edge::Down ? mouseDown_[button]
                                    : mouseUp_[button];
    Key key = KeyFromName(name);
    if (key == Key::None) {
        WarnOnce("Key name", name);
        return false;
    }
    return edge == Edge::Held ? GetKey(key) : edge == Edge::Down ? GetKeyDown(key) : GetKeyUp(key);
}

// Entry i belongs to the pad that key names call joystick i + 1.
std::vector<std::string> Input::JoystickNames() const {
    std::vector<std::string> names;
    for (const Gamepad& p : pads_) names.push_back(p.name);
    return names;
}

// Passes the kinds in pad order; with no pads the list is empty.
ControllerKind Input::FirstControllerKind() const {
    std::vector<ControllerKind> kinds;
    for (const Gamepad& p : pads_) kinds.push_back(p.kind);
    return FirstMatchingKind(kinds);
}

bool Input::HasButton(std::string_view name) const {
    return impl_->config.buttons.contains(name);
}
bool Input::HasAxis(std::string_view name) const {
    return impl_->config.axes.contains(name);
}

bool Input::GetButton(std::string_view name) const {
    return NamedButton(name, Edge::Held);
}
bool Input::GetButtonDown(std::string_view name) const {
    return NamedButton(name, Edge::Down);
}
bool Input::GetButtonUp(std::string_view name) const {
    return NamedButton(name, Edge::Up);
}

// Each bound key and button is tested on its own, so with two keys bound, pressing the second
// while the first is held gives Down again, and releasing either gives Up. Joystick numbers are
// looked up on any pad.
bool Input::NamedButton(std::string_view name, Edge edge) const {
    auto it = impl_->config.buttons.find(name);
    if (it == impl_->config.buttons.end()) {
        WarnOnce("Input button", name);
        return false;
    }
    for (Key k : it->second.keys)
        if (edge == Edge::Held ? GetKey(k) : edge == Edge::Down ? GetKeyDown(k) : GetKeyUp(k)) return true;
    for (int n : it->second.joystickButtons)
        if (JoystickButton(0, n, edge)) return true;
    return false;
}

float Input::GetAxis(std::string_view name) const {
    auto it = impl_->config.axes.find(name);
    if (it == impl_->config.axes.end()) {
        WarnOnce("Input axis", name);
        return 0;
    }
    const input::AxisBinding& a = it->second;
    float best = 0;
    for (const Gamepad& p : pads_) {
        // Binding numbers start at 1 and the array at 0. The dead zone is applied per pad, so the
        // slight drift of an idle pad cannot win.
        float v = input::ApplyDeadZone(p.axes[a.axis - 1], a.deadZone);
        if (a.invert) v = -v;
        // Compares magnitudes but keeps the sign: pads at -0.8 and 0.5 give -0.8. On a tie the
        // earlier pad wins.
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

// Looks only at the current frame's events, since BeginFrame clears the list.
bool Input::HadWindowEvent(WindowEvent::Type type) const {
    for (const WindowEvent& e : windowEvents_)
        if (e.type == type) return true;
    return false;
}

}  // namespace eng
