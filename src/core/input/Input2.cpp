/*
 * Turns raw mouse, key, stick and d-pad state into game actions, directions and swipes, and keeps
 * track of which device the player used last. Many of the queries also write: they update
 * gamepadMode, lastActionType, the cursor lock or a push latch, so asking is not free of effects.
 * The menu cursor and GetString read that shared state to decide whether to show a focus and which
 * prompt to use. Swipes build on the action tests, and the once-per-push tests depend on latches
 * that are cleared only when they are called again with the axis near its centre.
 */
#include "core/input/Input2.h"

#include <algorithm>
#include <cmath>

#include "core/input/GamepadSelectionController.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using eng::Key;

namespace {
const eng::Input& In() {
    return eng::Input::Get();
}

enum class Edge { Held, Down, Up };

bool MouseEdge(Edge e) {
    switch (e) {
        case Edge::Held:
            return In().GetMouseButton(0);
        case Edge::Down:
            return In().GetMouseButtonDown(0);
        case Edge::Up:
            return In().GetMouseButtonUp(0);
    }
    return false;
}
bool KeyEdge(Key k, Edge e) {
    switch (e) {
        case Edge::Held:
            return In().GetKey(k);
        case Edge::Down:
            return In().GetKeyDown(k);
        case Edge::Up:
            return In().GetKeyUp(k);
    }
    return false;
}
bool ButtonEdge(const char* name, Edge e) {
    switch (e) {
        case Edge::Held:
            return In().GetButton(name);
        case Edge::Down:
            return In().GetButtonDown(name);
        case Edge::Up:
            return In().GetButtonUp(name);
    }
    return false;
}

// The three action tests share one rule: gamepad, then mouse, then Space; later steps win.
bool ActionFamily(Edge e) {
    // All three devices are tested before returning, with no short cut, so each can record itself.
    // If Fire1 and the mouse go down in one frame, the pad locks the cursor, then the mouse
    // unlocks it and the type ends as click. Space changes the mode and type but leaves the cursor
    // lock as it is.
    bool pad = ButtonEdge("Fire1", e);
    if (pad) {
        Input2::gamepadMode = true;
        Input2::lastActionType = Input2::ActionType::gamepad;
        eng::Cursor::SetLocked(true);
    }
    bool mouse = MouseEdge(e);
    if (mouse) {
        // Stays true until Reset. Once set, the menu cursor no longer lets a mere stick push take
        // over from click mode.
        Input2::pointerUsed = true;
        if (e != Edge::Up) Input2::touchUsed = In().TouchCount() > 0;  // a lifted finger is gone already
        Input2::gamepadMode = false;
        Input2::lastActionType = Input2::ActionType::click;
        eng::Cursor::SetLocked(false);
        // A click owns the pointer, so the menu's focus is dropped, also when the test that
        // noticed the mouse was for holding or releasing.
        GamepadSelectionController::Deselect();
    }
    bool space = KeyEdge(Key::Space, e);
    if (space) {
        Input2::gamepadMode = false;
        Input2::lastActionType = Input2::ActionType::keyboard;
    }
    return pad || mouse || space;
}

// The d-pad axis of the connected controller kind; empty for a kind without one.
const char* DpadAxis(bool horizontalAxis) {
    // The kind has to be known first, because "Axis 7" is horizontal on one kind and vertical on
    // the other.
    std::string kind = Input2::ControllerType();
    if (kind == "PS") return horizontalAxis ? "Axis 7" : "Axis 9";
    if (kind == "XBOX") return horizontalAxis ? "Axis 6" : "Axis 7";
    return nullptr;
}

bool HeldDirection(bool horizontalAxis, float sign, Key arrow, Key letter, const char* stickAxis) {
    // The d-pad counts only in gamepad mode, while keys and stick are read in any mode.
    // Multiplying by sign lets one test serve both ways: for left, an axis at -0.8 times -1 gives
    // 0.8, which passes 0.5. Of the three sources only the keys change lastActionType.
    if (Input2::gamepadMode)
        if (const char* axis = DpadAxis(horizontalAxis))
            if (In().GetAxis(axis) * sign > 0.5f) return true;
    if (In().GetKey(arrow) || In().GetKey(letter)) {
        Input2::lastActionType = Input2::ActionType::keyboard;
        return true;
    }
    return In().GetAxis(stickAxis) * sign > 0.5f;
}

bool StickPush(const char* axis, float sign, bool& latch) {
    float v = In().GetAxis(axis);
    // One push answers true once. With sign 1, readings of 0.8, 0.8, 0.4, 0.8 give true, false,
    // false, true, since 0.4 clears the latch. Both signs of a stick axis share a latch, so the
    // stick must be seen below 0.5 before the opposite push counts.
    if (v * sign > 0.5f && !latch) {
        latch = true;
        return true;
    }
    if (std::fabs(v) < 0.5f) latch = false;
    return false;
}

// The d-pad half of a once-per-push test; `known` tells whether the kind has a d-pad at all.
bool DpadPush(bool horizontalAxis, float sign, bool& latch, const char* xboxLog) {
    // Outside gamepad mode the latch is left untouched, neither set nor cleared.
    if (!Input2::gamepadMode) return false;
    std::string kind = Input2::ControllerType();
    const char* axis = DpadAxis(horizontalAxis);
    if (!axis) return false;
    float v = In().GetAxis(axis);
    if (v * sign > 0.5f && !latch) {
        latch = true;
        if (xboxLog && kind == "XBOX") eng::Log::Info(xboxLog);
        return true;
    }
    if (std::fabs(v) < 0.5f) latch = false;
    return false;
}
enum class SwipeAxis { Horizontal, Vertical };

// The drag from the last press to a release this frame, when it is long enough and mostly along
// `axis`; stamps the swipe time whatever its sign.
bool SwipeDrag(SwipeAxis axis, eng::Vec3& drag) {
    eng::Camera* cam = CameraFinder::main();
    // The start point is stored only if a swipe test runs in the frame of the press, so these
    // tests need calling every frame. Space or Fire1 also counts as a press here.
    if (Input2::actionDown() && cam)
        Input2::lastTouchPosition = ExtensionMethods::GetWorldMousePosition(*cam);
    if (!Input2::actionUp() || !cam) return false;
    drag = ExtensionMethods::GetWorldMousePosition(*cam) - Input2::lastTouchPosition;
    // Lengths are in world units. A drag of (3, -1) is about 3.16 long and, as 3 > 1, counts as
    // horizontal. An exact diagonal fits neither axis.
    if (drag.Length() <= 1) return false;
    float ax = std::fabs(drag.x), ay = std::fabs(drag.y);
    if (axis == SwipeAxis::Horizontal ? !(ax > ay) : !(ax < ay)) return false;
    Input2::timeLastSwiped = eng::Time::realtimeSinceStartup();
    return true;
}

// The pointer in the main camera's viewport; the whole screen stands in when there is no camera.
eng::Vec2 PointerViewport() {
    eng::Vec2 mouse = In().MousePosition();
    if (eng::Camera* cam = CameraFinder::main()) {
        eng::Vec3 v = cam->ScreenToViewportPoint({mouse.x, mouse.y, 0});
        return {v.x, v.y};
    }
    // Without a camera, x = 480 on a screen 1920 wide gives 0.25. The floor of 1 avoids dividing
    // by a zero size.
    return {mouse.x / std::max(1, In().ScreenWidth()), mouse.y / std::max(1, In().ScreenHeight())};
}

bool InBand(float value, float start, float end) {
    // Both ends are included, so a pointer at exactly 0.5 is in the band 0 to 0.5 and also in 0.5
    // to 1.
    return start <= value && value <= end;
}
}  // namespace

