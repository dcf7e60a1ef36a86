/*
 * Drives Input2 with scripted keyboard, mouse and pad events and checks what it reports. Frame()
 * queues events on the world's Input and steps once, so the queries that follow read exactly that
 * frame. Input2, Cursor and GamepadSelectionController are reached through statics, so mode, last
 * action type and cursor lock are read back from them after a query. Some queries also use up what
 * they report, which makes the number and order of the calls part of each test.
 */
#include <gtest/gtest.h>

#include "core/GamepadSelectionController.h"
#include "core/Input2.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {
// Input2 and Cursor state is static and would leak from one test into the next, so SetUp() puts
// both back before it attaches a fresh Input to this test's world.
struct Input2Test : ::testing::Test {
    void SetUp() override {
        Input2::Reset();
        Cursor::SetLocked(false);
        input = Input::AddTo(world.GetEngine());
    }
    // Pushes events and runs one frame so they are this frame's input.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        // The whole list goes in before the single step, so two events in one call count as
        // simultaneous. An empty list gives a frame with no change, in which held keys and sticks
        // stay held.
        for (const auto& e : events) input->Push(e);
        world.Step();
    }
    // Pad id 1 is shared by Dpad() and by the pad events written out in the tests. Connecting uses
    // up a frame of its own.
    void ConnectPad(ControllerKind kind) { Frame({InputEvent::PadConnect(1, "Test Pad", kind)}); }
    void Dpad(PadButton b, bool down) { Frame({InputEvent::PadButtonChange(1, b, down)}); }

    TestWorld world;
    Input* input = nullptr;
};
}  // namespace

// When a pad button and the mouse go down together the mouse wins: gamepad mode ends off, the
// cursor is free and the menu selection is dropped once.
TEST_F(Input2Test, MouseAndPadInTheSameFrameEndInClickMode) {
    ConnectPad(ControllerKind::XBOX);
    // The counter is static, so the test compares it with its value just before the frame and not
    // with an absolute number.
    int before = GamepadSelectionController::deselectCount;
    Frame({InputEvent::PadButtonChange(1, PadButton::A, true), InputEvent::MouseDown(0)});
    EXPECT_TRUE(Input2::actionDown());
    EXPECT_FALSE(Input2::gamepadMode);
    EXPECT_EQ(Input2::lastActionType, Input2::ActionType::click);
    EXPECT_FALSE(Cursor::Locked());
    EXPECT_EQ(GamepadSelectionController::deselectCount, before + 1);
}

// Space leaves gamepad mode just as a mouse click does, but unlike the click it does not free the
// cursor.
TEST_F(Input2Test, SpaceAfterPadKeepsTheCursorLocked) {
    ConnectPad(ControllerKind::XBOX);
    Frame({InputEvent::PadButtonChange(1, PadButton::A, true)});
    EXPECT_TRUE(Input2::actionDown());
    EXPECT_TRUE(Input2::gamepadMode);
    EXPECT_TRUE(Cursor::Locked());
    // A is released in the same frame, which leaves Space as the sole press that actionDown() can
    // report.
    Frame({InputEvent::PadButtonChange(1, PadButton::A, false), InputEvent::KeyDown(Key::Space)});
    EXPECT_TRUE(Input2::actionDown());
    EXPECT_FALSE(Input2::gamepadMode);
    EXPECT_EQ(Input2::lastActionType, Input2::ActionType::keyboard);
    EXPECT_TRUE(Cursor::Locked());
}

TEST_F(Input2Test, HeldKeysSetKeyboardKindAndAnalogueFallsBackToKeys) {
    Frame({InputEvent::KeyDown(Key::D)});
    EXPECT_TRUE(Input2::right());
    EXPECT_EQ(Input2::lastActionType, Input2::ActionType::keyboard);
    EXPECT_FLOAT_EQ(Input2::horizontal(), 1);
    // D goes up as S goes down, so the horizontal part is back at 0 and the vector is (0, -1, 0).
    Frame({InputEvent::KeyUp(Key::D), InputEvent::KeyDown(Key::S)});
    EXPECT_FLOAT_EQ(Input2::vertical(), -1);
    EXPECT_EQ(Input2::vector3(), (Vec3{0, -1, 0}));
}

