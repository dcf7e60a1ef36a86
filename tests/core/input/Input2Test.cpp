/*
 * Feeds made-up device events into an engine world and checks what the static Input2 layer reports
 * for them. Events are queued, a step turns them into that frame's input, and the test then polls
 * Input2. Polling is not a plain read: it also records which device was used last, switches
 * gamepad mode and the cursor lock, and sets the latches that stop a held push from repeating, so
 * the order of the calls matters. That state outlives a world, which is why it is reset before
 * each test and between scripted cases. Later parts add a camera and screen for swipes and screen
 * bands.
 */
#include <gtest/gtest.h>

#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "engine/core/StateResets.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"

using namespace eng;

namespace {
struct Input2Test : ::testing::Test {
    // The Input2 and cursor state is static and would carry over from the test before. It is
    // cleared first, and only then is input added to this test's own world.
    void SetUp() override {
        StateResets::ResetAll();
        Cursor::SetLocked(false);
        input = Input::AddTo(world.GetEngine());
    }
    // Pushes events and runs one frame so they are this frame's input.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        // Queues everything before the single step, so events given together belong to the same
        // frame. An empty list just lets a frame pass, which ends the "went down" state of
        // whatever is still held.
        for (const auto& e : events) input->Push(e);
        world.Step();
    }
    // The pad gets id 1, the same id that the button and axis events in these tests use.
    void ConnectPad(ControllerKind kind) { Frame({InputEvent::PadConnect(1, "Test Pad", kind)}); }
    void Dpad(PadButton b, bool down) { Frame({InputEvent::PadButtonChange(1, b, down)}); }

    TestWorld world;
    Input* input = nullptr;
};
}  // namespace

TEST_F(Input2Test, MouseAndPadInTheSameFrameEndInClickMode) {
    ConnectPad(ControllerKind::XBOX);
    // The counter is static, so the test compares against its value from before. It must rise by
    // exactly one for the click.
    int before = GamepadSelectionController::deselectCount;
    Frame({InputEvent::PadButtonChange(1, PadButton::A, true), InputEvent::MouseDown(0)});
    // This poll is what updates the mode, the device kind and the cursor lock, so it has to come
    // before the checks below. With both devices pressed it reports one action, and the mouse has
    // the last word on the state.
    EXPECT_TRUE(Input2::actionDown());
    EXPECT_FALSE(Input2::gamepadMode);
    EXPECT_EQ(Input2::lastActionType, Input2::ActionType::click);
    EXPECT_FALSE(Cursor::Locked());
    EXPECT_EQ(GamepadSelectionController::deselectCount, before + 1);
}

TEST_F(Input2Test, SpaceAfterPadKeepsTheCursorLocked) {
    ConnectPad(ControllerKind::XBOX);
    Frame({InputEvent::PadButtonChange(1, PadButton::A, true)});
    EXPECT_TRUE(Input2::actionDown());
    EXPECT_TRUE(Input2::gamepadMode);
    EXPECT_TRUE(Cursor::Locked());
    // The pad button is let go in the same frame, so the action can only come from Space. The key
    // ends gamepad mode but leaves the cursor locked; in the test above a click leaves it
    // unlocked.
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
    // D goes up as S goes down, so the horizontal part must fall back to 0 at once and the vector
    // holds only the downward -1.
    Frame({InputEvent::KeyUp(Key::D), InputEvent::KeyDown(Key::S)});
    EXPECT_FLOAT_EQ(Input2::vertical(), -1);
    EXPECT_EQ(Input2::vector3(), (Vec3{0, -1, 0}));
}

TEST_F(Input2Test, StickPushReportsOncePerPushAndSharesOneLatch) {
    ConnectPad(ControllerKind::XBOX);
    Frame({InputEvent::PadAxisChange(1, PadAxis::LeftX, 1.0f)});
    EXPECT_TRUE(Input2::rightDown());
    Frame();
    EXPECT_FALSE(Input2::rightDown()) << "still held";
    // Flipped to full left without passing the centre: the shared latch stays set.
    Frame({InputEvent::PadAxisChange(1, PadAxis::LeftX, -1.0f)});
    EXPECT_FALSE(Input2::leftDown());
    // The centred stick is what frees the latch. Without this rest the next push to the left would
    // go unreported, like the flip before it.
    Frame({InputEvent::PadAxisChange(1, PadAxis::LeftX, 0.0f)});
    EXPECT_FALSE(Input2::leftDown());
    Frame({InputEvent::PadAxisChange(1, PadAxis::LeftX, -1.0f)});
    EXPECT_TRUE(Input2::leftDown());
}

