/*
 * These tests write through the global Log to a file in a temporary folder, close it and read the
 * result back. They cover rotation by size, the cutting of long lines and the digest that stands
 * in for content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/TempFolder.h"
#include "engine/core/Log.h"

namespace {
using eng::Log;

TEST(LogFile, RotatesPastItsCapKeepingOnePreviousFile) {
    testing_support::TempFolder dir;
    std::string path = (std::filesystem::path(dir.Path()) / "log.txt").string();
    Log::OpenFile(path, 1000);
    // A line comes to about 55 bytes with its prefix and newline, so 200 of them make some 11,000
    // bytes and force many rotations at a cap of 1000.
    for (int i = 0; i < 200; ++i) Log::Info("line " + std::to_string(i) + std::string(40, '.'));
    Log::CloseFile();
    EXPECT_LE(std::filesystem::file_size(path), 1000u);
    ASSERT_TRUE(dir.Exists("log.txt.1"));
    EXPECT_LE(std::filesystem::file_size(path + ".1"), 1000u);
    EXPECT_FALSE(dir.Exists("log.txt.2"));
    EXPECT_NE(dir.Read("log.txt").find("line 199"), std::string::npos);

    // A file left over its cap by an earlier run is rotated as it opens.
    dir.Write("log.txt", std::string(5000, 'a'));
    Log::OpenFile(path, 1000);
    Log::Info("fresh");
    Log::CloseFile();
    EXPECT_EQ(dir.Read("log.txt.1"), std::string(5000, 'a'));
    EXPECT_EQ(dir.Read("log.txt"), "[info] fresh\n");
}

TEST(LogFile, LongLinesAreCutAndContentIsLoggedAsADigest) {
    testing_support::TempFolder dir;
    std::string path = (std::filesystem::path(dir.Path()) / "log.txt").string();
    Log::OpenFile(path);
    Log::Info(std::string(Log::kMaxLineBytes * 4, 'z'));
    Log::CloseFile();
    // The extra 100 bytes leave room for the prefix, the newline and any mark of the cut.
    EXPECT_LT(dir.Read("log.txt").size(), Log::kMaxLineBytes + 100);

    EXPECT_EQ(Log::Digest(""), "0 bytes #811c9dc5");
    EXPECT_EQ(Log::Digest("abc").substr(0, 8), "3 bytes ");
    // Equal lengths, so the difference has to come from the hash part.
    EXPECT_NE(Log::Digest("abc"), Log::Digest("abd"));
}

}  // namespace
