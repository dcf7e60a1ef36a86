/*
 * Checks where text places its characters, how it wraps and what it finally draws. Layout is read
 * straight from the Text component, so field changes show in the next call, while draw records
 * need a world step first. Several tests lay out a marked-up string beside a plain one and expect
 * the same positions.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"

namespace eng::testing {
namespace {

TEST(TextLayout, CharacterRectsSkipMarkupAndMatchPlainText) {
    UiTestWorld w;
    Text* rich = w.AddText("Rich", {100, 500, 800, 100}, "<color=#FF0000>Hi</color> <i></i>yo");
    Text* plain = w.AddText("Plain", {100, 500, 800, 100}, "Hi yo");
    auto a = rich->CharacterRects(), b = plain->CharacterRects();
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(b.size(), 4u);
    // The opening tag is 15 bytes long, so H is at 15; the y comes after the closing tag, a space
    // and an empty italic pair, at 33. Spaces get no rectangle but still push the next letter
    // along.
    const int sources[] = {15, 16, 33, 34};
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].source, sources[i]);
        EXPECT_EQ(rich->text[a[i].source], "Hiyo"[i]);
        EXPECT_NEAR(a[i].rect.x, b[i].rect.x, 1e-3f);
        EXPECT_GT(a[i].rect.width, 0);
        if (i > 0) {
            EXPECT_GT(a[i].rect.x, a[i - 1].rect.x);
        }
    }
    EXPECT_EQ(a[0].color, (Color{1, 0, 0, 1}));
}

TEST(TextLayout, TransparentTailIsLaidOutButNotDrawn) {
    UiTestWorld w;
    Text* typing = w.AddText("Typing", {100, 500, 800, 100}, "abc<color=#00000000>def</color>");
    Text* whole = w.AddText("Whole", {100, 300, 800, 100}, "abcdef");
    auto a = typing->CharacterRects(), b = whole->CharacterRects();
    ASSERT_EQ(a.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(a[i].rect.x, b[i].rect.x, 1e-3f);
    w.world.Step();
    const CameraRecord* cam = w.renderer->LastFrame().Camera("Main Camera");
    ASSERT_NE(cam, nullptr);
    int typingVertices = 0, wholeVertices = 0;
    // An object may have more than one draw record, so vertices are summed by name: three visible
    // letters at four corners give 12, six give 24.
    for (const DrawRecord& d : cam->draws) {
        if (d.objectName == "Typing") typingVertices += d.vertices;
        if (d.objectName == "Whole") wholeVertices += d.vertices;
    }
    EXPECT_EQ(typingVertices, 12);
    EXPECT_EQ(wholeVertices, 24);
    const DrawRecord* rec = cam->Find("Typing");
    ASSERT_NE(rec, nullptr);
    // The record keeps the raw string, markup and hidden letters included.
    EXPECT_EQ(rec->text, typing->text);
    EXPECT_NE(rec->texture.find("Font Quicksand"), std::string::npos);
}

TEST(TextLayout, WrappingAlignmentAndPreferredSize) {
    UiTestWorld w;
    Text* t = w.AddText("Para", {100, 100, 300, 600}, "the quick brown duck jumps over the lazy pond", 40);
    // The unwrapped width exceeds the 300-unit box, so the text has to wrap.
    EXPECT_GT(t->PreferredWidth(), 300);
    EXPECT_GT(t->LineHeight(), 40);
    EXPECT_GE(t->PreferredHeight(), 3 * t->LineHeight() - 1e-3f);
    Rect b = t->TextBounds();
    EXPECT_LE(b.xMax(), 400 + 1e-3f);
    EXPECT_LE(b.yMax(), 700 + 1e-3f);
    // The height of the whole wrapped paragraph at spacing 1, not of a single line.
    float single = t->PreferredHeight();
    t->lineSpacing = 2;
    EXPECT_NEAR(t->PreferredHeight(), 2 * single, 1e-3f);
    t->wrap = false;
    t->lineSpacing = 1;
    t->alignment = TextAnchor::MiddleRight;
    t->text = "short";
    // The box spans x 100 to 400 and y 100 to 700, so right-aligned text ends near 400 and its
    // middle is at y = 400.
    EXPECT_NEAR(t->TextBounds().xMax(), 400, 4);
    EXPECT_NEAR(t->TextBounds().Center().y, 400, t->LineHeight());
    t->text = "two\nlines";
    EXPECT_NEAR(t->PreferredHeight(), 2 * t->LineHeight(), 1e-3f);
}

TEST(TextLayout, PlainTextSpritesAndGlyphCoverage) {
    UiTestWorld w;
    Text* name = w.AddText("Name", {100, 500, 800, 100}, "<b>x</b>");
    name->richText = false;
    // With markup off, all eight characters of the string are laid out, brackets included.
    EXPECT_EQ(name->CharacterRects().size(), 8u);
    Text* coins = w.AddText("Coins", {100, 300, 800, 100}, "5 <sprite=0> <sprite name=Gem> <sprite=99>");
    coins->spriteAsset = "Ui/Icons";
    auto rects = coins->CharacterRects();
    ASSERT_EQ(rects.size(), 3u);  // the missing sprite 99 takes no box
    // A sprite entry has no character code, and its source is where its tag starts, after the 5
    // and the space.
    EXPECT_EQ(rects[1].ch, 0u);
    EXPECT_EQ(rects[1].source, 2);
    EXPECT_GT(rects[1].rect.height, 20);
    EXPECT_TRUE(name->CanShow(U'A'));
    EXPECT_FALSE(name->CanShow(U'\u9D28'));
    Text* lean = w.AddText("Lean", {100, 100, 800, 100}, "ab");
    int calls = 0;
    // Called once for each drawn character with its four corners, which it may change in place.
    lean->vertexOffset = [&](int, Vec2 c[4]) {
        ++calls;
        for (int i = 0; i < 4; ++i) c[i].x += 1000;
    };
    w.world.Step();
    EXPECT_EQ(calls, 2);
    const DrawRecord* rec = w.renderer->LastFrame().Camera("Main Camera")->Find("Lean");
    ASSERT_NE(rec, nullptr);
    // The text box starts at x = 100, so letters moved by 1000 must lie right of 1100; unmoved
    // they would end by 900.
    Vec3 shifted = w.camera->ScreenToWorldPoint({1100, 0, 0});
    EXPECT_GT(rec->area.x, shifted.x - 1e-3f);
}

}  // namespace
}  // namespace eng::testing
