// Frame state built from pushed events: edges, held state, typed text, touch as mouse, window events.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

// Members are built in declaration order, so the world and its engine exist before the input
// system is added to them. The fixture keeps a plain pointer and never deletes it. Tests push
// events, call Step to turn them into frame state, then read that state.
class InputState : public ::testing::Test {
  protected:
    TestWorld world;
    Input* input = Input::AddTo(world.GetEngine());
};

// The down edge shows on the frame after the push and is gone one Step later, while the held state
// stays true until the release is processed. The release frame reports the up edge with held
// already false.
TEST_F(InputState, KeyEdgesLastOneFrameAndHeldLastsUntilRelease) {
    input->Push(InputEvent::KeyDown(Key::Space));
    world.Step();
    EXPECT_TRUE(input->GetKeyDown(Key::Space));
    EXPECT_TRUE(input->GetKey(Key::Space));
    EXPECT_TRUE(input->GetKey("space"));
    world.Step();
    EXPECT_FALSE(input->GetKeyDown(Key::Space));
    EXPECT_TRUE(input->GetKey(Key::Space));
    input->Push(InputEvent::KeyDown(Key::Space));  // a second down while held is no new press
    world.Step();
    EXPECT_FALSE(input->GetKeyDown(Key::Space));
    input->Push(InputEvent::KeyUp(Key::Space));
    world.Step();
    EXPECT_TRUE(input->GetKeyUp(Key::Space));
    EXPECT_FALSE(input->GetKey(Key::Space));
    world.Step();
    EXPECT_FALSE(input->GetKeyUp(Key::Space));
}

// A press and release between two Steps leave the key up at the end of the frame, yet both edges
// must show. Code that looked only at the held state would miss such a quick tap.
TEST_F(InputState, PressAndReleaseInOneFrameReportBothEdges) {
    input->Push(InputEvent::KeyDown(Key::P));
    input->Push(InputEvent::KeyUp(Key::P));
    input->Push(InputEvent::MouseDown(0));
    input->Push(InputEvent::MouseUp(0));
    world.Step();
    EXPECT_TRUE(input->GetKeyDown(Key::P));
    EXPECT_TRUE(input->GetKeyUp(Key::P));
    EXPECT_FALSE(input->GetKey(Key::P));
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    EXPECT_TRUE(input->GetMouseButtonUp(0));
    EXPECT_FALSE(input->GetMouseButton(0));
}

TEST_F(InputState, TypedTextKeepsBackspaceAndLastsOneFrame) {
    input->Push(InputEvent::Typed("ab"));
    // A backspace is passed on as a character and does not erase what came before it, so the
    // reader of the string has to apply it. Here "ab", "\b" and "c" join into four characters in
    // push order.
    input->Push(InputEvent::Typed("\b"));
    input->Push(InputEvent::Typed("c"));
    world.Step();
    EXPECT_EQ(input->InputString(), "ab\bc");
    world.Step();
    EXPECT_EQ(input->InputString(), "");
}

TEST_F(InputState, MousePositionButtonsAndWheel) {
    input->Push(InputEvent::MouseMove({10, 20}));
    input->Push(InputEvent::MouseDown(1));
    // Wheel events within one frame add up, 1 + 2 = 3, and the sum falls back to zero on the next
    // frame, unlike the button, which stays held.
    input->Push(InputEvent::Wheel({0, 1}));
    input->Push(InputEvent::Wheel({0, 2}));
    world.Step();
    EXPECT_EQ(input->MousePosition(), Vec2(10, 20));
    EXPECT_TRUE(input->GetMouseButtonDown(1));
    EXPECT_TRUE(input->GetKey("mouse 1"));
    EXPECT_FALSE(input->GetMouseButton(0));
    EXPECT_EQ(input->MouseScrollDelta(), Vec2(0, 3));
    // Button 7 was never pressed and is outside the 0..4 that input scripts accept; asking for it
    // simply reads as up.
    EXPECT_FALSE(input->GetMouseButton(7));
    world.Step();
    EXPECT_EQ(input->MouseScrollDelta(), Vec2(0, 0));
    EXPECT_TRUE(input->GetMouseButton(1));
}

// Follows one pointer through overlapping touches. The finger that lands while no other is down
// acts as the mouse and as button 0 until it lifts; later fingers show up only in the touch list.
TEST_F(InputState, FirstFingerIsMouseButtonZeroAndOthersAreNot) {
    input->Push(InputEvent::FingerDown(7, {100, 200}));
    world.Step();
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    EXPECT_EQ(input->MousePosition(), Vec2(100, 200));
    ASSERT_EQ(input->TouchCount(), 1);
    EXPECT_EQ(input->Touches()[0].phase, TouchPhase::Began);

    // Finger 8 is pushed before finger 7 moves, but the list keeps the order in which fingers
    // landed, so 7 remains at index 0. Its delta is the new position minus the old one: (110, 190)
    // - (100, 200) = (10, -10).
    input->Push(InputEvent::FingerDown(8, {500, 500}));
    input->Push(InputEvent::FingerMove(7, {110, 190}));
    world.Step();
    ASSERT_EQ(input->TouchCount(), 2);
    EXPECT_EQ(input->Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input->Touches()[0].deltaPosition, Vec2(10, -10));
    EXPECT_EQ(input->Touches()[1].phase, TouchPhase::Began);
    EXPECT_EQ(input->MousePosition(), Vec2(110, 190)) << "the second finger does not move the pointer";
    EXPECT_FALSE(input->GetMouseButtonDown(0));

    // Finger 7 gets no event this frame, so its phase falls back from Moved to Stationary. Finger
    // 8 stays in the list for this one frame as Ended.
    input->Push(InputEvent::FingerUp(8, {500, 500}));
    world.Step();
    EXPECT_TRUE(input->GetMouseButton(0)) << "lifting the second finger keeps button 0 held";
    EXPECT_EQ(input->Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input->Touches()[1].phase, TouchPhase::Ended);

    // The release carries its own position, and the pointer follows it to (120, 180) on the same
    // frame as the button's up edge.
    input->Push(InputEvent::FingerUp(7, {120, 180}));
    world.Step();
    EXPECT_TRUE(input->GetMouseButtonUp(0));
    EXPECT_EQ(input->MousePosition(), Vec2(120, 180));
    ASSERT_EQ(input->TouchCount(), 1) << "a lifted finger shows once, as Ended";
    world.Step();
    EXPECT_EQ(input->TouchCount(), 0);

    // With the first finger gone, the next one to touch drives the pointer again.
    input->Push(InputEvent::FingerDown(9, {1, 2}));
    world.Step();
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    EXPECT_EQ(input->MousePosition(), Vec2(1, 2));
}