TEST_F(Input2Test, DpadNeedsGamepadModeAndHasALatchPerDirection) {
    ConnectPad(ControllerKind::PS);
    EXPECT_EQ(Input2::ControllerType(), "PS");
    Dpad(PadButton::DpadLeft, true);
    EXPECT_FALSE(Input2::leftDown()) << "d-pad counts only in gamepad mode";
    // Set by hand because no action was polled that would switch it on. The d-pad has been held
    // since before, and that push must not be lost, so the next frame still reports it.
    Input2::gamepadMode = true;
    Frame();
    EXPECT_TRUE(Input2::leftDown()) << "the held push is seen once gamepad mode is on";
    Frame();
    EXPECT_FALSE(Input2::leftDown()) << "no new push";
    Dpad(PadButton::DpadLeft, false);
    EXPECT_FALSE(Input2::leftDown());
    Dpad(PadButton::DpadLeft, true);
    EXPECT_TRUE(Input2::leftDown());
    // The d-pad changes sides within one frame and the new side is reported at once. The stick,
    // with its one latch for both sides, stays silent in the same situation.
    Frame({InputEvent::PadButtonChange(1, PadButton::DpadLeft, false),
           InputEvent::PadButtonChange(1, PadButton::DpadRight, true)});
    EXPECT_TRUE(Input2::rightDown()) << "the right latch is its own";
    EXPECT_TRUE(Input2::right());
}

// Keys need no resting frame in between: the second round presses again in the frame right after
// the release and must report again.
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
    // The same key answers both the "went down" and the "is held" question in its first frame.
    EXPECT_TRUE(Input2::back());
    Frame({InputEvent::KeyUp(Key::Escape), InputEvent::KeyDown(Key::M)});
    EXPECT_TRUE(Input2::menuDown());
    EXPECT_TRUE(world.Logged("pause clicked"));
    // Back and menu keys make the keyboard the device in use, so the menus they open show focus.
    EXPECT_EQ(Input2::lastActionType, Input2::ActionType::keyboard);
    ConnectPad(ControllerKind::XBOX);
    Frame({InputEvent::PadButtonChange(1, PadButton::X, true)});
    EXPECT_TRUE(Input2::altActionDown());
    // Gamepad mode and the last device can differ: X switches the mode on while the last device is
    // still the keyboard. Code that needs to know the device should not take one for the other.
    EXPECT_TRUE(Input2::gamepadMode);
    EXPECT_EQ(Input2::lastActionType, Input2::ActionType::keyboard);  // the alternative action leaves it
    Frame({InputEvent::PadButtonChange(1, PadButton::X, false),
           InputEvent::PadButtonChange(1, PadButton::B, true)});
    EXPECT_TRUE(Input2::backDown());
    EXPECT_EQ(Input2::lastActionType, Input2::ActionType::gamepad);
}

TEST_F(Input2Test, UnplugIsReportedOncePerRemoval) {
    EXPECT_FALSE(Input2::controllerUnplugged());
    ConnectPad(ControllerKind::XBOX);
    EXPECT_FALSE(Input2::controllerUnplugged());
    Frame({InputEvent::PadDisconnect(1)});
    EXPECT_TRUE(Input2::controllerUnplugged());
    // The first call uses the report up. A second call in the same frame already returns false, so
    // two callers in one frame cannot both see the unplugging.
    EXPECT_FALSE(Input2::controllerUnplugged());
    EXPECT_EQ(Input2::ControllerType(), "UNKNOWN");
}

TEST_F(Input2Test, PromptTextFollowsTheInputUsedLast) {
    const auto prompt = [] { return Input2::GetString("A", "Tap", "Press A", "Press Space", "Click"); };
    EXPECT_EQ(prompt(), "Click");  // a fresh run on a computer
    Input2::lastActionType = Input2::ActionType::keyboard;
    EXPECT_EQ(prompt(), "Press Space");
    // The pad wording is checked with the mode and the last device both set, the state a press of
    // A leaves behind.
    Input2::gamepadMode = true;
    Input2::lastActionType = Input2::ActionType::gamepad;
    EXPECT_EQ(prompt(), "Press A");
    Input2::gamepadMode = false;
    Input2::lastActionType = Input2::ActionType::click;
    Input2::touchUsed = true;
    EXPECT_EQ(prompt(), "Tap");
    Input2::touchUsed = false;
    EXPECT_EQ(Input2::GetString("A", "Tap", "Press A", "", ""), "Tap");  // no mouse wording: the touch one
}

