/*
 * Feeds script text to the input script reader and checks the events that come back. Good text
 * must yield one event per line, two for taps and clicks, sorted by frame. Bad lines must clear
 * the ok flag, log what was expected and leave the lines around them in the result. The first two
 * tests read only the returned list and the flag, while the last one also reads the recent log,
 * which it clears before each case.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace eng::input {
namespace {
using T = InputEvent::Type;

std::vector<ScriptedInput> Parse(std::string_view text, bool& ok) {
    return ParseInputScript(text, "test script", ok);
}

TEST(InputScript, EveryLineFormReadsAsItsEvent) {
    bool ok = false;
    auto s = Parse(
        "# a comment line\n"
        "\n"
        "0 key down Space\n"
        "1 key up LeftArrow  # trailing comment\n"
        "2 text \"a b\\b\\n\\\"\\\\\"\n"
        "3 mouse move 10.5 20\n"
        "3 mouse down 1\n"
        "3 mouse up 4\n"
        "4 mouse wheel 0 -2\n"
        "5 touch down 3 1 2\n"
        "5 touch move 3 4 5\n"
        "5 touch up 3 6 7\n"
        "6 pad connect 2 PS \"My Pad\"\n"
        "6 pad button 2 start down\n"
        "6 pad axis 2 lefty -0.5\n"
        "7 pad disconnect 2\n"
        "8 focus lost\n"
        "8 focus gained\n"
        "9 window resize 640 480\n"
        "9 window close\n",
        ok);
    EXPECT_TRUE(ok);
    std::vector<T> types;
    for (const auto& e : s) types.push_back(e.event.type);
    EXPECT_EQ(types, (std::vector<T>{T::KeyDown, T::KeyUp, T::Text, T::MouseMove, T::MouseDown, T::MouseUp,
                                     T::Wheel, T::FingerDown, T::FingerMove, T::FingerUp, T::PadConnect,
                                     T::PadButtonChange, T::PadAxisChange, T::PadDisconnect, T::FocusLost,
                                     T::FocusGained, T::Resize, T::Close}));
    EXPECT_EQ(s[0].event.key, Key::Space);
    EXPECT_EQ(s[2].event.text, "a b\b\n\"\\");
    EXPECT_EQ(s[3].event.position, Vec2(10.5f, 20));
    EXPECT_EQ(s[5].event.id, 4);
    EXPECT_EQ(s[6].event.position, Vec2(0, -2));
    EXPECT_EQ(s[9].event.position, Vec2(6, 7));
    EXPECT_EQ(s[10].event.kind, ControllerKind::PS);
    EXPECT_EQ(s[10].event.text, "My Pad");
    EXPECT_EQ(s[11].event.control, static_cast<int>(PadButton::Start));
    EXPECT_EQ(s[12].event.value, -0.5f);
    EXPECT_EQ(s[16].event.position, Vec2(640, 480));
    EXPECT_EQ(s.back().frame, 9);
}

TEST(InputScript, RelativeFramesTapsAndOrder) {
    bool ok = false;
    // A tap or click becomes a press on its own frame and a release one frame later. "+5" counts
    // from the frame written on the line before, not from the tap's release: 10 + 5 = 15, and "+0"
    // stays on 15. Both releases then land on 16.
    auto s = Parse("10 key tap A\n+5 mouse click 0\n+0 pad button 1 a tap\n2 text \"early\"\n", ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(s[0].frame, 2) << "events are sorted by frame";
    EXPECT_EQ(s[1].frame, 10);
    EXPECT_EQ(s[1].event.type, T::KeyDown);
    EXPECT_EQ(s[2].frame, 11);
    EXPECT_EQ(s[2].event.type, T::KeyUp);
    EXPECT_EQ(s[3].frame, 15);
    EXPECT_EQ(s[3].event.type, T::MouseDown);
    // Two presses share frame 15, and the one from the earlier line comes first, so index 4 is the
    // pad button with value 1 for pressed.
    EXPECT_EQ(s[4].frame, 15);
    EXPECT_EQ(s[4].event.value, 1.0f);
    EXPECT_EQ(s[5].frame, 16);
    EXPECT_EQ(s[6].frame, 16);
}

TEST(InputScript, BadLinesAreReportedAndSkipped) {
    struct Case {
        const char* line;
        const char* reported;
    };
    const Case cases[] = {
        {"x key down Space", "a frame number"},
        {"-1 key down Space", "a frame number"},
        {"3", "an event after the frame number"},
        {"3 key down Hyperspace", "a key name"},
        {"3 key press Space", "down, up or tap"},
        {"3 key down", "\"key down|up|tap <Key>\""},
        {"3 text \"open", "a closing quote"},
        {"3 text \"bad \\q\"", "a known escape"},
        {"3 mouse move ten 20", "a number, found \"ten\""},
        {"3 mouse down 9", "a mouse button 0..4"},
        {"3 touch tap 1 2 3", "touch down, move or up"},
        {"3 pad connect 0 SEGA \"x\"", "a kind PS, XBOX or UNKNOWN"},
        {"3 pad button 0 turbo down", "a pad button"},
        {"3 pad axis 0 leftx 2", "an axis value in -1..1"},
        {"3 focus maybe", "focus lost or gained"},
        {"3 window resize 0 10", "a size of at least 1 x 1"},
        {"3 window open", "window close or resize"},
        {"3 joystick shake", "key, text, mouse, touch, pad, focus or window"},
    };
    for (const Case& c : cases) {
        // Without this, a report left by an earlier case could satisfy the log checks below.
        Log::ClearRecent();
        // Starts as true so that the check for false proves the parser wrote to it.
        bool ok = true;
        // The bad line sits second, between two good ones, which fixes both the line number in the
        // report and the count of two surviving events.
        std::string text = std::string("0 key down A\n") + c.line + "\n5 key up A\n";
        auto s = Parse(text, ok);
        EXPECT_FALSE(ok) << c.line;
        EXPECT_EQ(s.size(), 2u) << "the good lines around a bad one stay: " << c.line;
        EXPECT_TRUE(Log::Contains("test script line 2: expected")) << c.line;
        EXPECT_TRUE(Log::Contains(c.reported)) << c.line << " should report " << c.reported;
    }
}

}  // namespace
}  // namespace eng::input
