/*
 * Checks the markup parser on its own, with no world, canvas or font. ParseRichText turns a string
 * into one RichChar per shown character or sprite, each with its style and its place in the
 * source. The tests compare either the flattened text from Shown or the fields of single entries.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"

namespace eng {
namespace {

// Sprites become # and anything beyond ASCII becomes ?, so a whole parse can be compared with a
// plain string.
std::string Shown(const std::vector<RichChar>& chars) {
    std::string out;
    for (const RichChar& c : chars) out += c.IsSprite() ? '#' : c.ch < 0x80 ? static_cast<char>(c.ch) : '?';
    return out;
}

// A tag that is unknown, unfinished or has a bad value stays in the text as typed, while a stray
// closing tag of a known kind vanishes. With rich off nothing is parsed, sprites included.
TEST(RichText, ShownCharactersForATableOfInputs) {
    const struct {
        const char* text;
        bool rich;
        const char* shown;
    } cases[] = {
        {"plain", true, "plain"},
        {"<b>bold</b> done", true, "bold done"},
        {"<b><color=#FF0000>x</b></color>y", true, "xy"},
        {"</b></color></size>stray", true, "stray"},
        {"<i>lean</i>", true, "lean"},
        {"<unknown>x", true, "<unknown>x"},
        {"a<b", true, "a<b"},
        {"a < b > c", true, "a < b > c"},
        {"<color=#GG0000>x", true, "<color=#GG0000>x"},
        {"<color=red>x", true, "<color=red>x"},
        {"<size=0>x", true, "<size=0>x"},
        {"coins <sprite=3> and <sprite name=Gem>", true, "coins # and #"},
        {"<sprite=x>", true, "<sprite=x>"},
        {"two\nlines", true, "two\nlines"},
        {"<b>Ann</b><3", false, "<b>Ann</b><3"},
        {"<sprite=0>", false, "<sprite=0>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Shown(ParseRichText(c.text, c.rich)), c.shown) << c.text;
}

TEST(RichText, MisNestedClosingTagsEndTheirOwnKind) {
    auto chars = ParseRichText("<b><color=#FF0000>x</b>y</color>z", true);
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_TRUE(chars[0].bold);
    EXPECT_EQ(chars[0].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(chars[1].bold);  // </b> ended the bold although the colour was opened later
    EXPECT_EQ(chars[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(chars[2].color, Color::White());
    // Sizes nest, so closing the inner one brings back 20; outside both tags the size is 0,
    // meaning none was given.
    auto nested = ParseRichText("<size=20><size=30>a</size>b</size>c", true);
    EXPECT_EQ(nested[0].size, 30);
    EXPECT_EQ(nested[1].size, 20);
    EXPECT_EQ(nested[2].size, 0);
}

TEST(RichText, TransparentTailsKeepTheirCharacters) {
    Color base{0.2f, 0.4f, 0.6f, 1};
    auto chars = ParseRichText("Hel<color=#00000000>lo <sprite=1></color>", true, base);
    ASSERT_EQ(chars.size(), 7u);
    EXPECT_EQ(chars[0].color, base);
    // Three letters come before the tag, so entries 3 to 6, the sprite among them, must be present
    // with alpha 0.
    for (size_t i = 3; i < chars.size(); ++i) EXPECT_EQ(chars[i].color.a, 0) << i;
    EXPECT_TRUE(chars[6].IsSprite());
    auto half = ParseRichText("<color=#10203080>a", true);
    EXPECT_NEAR(half[0].color.a, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(half[0].color.r, 16 / 255.0f, 1e-6f);
}

TEST(RichText, SpriteTagsAndSourceIndices) {
    auto chars = ParseRichText("\xC3\xA9<sprite name=\"Coin\"><sprite=2>x", true);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].ch, U'\u00E9');
    EXPECT_EQ(chars[0].source, 0);
    EXPECT_EQ(chars[1].spriteName, "Coin");
    // Source indices count bytes, not characters: the accented letter takes two, so the tag after
    // it starts at 2.
    EXPECT_EQ(chars[1].source, 2);
    EXPECT_EQ(chars[2].sprite, 2);
    EXPECT_EQ(chars[3].source,
              static_cast<int>(std::string_view("\xC3\xA9<sprite name=\"Coin\"><sprite=2>").size()));
    EXPECT_EQ(StripRichText("<b>Gold</b> <sprite=0><color=#FFFFFF>!</color>"), "Gold !");
}

}  // namespace
}  // namespace eng