TEST_F(InputState, WindowEventsReachPollersAndListeners) {
    std::vector<WindowEvent::Type> heard;
    // The listener captures a local vector by reference, so it must not be called after this test
    // body ends; it is removed by id further down.
    int id = input->AddWindowListener([&](const WindowEvent& e) { heard.push_back(e.type); });
    input->Push(InputEvent::Focus(false));
    world.Step();
    EXPECT_FALSE(input->HasFocus());
    EXPECT_TRUE(input->HadWindowEvent(WindowEvent::Type::FocusLost));
    input->Push(InputEvent::Focus(true));
    input->Push(InputEvent::Resize(800, 600));
    world.Step();
    EXPECT_TRUE(input->HasFocus());
    // Window events keep their push order, so index 0 is the focus gain and index 1 the resize.
    // The resize also updates the screen size that the input system reports.
    ASSERT_EQ(input->WindowEvents().size(), 2u);
    EXPECT_EQ(input->WindowEvents()[1].width, 800);
    EXPECT_EQ(input->ScreenWidth(), 800);
    EXPECT_EQ(input->ScreenHeight(), 600);
    world.Step();
    EXPECT_TRUE(input->WindowEvents().empty());
    // Neither focus changes nor a resize may ask the run to end; only the close below does.
    EXPECT_FALSE(world->QuitRequested());
    // Removed before the close is pushed, so the recorded list must end at Resized even though
    // polling still sees the close request.
    input->RemoveWindowListener(id);
    input->Push(InputEvent::Close());
    world.Step();
    EXPECT_TRUE(input->HadWindowEvent(WindowEvent::Type::CloseRequested));
    EXPECT_TRUE(world->QuitRequested())
        << "a close ends the run after this frame, as the window's button does";
    EXPECT_EQ(heard,
              (std::vector<WindowEvent::Type>{WindowEvent::Type::FocusLost, WindowEvent::Type::FocusGained,
                                              WindowEvent::Type::Resized}));
}

// Names that match nothing give false or zero and leave a report in the log. GetButton and
// GetButtonDown both ask for "Jump", and the two lookups together must log it once, or a call made
// each frame would flood the log.
TEST_F(InputState, UnknownNamesReadAsNothingAndAreReportedOnce) {
    world.Step();
    EXPECT_FALSE(input->GetButton("Jump"));
    EXPECT_FALSE(input->GetButtonDown("Jump"));
    EXPECT_EQ(input->GetAxis("Twist"), 0.0f);
    EXPECT_FALSE(input->GetKey("hyperspace"));
    int reports = 0;
    // The comparison adds 1 for each recent log line that quotes the name, and 0 for the others.
    for (const auto& line : Log::Recent()) reports += line.text.find("\"Jump\"") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(world.Logged("\"Twist\""));
    EXPECT_TRUE(world.Logged("\"hyperspace\""));
}

// Get must return something readable even before a system has been added, so callers need no null
// check. Once AddTo has run, Get gives the added system, and a second AddTo hands back the same
// pointer instead of making another.
TEST(InputGet, WithNoInputSystemEverythingReadsAsRest) {
    TestWorld world;
    const Input& input = Input::Get();
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_FALSE(input.GetButtonDown("Fire1"));
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(input.JoystickNames().empty());
    Input* added = Input::AddTo(world.GetEngine());
    EXPECT_EQ(&Input::Get(), added);
    EXPECT_EQ(Input::AddTo(world.GetEngine()), added) << "one input system per engine";
}

TEST(Keys, EveryKeyNameReadsBackAndShortNamesWork) {
    // Starts at 1, so key value 0 is left out. The round trip fails for a key whose name does not
    // parse, and also when two keys share a name, since that name can lead back to only one of
    // them.
    for (int k = 1; k < kKeyCount; ++k) {
        Key key = static_cast<Key>(k);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    struct Case {
        const char* name;
        Key key;
    };
    // Matching ignores case, and short forms such as "up" and "[3]" work beside the full names.
    // The empty name and an unknown one both give Key::None.
    for (Case c : {Case{"space", Key::Space},
                   {"BACKSPACE", Key::Backspace},
                   {"up", Key::UpArrow},
                   {"left shift", Key::LeftShift},
                   {"w", Key::W},
                   {"7", Key::Alpha7},
                   {"[3]", Key::Keypad3},
                   {"escape", Key::Escape},
                   {"", Key::None},
                   {"joystick button 1", Key::None}})
        EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
}

}  // namespace
}  // namespace eng