// Left and right on the stick share a latch: a push sets it, and it has to be seen centred before
// either direction reports again.
TEST_F(Input2Test, StickPushReportsOncePerPushAndSharesOneLatch) {
    ConnectPad(ControllerKind::XBOX);
    Frame({InputEvent::PadAxisChange(1, PadAxis::LeftX, 1.0f)});
    EXPECT_TRUE(Input2::rightDown());
    Frame();
    EXPECT_FALSE(Input2::rightDown()) << "still held";
    // Flipped to full left without passing the centre: the shared latch stays set.
    Frame({InputEvent::PadAxisChange(1, PadAxis::LeftX, -1.0f)});
    EXPECT_FALSE(Input2::leftDown());
    // Passing through 0 clears the latch, so the same full-left value that was ignored two frames
    // earlier now counts as a push.
    Frame({InputEvent::PadAxisChange(1, PadAxis::LeftX, 0.0f)});
    EXPECT_FALSE(Input2::leftDown());
    Frame({InputEvent::PadAxisChange(1, PadAxis::LeftX, -1.0f)});
    EXPECT_TRUE(Input2::leftDown());
}

// Each d-pad direction tested here has its own latch, so going from left to right needs no neutral
// frame, unlike the stick.
TEST_F(Input2Test, DpadNeedsGamepadModeAndHasALatchPerDirection) {
    ConnectPad(ControllerKind::PS);
    EXPECT_EQ(Input2::ControllerType(), "PS");
    Dpad(PadButton::DpadLeft, true);
    EXPECT_FALSE(Input2::leftDown()) << "d-pad counts only in gamepad mode";
    // No action button is pressed in this test, so the mode is switched on by hand. The refused
    // query above did not use up the push, which is why the held button still reports.
    Input2::gamepadMode = true;
    Frame();
    EXPECT_TRUE(Input2::leftDown()) << "the held push is seen once gamepad mode is on";
    Frame();
    EXPECT_FALSE(Input2::leftDown()) << "no new push";
    Dpad(PadButton::DpadLeft, false);
    EXPECT_FALSE(Input2::leftDown());
    Dpad(PadButton::DpadLeft, true);
    EXPECT_TRUE(Input2::leftDown());
    Frame({InputEvent::PadButtonChange(1, PadButton::DpadLeft, false),
           InputEvent::PadButtonChange(1, PadButton::DpadRight, true)});
    EXPECT_TRUE(Input2::rightDown()) << "the right latch is its own";
    EXPECT_TRUE(Input2::right());
}

// Two rounds are needed: a latch left set by the first press would make the second one go
// unreported.
TEST_F(Input2Test, KeysAlwaysReportEveryPress) {
    for (int i = 0; i < 2; ++i) {
        Frame({InputEvent::KeyDown(Key::UpArrow)});
        EXPECT_TRUE(Input2::upDown());
        Frame({InputEvent::KeyUp(Key::UpArrow)});
        EXPECT_FALSE(Input2::upDown());
    }
    Frame({InputEvent::KeyDown(Key::S)});
    EXPECT_TRUE(Input2::downDown());
    Frame({InputEvent::KeyUp(Key::S)});
    EXPECT_TRUE(Input2::downUp());
}

TEST_F(Input2Test, BackMenuAndAltAction) {
    Frame({InputEvent::KeyDown(Key::Escape)});
    EXPECT_TRUE(Input2::backDown());
    EXPECT_TRUE(Input2::back());
    Frame({InputEvent::KeyUp(Key::Escape), InputEvent::KeyDown(Key::M)});
    EXPECT_TRUE(Input2::menuDown());
    EXPECT_TRUE(world.Logged("pause clicked"));
    ConnectPad(ControllerKind::XBOX);
    // The pad's X counts as the alternative action and turns gamepad mode on, yet the last action
    // type reads click.
    Frame({InputEvent::PadButtonChange(1, PadButton::X, true)});
    EXPECT_TRUE(Input2::altActionDown());
    EXPECT_TRUE(Input2::gamepadMode);
    EXPECT_EQ(Input2::lastActionType, Input2::ActionType::click);
}

TEST_F(Input2Test, UnplugIsReportedOncePerRemoval) {
    EXPECT_FALSE(Input2::controllerUnplugged());
    ConnectPad(ControllerKind::XBOX);
    EXPECT_FALSE(Input2::controllerUnplugged());
    Frame({InputEvent::PadDisconnect(1)});
    EXPECT_TRUE(Input2::controllerUnplugged());
    // No frame runs between the two calls, so the first call itself uses up the report. Where two
    // callers ask, just the first one learns of the removal.
    EXPECT_FALSE(Input2::controllerUnplugged());
    EXPECT_EQ(Input2::ControllerType(), "UNKNOWN");
}

TEST_F(Input2Test, PromptTextIsTheTouchWording) {
    EXPECT_EQ(Input2::GetString("A", "Tap", "Press A", "Press Space", "Click"), "Tap");
}