namespace {
// One scripted input per device kind, polled the way a scene polls: every frame the action test
// runs (so the kind of input follows the player), and the last frame is checked.
struct ScriptCase {
    const char* device;
    const char* script;
    // Each script line starts with the frame it belongs to, counted from 0, so this is the last
    // line's number plus one. A script ending with "2 pad ..." needs 3.
    int frames;
    // Both results belong to the last frame only. The pad scripts press A in frame 1, which turns
    // gamepad mode on for the d-pad in frame 2; by then A is merely held, so this is false.
    bool actionDown;
    bool rightDown;
    bool gamepadMode;
    Input2::ActionType kind;
    // True for the cases that end on a pad. In "pad then mouse" the click takes the lock away
    // again although the pad is still connected.
    bool cursorLocked;
    const char* controller;
};

const ScriptCase kScriptCases[] = {
    {"mouse", "0 mouse move 100 100\n1 mouse down 0\n", 2, true, false, false, Input2::ActionType::click,
     false, "UNKNOWN"},
    {"touch", "1 touch down 1 300 200\n", 2, true, false, false, Input2::ActionType::click, false, "UNKNOWN"},
    {"keyboard space", "1 key down Space\n", 2, true, false, false, Input2::ActionType::keyboard, false,
     "UNKNOWN"},
    {"keyboard arrow", "1 key down RightArrow\n", 2, false, true, false, Input2::ActionType::keyboard, false,
     "UNKNOWN"},
    {"xbox pad", "0 pad connect 0 XBOX \"Pad\"\n1 pad button 0 a down\n2 pad button 0 dpright down\n", 3,
     false, true, true, Input2::ActionType::gamepad, true, "XBOX"},
    {"ps pad", "0 pad connect 0 PS \"Pad\"\n1 pad button 0 a down\n2 pad button 0 dpright down\n", 3, false,
     true, true, Input2::ActionType::gamepad, true, "PS"},
    // A pad of neither kind has no d-pad for the layer; its stick still works.
    {"other pad d-pad",
     "0 pad connect 0 UNKNOWN \"Pad\"\n1 pad button 0 a down\n2 pad button 0 dpright down\n", 3, false, false,
     true, Input2::ActionType::gamepad, true, "UNKNOWN"},
    {"other pad stick", "0 pad connect 0 UNKNOWN \"Pad\"\n1 pad button 0 a down\n2 pad axis 0 leftx 0.9\n", 3,
     false, true, true, Input2::ActionType::gamepad, true, "UNKNOWN"},
    {"pad then mouse", "0 pad connect 0 XBOX \"Pad\"\n1 pad button 0 a down\n2 mouse down 0\n", 3, true,
     false, false, Input2::ActionType::click, false, "XBOX"},
};
}  // namespace

TEST_F(Input2Test, ScriptedInputForEachDeviceKind) {
    for (const ScriptCase& c : kScriptCases) {
        TestWorld caseWorld;
        // A new world does not clear the static state, so without this the mode, latches and last
        // device of the case before would leak into this one.
        Input2::Reset();
        Cursor::SetLocked(false);
        Input* caseInput = Input::AddTo(caseWorld.GetEngine());
        // A script that cannot be read ends the test, as the checks would otherwise describe a run
        // without input.
        ASSERT_TRUE(caseInput->PlayScriptText(c.script)) << c.device;
        bool actionDown = false, rightDown = false;
        for (int f = 0; f < c.frames; ++f) {
            caseWorld.Step();
            // The action has to be polled before the direction: it switches gamepad mode on, and
            // the d-pad counts only in that mode. Each frame overwrites the results, so the last
            // one remains.
            actionDown = Input2::actionDown();
            rightDown = Input2::rightDown();
            Input2::horizontal();
        }
        EXPECT_EQ(actionDown, c.actionDown) << c.device;
        EXPECT_EQ(rightDown, c.rightDown) << c.device;
        EXPECT_EQ(Input2::gamepadMode, c.gamepadMode) << c.device;
        EXPECT_EQ(Input2::lastActionType, c.kind) << c.device;
        EXPECT_EQ(Cursor::Locked(), c.cursorLocked) << c.device;
        EXPECT_EQ(Input2::ControllerType(), c.controller) << c.device;
    }
}

namespace {
// A main camera 8 world units tall over a 1024 x 512 screen: 64 pixels to the unit, so pixel
// drags turn into world drags without rounding.
struct PointerTest : Input2Test {
    // The base comes first because it creates the input used here. Rendering and input get the
    // same screen size, so that a pixel means the same to both. An orthographic size of 4 is half
    // the height: 512 pixels over 8 units give 64.
    void SetUp() override {
        Input2Test::SetUp();
        AddRenderSystem(world.GetEngine())->SetScreenSize(1024, 512);
        input->SetScreenSize(1024, 512);
        CreateScreen(world.GetEngine(), Color::Black()).mainCamera->orthographicSize = 4;
    }
    // Presses at `from` and releases at `to` (pixels), polling `swipe` on both frames.
    bool Drag(Vec2 from, Vec2 to, bool (*swipe)()) {
        Frame({InputEvent::MouseMove(from), InputEvent::MouseDown(0)});
        // The result is ignored, but the call is needed: a swipe is measured from where the press
        // was seen, so the press frame has to be polled as well.
        swipe();
        Frame({InputEvent::MouseMove(to), InputEvent::MouseUp(0)});
        return swipe();
    }
};
}  // namespace

