/*
 * Pins down the exact results of small helpers for colours, log text, strings and lists. Several
 * of them report bad input in the log and still return a value, so those tests clear the recent
 * log first and search it afterwards. Moving an alpha depends on the length of the last frame and
 * therefore gets a world with a controlled step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/util/ExtensionMethods.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"

namespace ext = ExtensionMethods;
using eng::Color;
using eng::Color32;

namespace {

TEST(ExtensionColours, HexFormsAndColourWords) {
    // Each channel is multiplied by 255 and rounded, with halves going to the even number: 0.05
    // gives 12.75, so 13 or 0D; 0.3 gives 76.5, so 76 or 4C; 0.9 gives 229.5, so 230 or E6.
    const struct {
        Color colour;
        const char* hex;
        const char* word;
    } cases[] = {
        {{1, 0.5f, 0}, "FF8000", "red"},  // 127.5 goes to the even 128; hue 0.083 is band 0
        {{1, 1, 1}, "FFFFFF", "white"},
        {{0.5f, 0.5f, 0.5f}, "808080", "grey"},
        {{0.05f, 0.05f, 0.08f}, "0D0D14", "black"},
        {{1, 0.8f, 0}, "FFCC00", "orange"},
        {{0.6f, 0.55f, 0.4f}, "998C66", "brown"},
        {{0.2f, 0.3f, 0.9f}, "334CE6", "blue"},  // in floats 0.3 and 0.9 times 255 are exact halves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(ext::ColorToHex(c.colour), c.hex);
        EXPECT_EQ(ext::ToPrettyString(c.colour), c.word);
    }
    EXPECT_EQ(ext::ColorToHex(Color{2, -1, 0.5f}), "FF0080");  // clamped before becoming bytes
    EXPECT_EQ(ext::ColorToHex(Color32{1, 171, 255, 0}), "01ABFF");
    // Alpha does not take part in the comparison; a difference of 1 in green is enough to fail it.
    EXPECT_TRUE(ext::IsEqualTo(Color32{10, 20, 30, 255}, Color32{10, 20, 30, 0}));
    EXPECT_FALSE(ext::IsEqualTo(Color32{10, 20, 30, 255}, Color32{10, 21, 30, 255}));

    Color read = ext::HexToColor({}, "00ff80");
    EXPECT_EQ(read, Color(0, 1, 128 / 255.0f, 1));
    // Upper and lower case read the same, and the last two of eight digits are ignored: the result
    // is opaque despite the AA.
    EXPECT_EQ(ext::HexToColor({}, "00FF80AA"), read);
    eng::Log::ClearRecent();
    // Malformed text does not throw: it gives black and a line in the log.
    EXPECT_EQ(ext::HexToColor({}, "12x"), Color::Black());
    EXPECT_TRUE(eng::Log::Contains("expected six hexadecimal digits"));

    // Hue runs from 0 to 1, so blue at 240 of 360 degrees is 2/3. Saturation is (1 - 0.5) / 1, and
    // value is the largest channel.
    EXPECT_NEAR(ext::Hue({0, 0, 1}), 2 / 3.0f, 1e-6f);
    EXPECT_NEAR(ext::Saturation({1, 0.5f, 0.5f}), 0.5f, 1e-6f);
    EXPECT_NEAR(ext::Value({0.25f, 0.5f, 0.1f}), 0.5f, 1e-6f);
}

TEST(ExtensionColours, AlphaSetAndMovedOnRealTime) {
    eng::TestWorld world;
    auto* sr = world.Create()->AddBehaviour<eng::SpriteRenderer>();
    sr->color = Color::Red();
    ext::SetAlpha(*sr, 0.5f);
    EXPECT_EQ(sr->color, Color(1, 0, 0, 0.5f));
    // SetAlpha stores what it is given, even above 1.
    ext::SetAlpha(*sr, 1.5);
    EXPECT_EQ(sr->color.a, 1.5f);

    world.SetTimeScale(0);  // a paused game still fades
    world.Step(1, 0.1f);
    const struct { float from, expected; } steps[] = {{0, 0.2f}, {0.9f, 1}, {1, 1}, {0.5f, 0.7f}};
    for (const auto& s : steps) {
        sr->color.a = s.from;
        // The one step above lasted 0.1 s, so a speed of 2 moves the alpha by 0.2 on each call:
        // 0.5 becomes 0.7, and 0.9 stops at 1 instead of reaching 1.1.
        ext::MoveAlpha(*sr, 1, 2);
        EXPECT_FLOAT_EQ(sr->color.a, s.expected) << "from " << s.from;
    }
    EXPECT_EQ(sr->color.r, 1);
}

TEST(ExtensionColours, LogLinesCarryColourTags) {
    eng::Log::ClearRecent();
    ext::Log(Color32{255, 128, 0, 255});
    EXPECT_EQ(eng::Log::Recent().back().text, "<color=#FF8000>RGBA(255, 128, 0, 255)</color>");
    // Names and string values are coloured inside their quotes; the number 3 stays plain.
    ext::LogJSON(R"({"name":"Vavo","xp":3})");
    EXPECT_EQ(eng::Log::Recent().back().text,
              R"({"<color=navy>name</color>":"<color=navy>Vavo</color>","<color=navy>xp</color>":3})");
}

TEST(ExtensionText, PlaceholdersReplacementsAndCapitals) {
    EXPECT_EQ(ext::Place("{0} and {1}", std::string("a"), 2), "a and 2");
    EXPECT_EQ(ext::Place("{0}", "{1}", "x"), "x");  // the placeholder for 1 is replaced after 0's
    // A placeholder may occur more than once and in any order, and a bool is written with a
    // capital.
    EXPECT_EQ(ext::Place("{1}{0}{1}", 0.5f, true), "True0.5True");
    EXPECT_EQ(ext::Place("{0} stays", std::span<const std::string>{}), "{0} stays");
    const std::vector<std::string> search{"a", "bb"};
    // The search words are applied in turn, each to the result so far: "a" turns "abc" into "bbc",
    // then "bb" turns that into "bc".
    EXPECT_EQ(ext::ReplaceMany("abc", "b", search), "bc");
    EXPECT_EQ(ext::Capitalise("hELLO wORLD"), "Hello world");
    EXPECT_EQ(ext::Capitalise("x"), "X");
}

TEST(ExtensionLists, QueueAndStackOnOneList) {
    eng::Log::ClearRecent();
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(ext::Dequeue(list), 1);
    EXPECT_EQ(list, (std::vector<int>{2, 3}));
    ext::Enqueue(list, 4);
    // Enqueue adds at the back and Dequeue takes from the front, while Peek and Pop work at the
    // back. Peek therefore shows the newest entry, not the one Dequeue would give.
    EXPECT_EQ(ext::Peek(list), 4);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(ext::Pop(list), 4);
    EXPECT_EQ(ext::AddAndGet(list, 9), 9);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 9}));
    EXPECT_FALSE(eng::Log::Contains("Invalid index"));

    std::vector<int> empty;
    // An empty list yields the default value, 0 for int, so the log line is what tells it from a
    // stored 0.
    EXPECT_EQ(ext::Dequeue(empty), 0);
    EXPECT_EQ(ext::Pop(empty), 0);
    EXPECT_TRUE(eng::Log::Contains("Invalid index"));
}

TEST(ExtensionLists, RemovalsByIndexAndByValue) {
    eng::TestWorld world;
    eng::Object* a = world.Create("a");
    eng::Object* b = world.Create("b");
    std::vector<eng::Object*> list{a, b};
    eng::Log::ClearRecent();
    // 2 equals the size and is one past the last index. It is refused like -1, with null and an
    // unchanged list.
    EXPECT_EQ(ext::RemoveAtAndGet(list, 2), nullptr);
    EXPECT_EQ(ext::RemoveAtAndGet(list, -1), nullptr);
    EXPECT_TRUE(eng::Log::Contains("Invalid index"));
    EXPECT_EQ(list, (std::vector<eng::Object*>{a, b}));

    list.push_back(a);
    // The list is now a, b, a. Only the first match goes, which leaves b, a.
    EXPECT_EQ(ext::RemoveAndGet(list, a), a);
    EXPECT_EQ(list, (std::vector<eng::Object*>{b, a}));
    // A value that is not in the list leaves it unchanged.
    EXPECT_EQ(ext::RemoveAndGet(list, static_cast<eng::Object*>(nullptr)), nullptr);
    EXPECT_EQ(list.size(), 2u);
}

TEST(ExtensionLists, ShuffleCopiesAndRandomPicks) {
    // The fixed seed makes the picks below the same on every run.
    eng::GlobalRandom().Seed(3);
    const std::vector<int> list{1, 2, 3, 4, 5, 6};
    std::vector<int> shuffled = ext::Shuffle(list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Only the contents are compared, since a shuffle may leave elements where they were.
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), list.begin()));
    EXPECT_EQ(ext::Shuffle(std::vector<int>{7}), std::vector<int>{7});
    EXPECT_TRUE(ext::Shuffle(std::vector<int>{}).empty());
    // Indexed by the value itself, so 0 stays unused and the check starts at 1. With even odds,
    // the chance of missing a given value in 300 picks is (5/6)^300, below 1e-23.
    bool seen[7] = {};
    for (int i = 0; i < 300; ++i) seen[ext::Random(list)] = true;
    EXPECT_TRUE(std::all_of(seen + 1, seen + 7, [](bool s) { return s; }));
}

}  // namespace
