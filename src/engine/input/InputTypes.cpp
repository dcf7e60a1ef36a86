/*
 * Converts pad controls and controller kinds to and from their names, and builds InputEvent
 * values. The name tables are indexed by the enum's numeric value, so lookup by control is an
 * array access and lookup by name a linear search that casts the index back. The InputEvent
 * factories start from Make and fill in just the fields their type uses; the rest keep their
 * defaults.
 */
#include <array>

#include "engine/input/InputTypes.h"

namespace eng {
namespace {
// clang-format off
constexpr std::array<std::string_view, kPadButtons> kPadButtonNames = {
    "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright", "misc1", "paddle1", "paddle2", "paddle3", "paddle4", "touchpad"};
// The order must follow PadAxis, since the position in the table is the enum value: "lefty" at
// index 1 is PadAxis::LeftY. A new axis needs its name at the same place.
constexpr std::array<std::string_view, kPadAxes> kPadAxisNames = {
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
// clang-format on
}  // namespace

std::string_view ControllerKindName(ControllerKind kind) {
    switch (kind) {
        case ControllerKind::PS:
            return "PS";
        case ControllerKind::XBOX:
            return "XBOX";
        default:
            return "UNKNOWN";
    }
}

// Only the length counts, not the text, so any 19-character name gives PS. Every other length,
// zero included, gives Other.
ControllerKind ControllerKindFromNameLength(std::string_view name) {
    if (name.size() == 19) return ControllerKind::PS;
    if (name.size() == 33) return ControllerKind::XBOX;
    return ControllerKind::Other;
}

// Other entries are passed over rather than ending the search: {Other, XBOX, PS} gives XBOX. An
// empty list gives Other.
ControllerKind FirstMatchingKind(const std::vector<ControllerKind>& kinds) {
    for (ControllerKind k : kinds)
        if (k != ControllerKind::Other) return k;
    return ControllerKind::Other;
}

// A value outside the table, such as PadButton::Count, gives an empty name instead of reading past
// the end.
std::string_view PadButtonName(PadButton button) {
    auto i = static_cast<size_t>(button);
    return i < kPadButtonNames.size() ? kPadButtonNames[i] : "";
}

std::string_view PadAxisName(PadAxis axis) {
    auto i = static_cast<size_t>(axis);
    return i < kPadAxisNames.size() ? kPadAxisNames[i] : "";
}

// The match is exact, case included. `out` is written only on success, so the caller must check
// the result before using it.
bool PadButtonFromName(std::string_view name, PadButton& out) {
    for (size_t i = 0; i < kPadButtonNames.size(); ++i)
        if (kPadButtonNames[i] == name) {
            out = static_cast<PadButton>(i);
            return true;
        }
    return false;
}

bool PadAxisFromName(std::string_view name, PadAxis& out) {
    for (size_t i = 0; i < kPadAxisNames.size(); ++i)
        if (kPadAxisNames[i] == name) {
            out = static_cast<PadAxis>(i);
            return true;
        }
    return false;
}

namespace {
// Sets the type and leaves the other fields at the defaults declared in InputEvent, so events
// never carry uninitialised data.
InputEvent Make(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    return e;
}
}  // namespace

InputEvent InputEvent::KeyDown(Key key) {
    InputEvent e = Make(Type::KeyDown);
    e.key = key;
    return e;
}
InputEvent InputEvent::KeyUp(Key key) {
    InputEvent e = Make(Type::KeyUp);
    e.key = key;
    return e;
}
InputEvent InputEvent::Typed(std::string text) {
    InputEvent e = Make(Type::Text);
    e.text = std::move(text);
    return e;
}
InputEvent InputEvent::MouseMove(Vec2 position) {
    InputEvent e = Make(Type::MouseMove);
    e.position = position;
    return e;
}
InputEvent InputEvent::MouseDown(int button) {
    InputEvent e = Make(Type::MouseDown);
    e.id = button;
    return e;
}
InputEvent InputEvent::MouseUp(int button) {
    InputEvent e = Make(Type::MouseUp);
    e.id = button;
    return e;
}
// The scroll amount travels in `position`, so a reader must check the type before treating that
// field as a place on the screen.
InputEvent InputEvent::Wheel(Vec2 delta) {
    InputEvent e = Make(Type::Wheel);
    e.position = delta;
    return e;
}
InputEvent InputEvent::FingerDown(int64_t finger, Vec2 position) {
    InputEvent e = Make(Type::FingerDown);
    e.id = finger;
    e.position = position;
    return e;
}
// Carries the same fields as a finger press, so it is built as one and only the type is replaced.
InputEvent InputEvent::FingerMove(int64_t finger, Vec2 position) {
    InputEvent e = FingerDown(finger, position);
    e.type = Type::FingerMove;
    return e;
}
InputEvent InputEvent::FingerUp(int64_t finger, Vec2 position) {
    InputEvent e = FingerDown(finger, position);
    e.type = Type::FingerUp;
    return e;
}
InputEvent InputEvent::PadConnect(int pad, std::string name, ControllerKind kind) {
    InputEvent e = Make(Type::PadConnect);
    e.id = pad;
    e.text = std::move(name);
    e.kind = kind;
    return e;
}
InputEvent InputEvent::PadDisconnect(int pad) {
    InputEvent e = Make(Type::PadDisconnect);
    e.id = pad;
    return e;
}
// `control` holds a bare enum index, so the event type decides whether it means a PadButton or a
// PadAxis: 0 is A here and LeftX in an axis event. The state becomes 1 or 0 in the float `value`.
InputEvent InputEvent::PadButtonChange(int pad, PadButton button, bool down) {
    InputEvent e = Make(Type::PadButtonChange);
    e.id = pad;
    e.control = static_cast<int>(button);
    e.value = down ? 1.0f : 0.0f;
    return e;
}
InputEvent InputEvent::PadAxisChange(int pad, PadAxis axis, float value) {
    InputEvent e = Make(Type::PadAxisChange);
    e.id = pad;
    e.control = static_cast<int>(axis);
    e.value = value;
    return e;
}
InputEvent InputEvent::Focus(bool gained) {
    return Make(gained ? Type::FocusGained : Type::FocusLost);
}
InputEvent InputEvent::Close() {
    return Make(Type::Close);
}
// The size also travels in `position`, as floats, which hold whole numbers exactly up to 16777216.
InputEvent InputEvent::Resize(int width, int height) {
    InputEvent e = Make(Type::Resize);
    e.position = {static_cast<float>(width), static_cast<float>(height)};
    return e;
}

}  // namespace eng
