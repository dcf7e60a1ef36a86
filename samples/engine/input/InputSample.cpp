/*
 * Turns each frame of input into a log line for every change it follows and a text summary of what
 * is held right now. An update first compares, then describes. Key, mouse, touch and named button
 * changes come ready-made from the input object, while pad names and axis directions are checked
 * against values kept from the previous update, which are then overwritten.
 */
#include "samples/engine/input/InputSample.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
// Makes backspace and newline visible so typed text stays on one log line: an a, a backspace and a
// newline come out as the five characters a\b\n. Other characters pass through unchanged.
std::string Shown(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\b')
            out += "\\b";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Exactly 0.5 or -0.5 still counts as centred: 0.51 gives 1, 0.5 gives 0 and -0.7 gives -1. Small
// drift around rest therefore logs nothing.
int Sign(float v) {
    return v > 0.5f ? 1 : v < -0.5f ? -1 : 0;
}

const char* WindowEventName(WindowEvent::Type t) {
    switch (t) {
        case WindowEvent::Type::FocusGained:
            return "focus gained";
        case WindowEvent::Type::FocusLost:
            return "focus lost";
        case WindowEvent::Type::CloseRequested:
            return "close requested";
        case WindowEvent::Type::Resized:
            return "resized";
    }
    // Reached only by a value outside the four cases above.
    return "";
}

}  // namespace

ENG_REGISTER(InputSampleView, void, [](TypeBuilder<InputSampleView>& t) {
    t.Field("buttons", &InputSampleView::buttons).Field("axes", &InputSampleView::axes);
})

void InputSampleView::Note(const std::string& line) {
    // Every logged change passes through here, which keeps the counter equal to the number of
    // lines written.
    Log::Info("Input: " + line);
    ++changes_;
}

void InputSampleView::Update() {
    const Input& input = Input::Get();
    Compare(input);
    stateText_ = Describe(input);
}

void InputSampleView::Compare(const Input& input) {
    for (int k = 1; k < kKeyCount; ++k) {
        Key key = static_cast<Key>(k);
        if (input.GetKeyDown(key)) Note(LogText("key ", KeyName(key), " down"));
        if (input.GetKeyUp(key)) Note(LogText("key ", KeyName(key), " up"));
    }
    if (!input.InputString().empty()) Note("typed \"" + Shown(input.InputString()) + "\"");
    for (int b = 0; b < kMouseButtons; ++b) {
        if (input.GetMouseButtonDown(b))
            Note(LogText("mouse ", b, " down at ", input.MousePosition().x, ", ", input.MousePosition().y));
        if (input.GetMouseButtonUp(b)) Note(LogText("mouse ", b, " up"));
    }
    Vec2 wheel = input.MouseScrollDelta();
    if (wheel.x != 0 || wheel.y != 0) Note("wheel " + Num(wheel.x) + ", " + Num(wheel.y));
    for (const Touch& t : input.Touches()) {
        if (t.phase == TouchPhase::Began)
            Note(LogText("finger ", t.fingerId, " down at ", t.position.x, ", ", t.position.y));
        if (t.phase == TouchPhase::Ended) Note(LogText("finger ", t.fingerId, " up"));
    }
    std::vector<std::string> names = input.JoystickNames();
    // The kept list is replaced only after both searches, since each needs the old and the new
    // names. Going from {A, B} to {B, C} logs C as connected and A as disconnected. A mere change
    // of order logs neither, just the controller kind.
    if (names != padNames_) {
        for (const auto& n : names)
            if (std::find(padNames_.begin(), padNames_.end(), n) == padNames_.end())
                Note("pad connected: " + n);
        for (const auto& n : padNames_)
            if (std::find(names.begin(), names.end(), n) == names.end()) Note("pad disconnected: " + n);
        padNames_ = names;
        if (!names.empty())
            Note(LogText("controller kind ", ControllerKindName(input.FirstControllerKind())));
    }
    for (const auto& b : buttons) {
        if (input.GetButtonDown(b)) Note(b + " down");
        if (input.GetButtonUp(b)) Note(b + " up");
    }
    for (int n = 0; n < kJoystickButtons; ++n) {
        std::string key = "joystick button " + std::to_string(n);
        if (input.GetKeyDown(key)) Note(key + " down");
    }
    // The axis list is a public field, so its length may differ from the last update. Added
    // entries start at 0, so an axis already pushed when first seen is logged as pushed.
    axisSigns_.resize(axes.size(), 0);
    for (size_t i = 0; i < axes.size(); ++i) {
        int s = Sign(input.GetAxis(axes[i]));
        // Only a change of direction is logged: a swing from 1 to -1 in one update goes straight
        // to "pushed -" with no "released" between.
        if (s != axisSigns_[i]) Note(axes[i] + " " + (s > 0 ? "pushed +" : s < 0 ? "pushed -" : "released"));
        axisSigns_[i] = s;
    }
    for (const WindowEvent& e : input.WindowEvents())
        Note(std::string("window ") + WindowEventName(e.type) +
             (e.type == WindowEvent::Type::Resized ? LogText(" to ", e.width, " x ", e.height) : ""));
}

// Works from the live input and the two name lists, not from the values kept for comparison, so
// the text does not depend on what Compare has logged.
std::string InputSampleView::Describe(const Input& input) const {
    std::string keys;
    for (int k = 1; k < kKeyCount; ++k)
        if (input.GetKey(static_cast<Key>(k)))
            keys += std::string(keys.empty() ? "" : " ") + std::string(KeyName(static_cast<Key>(k)));
    std::string out = "Keys: " + (keys.empty() ? std::string("-") : keys) + "\n";
    Vec2 m = input.MousePosition();
    out += "Mouse: " + Num(m.x) + ", " + Num(m.y) + " buttons";
    for (int b = 0; b < kMouseButtons; ++b)
        if (input.GetMouseButton(b)) out += " " + std::to_string(b);
    out += "\nTouches: " + std::to_string(input.TouchCount());
    for (const Touch& t : input.Touches())
        out += LogText(" #", t.fingerId, " (", Num(t.position.x), ", ", Num(t.position.y), ")");
    out += "\nPads:";
    if (input.Gamepads().empty()) out += " none";
    for (const Gamepad& p : input.Gamepads()) {
        out +=
            LogText(" \"", p.name, "\" ", ControllerKindName(p.kind), p.standard ? "" : " raw", " buttons");
        for (int b = 0; b < kJoystickButtons; ++b)
            if (p.buttons[b]) out += " " + std::to_string(b);
    }
    out += "\nNamed:";
    for (const auto& b : buttons)
        if (input.GetButton(b)) out += " " + b;
    for (const auto& a : axes) out += " " + a + "=" + Num(input.GetAxis(a));
    out += LogText("\nWindow: ", input.ScreenWidth(), " x ", input.ScreenHeight(),
                   input.HasFocus() ? ", focused" : ", not focused");
    return out;
}

}  // namespace eng