bool Input2::swipeRight() {
    eng::Vec3 d;
    return SwipeDrag(SwipeAxis::Horizontal, d) && d.x > 0;
}
bool Input2::swipeLeft() {
    eng::Vec3 d;
    return SwipeDrag(SwipeAxis::Horizontal, d) && d.x < 0;
}
bool Input2::swipeUp() {
    eng::Vec3 d;
    return SwipeDrag(SwipeAxis::Vertical, d) && d.y > 0;
}
bool Input2::swipeDown() {
    eng::Vec3 d;
    return SwipeDrag(SwipeAxis::Vertical, d) && d.y < 0;
}

bool Input2::ScreenSegment(float startX, float endX) {
    // The segment tests read the mouse button directly, so unlike the action tests they change
    // neither the input mode nor the menu selection.
    return In().GetMouseButton(0) && InBand(PointerViewport().x, startX, endX);
}
bool Input2::ScreenSegmentDown(float startX, float endX) {
    return In().GetMouseButtonDown(0) && InBand(PointerViewport().x, startX, endX);
}
bool Input2::ScreenSegmentVertical(float startY, float endY) {
    return In().GetMouseButton(0) && InBand(PointerViewport().y, startY, endY);
}
bool Input2::ScreenSegmentVerticalDown(float startY, float endY) {
    return In().GetMouseButtonDown(0) && InBand(PointerViewport().y, startY, endY);
}
bool Input2::ScreenSegmentVerticalUp(float startY, float endY) {
    return In().GetMouseButtonUp(0) && InBand(PointerViewport().y, startY, endY);
}

