// Text nobody in the project wrote: every reader refuses it with a reason and never crashes.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "engine/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/Record.h"
#include "engine/prefs/FilePreferences.h"
#include "engine/tilemap/TileMap.h"

namespace {
using namespace eng;
using testing_support::TempFolder;

// Nested(2) gives "[[]]". Braces would not form valid JSON this way, as an object needs a member
// name before its value; NestedObjects covers that case.
std::string Nested(size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

// A depth of 2 gives {"a":{"a":1}}.
std::string NestedObjects(size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    text += std::string(depth, '}');
    return text;
}

// The defaults are all non-zero, so a member that kept its default can be told from one
// overwritten with 0.
struct Numbers {
    int whole = 7;
    float real = 0.5f;
    uint8_t small = 3;
    ENG_RECORD(whole, real, small)
};

// Runs each bad text through three ways of parsing, which signal failure differently: a reason
// string, a log line carrying the caller's label, and the JSON library's discarded value.
TEST(BoundedJson, RefusesWhatTheLibraryRefusesAndTextTooDeep) {
    struct Case {
        const char* name;
        std::string text;
        const char* why;  // part of the reason given
    };
    // The depth of 200000 would risk exhausting the stack in a recursive reader, while
    // kMaxJsonDepth + 1 pins the limit itself: 257 levels fail, and the next test shows that 256
    // pass.
    const Case cases[] = {
        {"number overflow", R"({"coins": 1e999})", "number overflow"},
        {"negative overflow", "[-1e400]", "number overflow"},
        {"deep arrays", Nested(200000), "deeper than 256"},
        {"deep objects", NestedObjects(200000), "deeper than 256"},
        {"one level too deep", Nested(kMaxJsonDepth + 1), "deeper than 256"},
        {"invalid UTF-8", "[\"\xff\xfe\"]", "syntax error"},
        {"cut off", R"({"a": [1, 2)", "syntax error"},
        {"empty", "", "syntax error"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(ParseJsonBounded(c.text, why)) << c.name;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
        Log::ClearRecent();
        EXPECT_FALSE(ParseJsonText(c.text, "stored thing")) << c.name;
        EXPECT_TRUE(Log::Contains("stored thing: expected JSON text")) << c.name;
        EXPECT_TRUE(ParseJsonOrDiscarded(c.text).is_discarded()) << c.name;
    }
}

TEST(BoundedJson, DepthCountsOnlyStructureOutsideStringsAndComments) {
    std::string why;
    EXPECT_TRUE(ParseJsonBounded(Nested(kMaxJsonDepth), why)) << why;
    // Brackets inside a string are text, so the depth here is 1, not 1001.
    EXPECT_TRUE(ParseJsonBounded("[\"" + std::string(1000, '[') + "\"]", why)) << why;
    // The string opens with an escaped quote. Taking that quote for the end of the string would
    // make the 1000 braces count as structure.
    EXPECT_TRUE(ParseJsonBounded("[\"\\\"" + std::string(1000, '{') + "\"]", why)) << why;
    // Holds a line comment and a block comment full of brackets around a list only one level deep.
    // It is accepted when the last argument allows comments and refused when it does not.
    std::string commented = "// " + std::string(1000, '[') + "\n[1, /* " + std::string(1000, '{') + " */ 2]";
    EXPECT_TRUE(ParseJsonBounded(commented, why, true)) << why;
    EXPECT_FALSE(ParseJsonBounded(commented, why, false));
    // The outer list is level 1, [1] reaches level 2 and [[2]] reaches level 3; the deepest one
    // counts.
    EXPECT_EQ(JsonNestingDepth("[[1],[[2]]]", false, 100), 3);
}

TEST(BoundedJson, NumbersOutsideTheMembersTypeKeepTheDefaultAndAreReported) {
    struct Case {
        const char* text;
        const char* member;
    };
    // Several values sit just past a limit: 2147483648 is one above the largest int, and 256 is
    // one above the largest uint8_t and would wrap to 0 in a plain cast.
    for (const Case& c :
         {Case{R"({"whole": 1e300})", "whole"}, Case{R"({"whole": 2147483648})", "whole"},
          Case{R"({"whole": -9223372036854775809})", "whole"}, Case{R"({"real": 1e300})", "real"},
          Case{R"({"real": -3.5e38})", "real"}, Case{R"({"small": 256})", "small"},
          Case{R"({"small": 18446744073709551615})", "small"}}) {
        Log::ClearRecent();
        Numbers n;
        // Reading still succeeds, because the text is valid JSON; just the member that does not
        // fit is refused.
        ASSERT_TRUE(ReadJsonText(c.text, n, "numbers")) << c.text;
        EXPECT_EQ(n.whole, 7) << c.text;
        EXPECT_EQ(n.real, 0.5f) << c.text;
        EXPECT_EQ(n.small, 3) << c.text;
        EXPECT_TRUE(Log::Contains(c.member)) << c.text;
    }
    Numbers edge;
    // The other side of the limits: the decimal text rounds to the largest finite float, and the
    // smallest int is still in range.
    ASSERT_TRUE(ReadJsonText(R"({"real": 3.4028234e38, "whole": -2147483648})", edge, "numbers"));
    EXPECT_EQ(edge.real, FLT_MAX);
    EXPECT_EQ(edge.whole, INT32_MIN);
}

TEST(BoundedJson, APreferencesFileOfBadValuesIsDamagedAndKeptAside) {
    const std::string bodies[] = {
        R"({"a": {"i": 18446744073709551615}})",
        R"({"a": {"i": 2147483648}})",
        R"({"a": {"f": 1e300}})",
        R"({"a": {"f": 1e999}})",
        "{\"a\": " + Nested(200000) + "}",
    };
    for (const std::string& body : bodies) {
        // Framing the body as a stored file directs the test at the bad content, not at a missing
        // frame.
        std::string framed = prefs_file::Frame(body);
        PrefTable out;
        std::string why;
        EXPECT_EQ(prefs_file::Decode(framed, out, why), prefs_file::ReadResult::Damaged)
            << body.substr(0, 40);
        EXPECT_FALSE(why.empty());

        // A new folder for each body, so the file set aside is number 1 every time.
        TempFolder dir;
        {
            // Two flushes are needed: the second puts "newer" in the main file and leaves "kept"
            // as the backup. The inner scope ends this instance before the main file is
            // overwritten.
            FilePreferences good(dir.Path());
            good.SetString("profile 0", "kept");
            ASSERT_TRUE(good.Flush());
            good.SetString("profile 0", "newer");
            ASSERT_TRUE(good.Flush());
        }
        dir.Write("preferences.dat", framed);
        FilePreferences p(dir.Path());
        // With the main file damaged, the store falls back one flush, so "kept" is read and not
        // "newer".
        EXPECT_EQ(p.LoadedFrom(), "backup");
        EXPECT_EQ(p.GetString("profile 0"), "kept");
        // The damaged file is set aside byte for byte, so nothing in it is lost by the recovery.
        EXPECT_EQ(dir.Read("preferences.dat.corrupt-1"), framed);
        EXPECT_FALSE(p.OpenProblem().empty());
    }
}

TEST(BoundedJson, TiledMapsWithNumbersOutOfRangeOrTooDeepAreRefused) {
    // Left open after a comma, so that each case adds its own members and the closing brace.
    const std::string head = R"({"tilewidth": 32, "tileheight": 16, "width": 1, "height": 1, )";
    struct Case {
        std::string json;
        const char* reason;
    };
    // 4294967296 is 2^32, which would become 0 if cut to 32 bits, and the gid 99999999999 does not
    // fit in 32 bits either.
    const Case cases[] = {
        {head + R"("properties": [{"name": "n", "type": "int", "value": 1e300}]})", "int range"},
        {head + R"("properties": [{"name": "n", "type": "int", "value": 4294967296}]})", "int range"},
        {head + R"("properties": [{"name": "f", "type": "float", "value": 1e300}]})", "too large"},
        {head + R"("properties": {"n": 1e300}})", "too large"},
        {head +
             R"("layers": [{"type": "objectgroup", "name": "O", "objects": [{"id": 1, "gid": 99999999999}]}]})",
         "tile id"},
        {head + R"("layers": [{"type": "objectgroup", "name": "O", "objects": [{"id": 1, "x": 1e300}]}]})",
         "too large"},
        {head + R"("layers": )" + Nested(200000) + "}", "deeper than 256"},
        {R"({"tilewidth": 1e999})", "number overflow"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Only the start of the text is shown on failure, as the deeply nested case is about
        // 400000 characters long.
        EXPECT_FALSE(TileMap::Parse(c.json, "Maps/Test/Bad.tmj", &error)) << c.json.substr(0, 120);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(BoundedJson, ATilePropertyFloatOutsideIntGivesTheFallback) {
    TileProperties props;
    props.Set("big", 3.0e9f);
    props.Set("fine", -12.7f);
    // 3.0e9 is above the largest int, 2147483647, and converting such a float is undefined in C++,
    // hence the fallback. A value in range is cut toward zero: -12.7 gives -12, not -13.
    EXPECT_EQ(props.GetInt("big", 5), 5);
    EXPECT_EQ(props.GetInt("fine", 5), -12);
}

}  // namespace
