/*
 * Feeds command lines to the option parser through Parse and checks the options, the error texts
 * and the usage text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/App.h"

namespace eng {
namespace {

// The program name is put in front because the parser expects a main-style argument list. The list
// is taken by value, so the caller's stays unchanged.
bool Parse(std::vector<const char*> args, AppOptions& out, std::string& error) {
    args.insert(args.begin(), "game");
    return ParseAppOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), out, error);
}

TEST(AppOptions, SizeSetsTheWindowAndHeadlessScreen) {
    AppOptions options;
    std::string error;
    ASSERT_TRUE(Parse({"--size", "1024x768", "--scene", "FitSample"}, options, error)) << error;
    EXPECT_EQ(options.width, 1024);
    EXPECT_EQ(options.height, 768);
    EXPECT_EQ(options.scene, "FitSample");

    for (const char* bad : {"1024", "x768", "1024x", "0x768", "1024x-5", "10a4x768", "99999x10"}) {
        AppOptions o;
        EXPECT_FALSE(Parse({"--size", bad}, o, error)) << bad;
        EXPECT_NE(error.find("WIDTHxHEIGHT"), std::string::npos) << error;
        // The width keeps its default even for 1024x-5, where the first number is fine: a size is
        // stored whole or not at all.
        EXPECT_EQ(o.width, 1280);
    }
}

TEST(AppOptions, UnknownFlagsAreErrorsAndHelpIsAsked) {
    // The flag has to be added before parsing, or it would be refused like --frobnicate below.
    AddGameFlag("--test-only-flag", "a flag this test adds");
    AppOptions options;
    std::string error;
    ASSERT_TRUE(Parse({"--test-only-flag", "--help"}, options, error)) << error;
    EXPECT_TRUE(options.help);
    ASSERT_EQ(options.extra.size(), 1u);
    // Flags added by a game are handed on in extra for the game to read.
    EXPECT_EQ(options.extra[0], "--test-only-flag");

    AppOptions wrong;
    EXPECT_FALSE(Parse({"--headless", "--frobnicate"}, wrong, error));
    EXPECT_NE(error.find("\"--frobnicate\""), std::string::npos) << error;

    const std::string usage = AppUsage("game");
    for (const char* flag : {"--headless", "--scene NAME", "--size WxH", "--help", "--test-only-flag"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace eng