bool Input2::actionDown() {
    return ActionFamily(Edge::Down);
}
bool Input2::actionUp() {
    return ActionFamily(Edge::Up);
}
bool Input2::action() {
    return ActionFamily(Edge::Held);
}

bool Input2::altActionDown() {
    if (!In().GetButtonDown("Fire2")) return false;
    // Only the mode changes; lastActionType and the cursor lock keep their values.
    gamepadMode = true;
    return true;
}

bool Input2::altActionUp() {
    if (!In().GetButtonUp("Fire2")) return false;
    gamepadMode = true;
    return true;
}

bool Input2::back() {
    // This is the held form and records no device, unlike backDown.
    return In().GetKey(Key::Backspace) || In().GetButton("Fire3") || In().GetKey(Key::Escape);
}

namespace {
// Back and menu presses also tell which device is in use, so the menus they open show the focus.
bool NoteDevice(bool key, bool pad) {
    // The pad wins if both were pressed in the same frame.
    if (pad) {
        Input2::gamepadMode = true;
        Input2::lastActionType = Input2::ActionType::gamepad;
    } else if (key) {
        Input2::gamepadMode = false;
        Input2::lastActionType = Input2::ActionType::keyboard;
    }
    return key || pad;
}
}  // namespace

bool Input2::backDown() {
    return NoteDevice(In().GetKeyDown(Key::Backspace) || In().GetKeyDown(Key::Escape),
                      In().GetButtonDown("Fire3"));
}

bool Input2::menuDown() {
    bool down = NoteDevice(In().GetKeyDown(Key::P) || In().GetKeyDown(Key::M),
                           In().GetKeyDown("joystick button 9") || In().GetKeyDown("joystick button 7"));
    if (down) eng::Log::Info("pause clicked");
    return down;
}

bool Input2::downUp() {
    return In().GetKeyUp(Key::DownArrow) || In().GetKeyUp(Key::S);
}

bool Input2::submitDown() {
    if (!In().GetKeyDown(Key::Return) && !In().GetKeyDown(Key::KeypadEnter)) return false;
    gamepadMode = false;
    // The menu cursor refuses to select anything while the last input was a click, so this must be
    // set before it handles the Enter press.
    lastActionType = ActionType::keyboard;
    return true;
}

bool Input2::padPushed() {
    // With no joystick listed, the answer is false before any axis is read. The test itself
    // changes no state; the caller decides whether to call UsePad.
    if (In().JoystickNames().empty()) return false;
    for (const char* axis : {"Horizontal", "Vertical"})
        if (std::fabs(In().GetAxis(axis)) > 0.5f) return true;
    for (bool horizontalAxis : {true, false})
        if (const char* axis = DpadAxis(horizontalAxis))
            if (std::fabs(In().GetAxis(axis)) > 0.5f) return true;
    return false;
}

void Input2::UsePad() {
    gamepadMode = true;
    lastActionType = ActionType::gamepad;
    eng::Cursor::SetLocked(true);
}

