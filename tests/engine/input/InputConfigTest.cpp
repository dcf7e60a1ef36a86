/*
 * Checks the reading of the input configuration, from the shipped file down to single broken
 * entries, and the two calculations that use it. Loading has two levels of failure: a file that is
 * unusable as a whole returns false and leaves the config as it was, while a bad entry is logged
 * and skipped and the rest replaces the built-in bindings. MapStandardPad then turns the standard
 * controls of a pad into numbered axes and buttons by the layout of its kind, and ApplyDeadZone
 * shapes stick values. Tests that check messages clear the recent log first, because it is shared.
 */
#include "engine/input/InputConfig.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"

namespace eng::input {
namespace {

TEST(InputConfig, ShippedFileLoadsCleanlyWithEveryNameTheGameReads) {
    Log::ClearRecent();
    InputConfig config;
    ASSERT_TRUE(LoadInputConfig(AssetPath("Input/InputConfig.json"), config));
    // A warning or anything more severe fails the test even though loading returned true, since
    // skipped entries would show up just there.
    for (const auto& line : Log::Recent()) EXPECT_LT(line.level, LogLevel::Warning) << line.text;
    for (const char* b : {"Fire1", "Fire2", "Fire3"}) EXPECT_TRUE(config.buttons.contains(b)) << b;
    for (int n = 1; n <= 28; ++n) EXPECT_TRUE(config.axes.contains("Axis " + std::to_string(n))) << n;
    EXPECT_TRUE(config.axes.contains("Horizontal"));
    // The stick reports up as negative, so this axis is inverted to make up read positive.
    EXPECT_TRUE(config.axes.at("Vertical").invert);
}

// The numbered view of each kind puts the d-pad where the game looks for it, and the menu button
// on "joystick button 9" (PS) or 7 (XBOX).
TEST(InputConfig, ShippedLayoutsPlaceDpadAndMenuButtonByKind) {
    InputConfig config;
    ASSERT_TRUE(LoadInputConfig(AssetPath("Input/InputConfig.json"), config));
    struct Case {
        ControllerKind kind;
        // Axis numbers count from 1 as in "Axis 7", hence the - 1 when indexing below. Button
        // numbers count from 0 and index directly.
        int dpadX, dpadY, menu;
    };
    for (Case c : {Case{ControllerKind::PS, 7, 9, 9}, Case{ControllerKind::XBOX, 6, 7, 7},
                   Case{ControllerKind::Other, 6, 7, 7}}) {
        Gamepad pad;
        pad.pad[static_cast<int>(PadButton::DpadRight)] = true;
        pad.pad[static_cast<int>(PadButton::DpadUp)] = true;
        pad.pad[static_cast<int>(PadButton::Start)] = true;
        pad.pad[static_cast<int>(PadButton::A)] = true;
        // Reads the standard controls in pad.pad and fills pad.axes and pad.buttons. A fresh
        // Gamepad for each case keeps one layout's result out of the next.
        MapStandardPad(config.Layout(c.kind), pad);
        EXPECT_EQ(pad.axes[c.dpadX - 1], 1.0f) << ControllerKindName(c.kind);
        EXPECT_EQ(pad.axes[c.dpadY - 1], 1.0f) << ControllerKindName(c.kind);
        EXPECT_TRUE(pad.buttons[c.menu]) << ControllerKindName(c.kind);
        EXPECT_TRUE(pad.buttons[0]) << "confirm is joystick button 0 for every kind";
        int held = 0;
        for (bool b : pad.buttons) held += b;
        // Four controls are pressed but two numbered buttons are held, confirm and menu. The d-pad
        // must appear as axes alone, or the count would be higher.
        EXPECT_EQ(held, 2) << ControllerKindName(c.kind);
    }
}

TEST(InputConfig, BrokenFilesFallBackToBuiltInBindings) {
    struct Case {
        const char* text;
        const char* reported;
    };
    // Three ways to fail: text that is not JSON, valid JSON of the wrong shape, and a top-level
    // value out of range.
    for (Case c : {Case{"{ not json", "expected a JSON object"}, Case{"[1, 2]", "expected a JSON object"},
                   Case{"{\"deadZone\": 2}", "\"deadZone\" should be a number in 0..1"}}) {
        Log::ClearRecent();
        InputConfig config;
        // A name that no built-in binding would supply, so finding it afterwards proves that the
        // map was not replaced or reset.
        config.buttons["Marker"] = {};
        EXPECT_FALSE(ParseInputConfig(c.text, "bad.json", config)) << c.text;
        EXPECT_TRUE(config.buttons.contains("Marker")) << "a failed read leaves the bindings as they were";
        EXPECT_TRUE(Log::Contains(c.reported)) << c.text;
    }
    Log::ClearRecent();
    InputConfig config;
    EXPECT_FALSE(LoadInputConfig("/nonexistent/InputConfig.json", config));
    EXPECT_TRUE(Log::Contains("using the built-in bindings"));
}

TEST(InputConfig, BadEntriesAreSkippedAndTheRestKept) {
    Log::ClearRecent();
    InputConfig config;
    // Each bad entry breaks one rule: button 99 is out of range, "Hyperspace" is no key, "NoAxis"
    // names no axis, and axis 29 is one past the 28 that exist. The read still succeeds.
    ASSERT_TRUE(ParseInputConfig(R"({
        "buttons": { "Good": {"joystickButtons": [3], "keys": ["Space"]}, "Bad": {"joystickButtons": [99]},
                     "BadKey": {"keys": ["Hyperspace"]} },
        "axes": { "Stick": {"axis": 4, "deadZone": 0.3}, "NoAxis": {"invert": true}, "Far": {"axis": 29} },
        "layouts": { "PS": { "buttons": ["a", "turbo"] } }
    })",
                                 "test.json", config));
    EXPECT_TRUE(config.buttons.contains("Good"));
    EXPECT_EQ(config.buttons["Good"].keys, std::vector<Key>{Key::Space});
    EXPECT_FALSE(config.buttons.contains("Bad"));
    EXPECT_FALSE(config.buttons.contains("BadKey"));
    EXPECT_FALSE(config.buttons.contains("Fire1")) << "the file's bindings replace the built-in ones";
    EXPECT_EQ(config.axes["Stick"].deadZone, 0.3f);
    EXPECT_FALSE(config.axes.contains("NoAxis"));
    EXPECT_FALSE(config.axes.contains("Far"));
    EXPECT_TRUE(Log::Contains("button \"Bad\""));
    EXPECT_TRUE(Log::Contains("axis \"NoAxis\""));
    // Positions count from 0, so button 1 is "turbo", the second entry.
    EXPECT_TRUE(Log::Contains("layout \"PS\" button 1"));
    // The broken layout is dropped whole; the built-in one stays.
    EXPECT_EQ(config.Layout(ControllerKind::PS).buttons[9].source, PadControl::Source::Button);
}

// Values up to and including the dead zone give 0, and the rest is stretched to reach 1 again,
// keeping its sign. For 0.595 in 0.19 that is (0.595 - 0.19) / (1 - 0.19) = 0.405 / 0.81 = 0.5, so
// there is no jump at the edge.
TEST(InputConfig, DeadZone) {
    struct Case {
        float in, deadZone, out;
    };
    for (Case c :
         {Case{0.1f, 0.19f, 0}, Case{0.19f, 0.19f, 0}, Case{-0.19f, 0.19f, 0}, Case{1, 0.19f, 1},
          Case{-1, 0.19f, -1}, Case{0.595f, 0.19f, 0.5f}, Case{-0.6f, 0.2f, -0.5f}, Case{0.3f, 0, 0.3f}})
        EXPECT_NEAR(ApplyDeadZone(c.in, c.deadZone), c.out, 1e-5f) << c.in << " in " << c.deadZone;
}

}  // namespace
}  // namespace eng::input