// A swipe must cover more than one world unit and go further along its own axis than along the
// other. With 64 pixels to the unit, 65 pixels (1.016 units) pass and 64 do not. A drag of 80 by
// 80 is long enough, but neither axis leads, so it is no swipe at all.
TEST_F(PointerTest, Swipes) {
    const Vec2 c{512, 256};
    const struct {
        Vec2 to;
        bool (*swipe)();
        bool expected;
        // Whether the drag sets timeLastSwiped. This is separate from the result: a poll for one
        // direction also notes a swipe in another, so the time says that some swipe happened, not
        // that the polled one did.
        bool stamps;
    } cases[] = {
        {{c.x + 80, c.y}, Input2::swipeRight, true, true},
        {{c.x - 80, c.y + 10}, Input2::swipeLeft, true, true},
        {{c.x + 5, c.y + 90}, Input2::swipeUp, true, true},
        {{c.x, c.y - 90}, Input2::swipeDown, true, true},
        {{c.x - 80, c.y}, Input2::swipeRight, false, true},   // a left swipe polled as right still stamps
        {{c.x + 64, c.y}, Input2::swipeRight, false, false},  // exactly one world unit
        {{c.x + 65, c.y}, Input2::swipeRight, true, true},
        {{c.x + 80, c.y + 80}, Input2::swipeRight, false, false},  // exactly diagonal: neither
        {{c.x + 80, c.y + 80}, Input2::swipeUp, false, false},
    };
    for (const auto& s : cases) {
        // A value below any real time, so that a stamp left by the case before cannot count for
        // this one.
        Input2::timeLastSwiped = -1;
        EXPECT_EQ(Drag(c, s.to, s.swipe), s.expected) << s.to.x << "," << s.to.y;
        EXPECT_EQ(Input2::timeLastSwiped >= 0, s.stamps) << s.to.x << "," << s.to.y;
    }
}

TEST_F(PointerTest, ScreenBands) {
    // Bands are fractions of the screen: x is 512 / 1024 = 0.5 and y is 60 / 512, about 0.117. The
    // 0.4 to 0.6 band therefore holds the pointer and the one from 0.6 does not, while vertically
    // it lies in the lowest fifth.
    Frame({InputEvent::MouseMove({512, 60}), InputEvent::MouseDown(0)});
    EXPECT_TRUE(Input2::screenLeft());
    EXPECT_TRUE(Input2::screenRight()) << "the middle counts for both halves";
    EXPECT_TRUE(Input2::ScreenSegmentDown(0.4f, 0.6f));
    EXPECT_FALSE(Input2::ScreenSegmentDown(0.6f, 1));
    EXPECT_TRUE(Input2::ScreenSegmentVerticalDown(0, 0.2f));
    EXPECT_FALSE(Input2::ScreenSegmentVertical(0.5f, 1));
    // Nothing new happens, so the button is still held but no longer newly down. The two kinds of
    // test must part here, even for a band as wide as the screen.
    Frame();
    EXPECT_FALSE(Input2::ScreenSegmentDown(0, 1)) << "went down last frame";
    EXPECT_TRUE(Input2::ScreenSegment(0, 1));
    Frame({InputEvent::MouseUp(0)});
    // The release is tested against the band in its own frame, and 0.117 lies between 0.1 and 0.2.
    // The held test is already false in that frame.
    EXPECT_TRUE(Input2::ScreenSegmentVerticalUp(0.1f, 0.2f));
    EXPECT_FALSE(Input2::screenLeft());
}

// The pads are looked at in the order they were connected, and those of another kind are passed
// over. So Other followed by PS gives "PS", while XBOX followed by PS gives "XBOX". With no pad of
// a known kind the answer is the same as with no pad at all.
TEST_F(Input2Test, FirstPadOfAKnownKindDecides) {
    const struct {
        std::vector<ControllerKind> pads;
        const char* kind;
    } cases[] = {
        {{}, "UNKNOWN"},
        {{ControllerKind::Other, ControllerKind::PS}, "PS"},
        {{ControllerKind::XBOX, ControllerKind::PS}, "XBOX"},
        {{ControllerKind::Other, ControllerKind::Other}, "UNKNOWN"},
    };
    for (const auto& c : cases) {
        TestWorld caseWorld;
        Input* caseInput = Input::AddTo(caseWorld.GetEngine());
        int id = 1;
        // Each pad gets its own id, counting up in list order. They all connect in the same frame,
        // so only that order can tell them apart.
        for (ControllerKind kind : c.pads) caseInput->Push(InputEvent::PadConnect(id++, "Pad", kind));
        caseWorld.Step();
        EXPECT_EQ(Input2::ControllerType(), c.kind) << c.pads.size() << " pads";
    }
}