bool Input2::right() {
    return HeldDirection(true, 1, Key::RightArrow, Key::D, "Horizontal");
}
bool Input2::left() {
    return HeldDirection(true, -1, Key::LeftArrow, Key::A, "Horizontal");
}
bool Input2::up() {
    return HeldDirection(false, 1, Key::UpArrow, Key::W, "Vertical");
}
bool Input2::down() {
    return HeldDirection(false, -1, Key::DownArrow, Key::S, "Vertical");
}

float Input2::horizontal() {
    float v = In().GetAxis("Horizontal");
    // A stick past 0.1 gives its analogue value, so 0.3 returns 0.3. Below that, the d-pad or keys
    // give a full 1 or -1, and right wins when both directions are held.
    if (std::fabs(v) > 0.1f) return v;
    if (right()) return 1;
    if (left()) return -1;
    return 0;
}

float Input2::vertical() {
    float v = In().GetAxis("Vertical");
    if (std::fabs(v) > 0.1f) return v;
    if (up()) return 1;
    if (down()) return -1;
    return 0;
}

bool Input2::rightDown() {
    // A stick or d-pad push is used up by the first call that sees it; a second call in the same
    // frame gets false from the latch. A key press has no latch here.
    if (StickPush("Horizontal", 1, stickMovedX)) return true;
    if (DpadPush(true, 1, stickMovedXR, "xbox controller right down")) return true;
    return In().GetKeyDown(Key::RightArrow) || In().GetKeyDown(Key::D);
}

bool Input2::leftDown() {
    if (DpadPush(true, -1, stickMovedXL, "xbox controller left down")) return true;
    if (StickPush("Horizontal", -1, stickMovedX)) return true;
    return In().GetKeyDown(Key::LeftArrow) || In().GetKeyDown(Key::A);
}

bool Input2::upDown() {
    if (StickPush("Vertical", 1, stickMovedY)) return true;
    if (DpadPush(false, 1, stickMovedYUp, nullptr)) return true;
    return In().GetKeyDown(Key::UpArrow) || In().GetKeyDown(Key::W);
}

bool Input2::downDown() {
    if (StickPush("Vertical", -1, stickMovedY)) return true;
    if (DpadPush(false, -1, stickMovedYDown, nullptr)) return true;
    return In().GetKeyDown(Key::DownArrow) || In().GetKeyDown(Key::S);
}

std::string Input2::ControllerType() {
    return std::string(eng::ControllerKindName(In().FirstControllerKind()));
}

bool Input2::controllerUnplugged() {
    int n = static_cast<int>(In().JoystickNames().size());
    // Each drop is reported once: going from 2 to 1 returns true, and the next call compares 1
    // with 1 and returns false.
    bool unplugged = n < controllerCount;
    if (unplugged) eng::Log::Info("Controller unplugged");
    controllerCount = n;
    return unplugged;
}

// The input mode and stick latches follow the devices, not the game: only a fresh program (or test)
// starts them over.
ENG_STATE_RESET(program, "Input", [] { Input2::Reset(); });

std::string Input2::GetString(const std::string& /*nSwitch*/, const std::string& mobile,
                              const std::string& gamepad, const std::string& keyboard,
                              const std::string& click) {
    // The mobile text is the default and also replaces an empty choice. It is used after a touch,
    // while a mouse click picks the click text. gamepadMode outranks a last action by keyboard.
    const std::string* pick = &mobile;
    if (gamepadMode || lastActionType == ActionType::gamepad)
        pick = &gamepad;
    else if (lastActionType == ActionType::keyboard)
        pick = &keyboard;
    else if (!touchUsed)
        pick = &click;
    return pick->empty() ? mobile : *pick;
}

void Input2::Reset() {
    gamepadMode = false;
    lastTouchPosition = {};
    timeLastSwiped = 0;
    stickMovedX = stickMovedY = stickMovedXL = stickMovedXR = stickMovedYUp = stickMovedYDown = false;
    // Click together with pointerUsed false is the state in which the first stick push may switch
    // the menus to the pad.
    lastActionType = ActionType::click;
    touchUsed = false;
    // Starting from zero, the first controllerUnplugged call cannot report a loss; it only records
    // the count.
    controllerCount = 0;
    pointerUsed = false;
}
