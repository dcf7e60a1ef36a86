// The word list, the highlight markup, typing a text out, sliding a label in and shifting glyphs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/AlignToSide.h"
#include "core/ui/TextEffects.h"
#include "core/util/Lang.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UI.h"

namespace {
// Builds an 800 by 400 screen with a main camera and one canvas, which is what the labels need to
// be laid out. Label makes a plain text to attach an effect to, and Type records what AnimateText
// does to one.
class TextEffectsTest : public ::testing::Test {
  protected:
    TextEffectsTest() {
        eng::AddRenderSystem(world.GetEngine())->SetScreenSize(800, 400);
        eng::Object* cam = world.Create("Main Camera");
        cam->tag = "MainCamera";
        cam->SetPosition({0, 0, -10});
        cam->AddBehaviour<eng::Camera>();
        canvas = world.Create("Canvas");
        canvas->AddBehaviour<eng::Canvas>();
    }
    // Without a parent the label hangs directly below the canvas. The default width of 300 is also
    // the distance a sliding label has to travel.
    eng::Text* Label(const std::string& text, eng::Object* parent = nullptr, eng::Vec2 size = {300, 60}) {
        eng::Object* o = world.Create("Label", parent ? parent : canvas);
        o->AddBehaviour<eng::RectTransform>()->sizeDelta = size;
        auto* label = o->AddBehaviour<eng::Text>();
        label->text = text;
        return label;
    }
    // The typed texts frame by frame, with how many frames each stayed, until the text stops changing.
    std::vector<std::pair<std::string, int>> Type(const std::string& message, int maxFrames = 400) {
        eng::Text* label = Label(message);
        label->GetObject().AddBehaviour<AnimateText>();
        std::vector<std::pair<std::string, int>> seen;
        // The loop runs for all maxFrames frames, so the last entry is the finished text only if
        // typing fits into them. Equal texts in a row are merged into one entry with a frame
        // count, which makes the pauses measurable.
        for (int f = 0; f < maxFrames; ++f) {
            world.Step();
            if (!seen.empty() && seen.back().first == label->text)
                ++seen.back().second;
            else
                seen.emplace_back(label->text, 1);
        }
        return seen;
    }
    eng::TestWorld world;
    eng::Object* canvas = nullptr;
};
// The untyped rest stays in the text behind this fully transparent colour, so it keeps its room in
// the layout while the visible part grows.
const std::string kHidden = "<color=#00000000>";
// The opening tags of a highlight in the default colour. The matching end is "</color></b>", in
// reverse order.
const std::string kBold = "<b><color=#F76AFB>";
}  // namespace

// The lookup is case-sensitive and gives an empty string for an unknown name, so "levelX" is found
// while "LevelX" and "levelx" are not. Translate hands "Tap" back unchanged.
TEST(LangTest, WordsAreFoundByTheirExactFieldName) {
    const struct {
        const char* name;
        const char* english;
    } cases[] = {{"speed", "Speed"},
                 {"swimming", "Swimming"},
                 {"beginnerTraining", "Beginner training"},
                 {"proTraining", "Pro training"},
                 {"tapToStart", "Tap to start"},
                 {"pressA", "Press A"},
                 {"levelX", "Level <x>"},
                 {"LevelX", ""},
                 {"Speed", ""},
                 {"levelx", ""},
                 {"", ""},
                 {"coins", ""}};
    for (const auto& c : cases) EXPECT_EQ(Lang::GetString(c.name), c.english) << c.name;
    EXPECT_EQ(Lang::Translate("Tap"), "Tap");
}

// The text is cut at the asterisks and the segments are counted from 0: "a *big* day" gives "a ",
// "big", " day", and segment 1 is wrapped. "*Go* now" starts with an empty segment 0, so "Go" is
// still odd. "**" has an empty segment 1, which gets its tags all the same.
TEST_F(TextEffectsTest, ColouriseWrapsEveryOddSegmentAndDropsTheAsterisks) {
    auto* effect = Label("")->GetObject().AddBehaviour<AnimateText>();
    const struct {
        const char* input;
        bool noColour;
        std::string out;
    } cases[] = {
        {"a *big* day", false, "a " + kBold + "big</color></b> day"},
        {"a *big* day", true, "a <b>big</b> day"},
        {"*Go* now", false, kBold + "Go</color></b> now"},
        {"open *to the end", true, "open <b>to the end</b>"},
        {"plain", false, "plain"},
        {"**", false, kBold + "</color></b>"},
        {"", true, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(effect->Colourise(c.input, c.noColour), c.out) << c.input;
    // The effect's own hex replaces the default colour in the tags.
    effect->hex = "00FF00";
    EXPECT_EQ(effect->Colourise("*x*"), "<b><color=#00FF00>x</color></b>");
}

TEST_F(TextEffectsTest, TypingShowsACharacterAFrameAndPausesAfterCommasAndStops) {
    // At 60 frames a second the 0.25 s after a comma are 15 frames and the 0.5 s after a full stop
    // are 30. The space after the comma is typed as a character of its own.
    const auto seen = Type("Hi, duck.");
    const std::vector<std::pair<std::string, int>> expected = {
        {"H" + kHidden + "i, duck.", 1},  {"Hi" + kHidden + ", duck.", 1},
        {"Hi," + kHidden + " duck.", 15},  // 0.25 s after the comma
        {"Hi, " + kHidden + "duck.", 1},  {"Hi, d" + kHidden + "uck.", 1},
        {"Hi, du" + kHidden + "ck.", 1},  {"Hi, duc" + kHidden + "k.", 1},
        {"Hi, duck" + kHidden + ".", 1},  {"Hi, duck." + kHidden, 30},  // 0.5 s after the full stop
    };
    // One entry more than listed: after the last pause the hidden tag is dropped, which leaves the
    // plain message as a text of its own.
    ASSERT_GE(seen.size(), expected.size() + 1);
    for (size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(seen[n].first, expected[n].first) << n;
        EXPECT_NEAR(seen[n].second, expected[n].second, 1) << n;
    }
    EXPECT_EQ(seen.back().first, "Hi, duck.");
}

TEST_F(TextEffectsTest, TypingKeepsHighlightsAndTheLaidOutRestInBold) {
    // The hidden rest keeps its bold tags, as bold letters are wider, but not the highlight
    // colour, since an inner colour tag would make it visible. After "Go" is typed, the rest still
    // carries an empty bold pair.
    const auto seen = Type("*Go* on");
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, kBold + "G</color></b>" + kHidden + "<b>o</b> on");
    EXPECT_EQ(seen[1].first, kBold + "Go</color></b>" + kHidden + "<b></b> on");
    EXPECT_EQ(seen.back().first, kBold + "Go</color></b> on");

    const auto open = Type("a *b c");  // an unpaired asterisk highlights the rest
    EXPECT_EQ(open.back().first, "a " + kBold + "b c</color></b>");
}

TEST_F(TextEffectsTest, ATagIsPassedOverWholeUpToItsOwnClosingBracket) {
    struct Case {
        std::string message, firstStep;
    } cases[] = {
        {"<sprite=0 x>abc", "<sprite=0 x>a" + kHidden + "bc"},               // shorter than 17
        {"<sprite name=Coin Gold>!", "<sprite name=Coin Gold>!" + kHidden},  // longer than 17
        {"<b>Hi</b>", "<b>H" + kHidden + "i</b>"},
        {"a < b", "a" + kHidden + " < b"},  // a bracket that opens nothing is typed
    };
    for (const Case& c : cases) {
        // The tag does not use up a typing step: in the first case the 12 characters of the tag
        // appear together with the "a" that follows. Cutting inside a tag would show its pieces as
        // text.
        const auto seen = Type(c.message);
        ASSERT_GE(seen.size(), 2u) << c.message;
        EXPECT_EQ(seen[0].first, c.firstStep) << c.message;
        EXPECT_EQ(seen.back().first, c.message) << c.message;
    }
}

TEST_F(TextEffectsTest, TypingRunsWhileTheGameIsPaused) {
    world.SetTimeScale(0);
    // 120 frames are enough: five characters take one frame each, the comma 15 and the full stop
    // 30, about 50 in all.
    const auto seen = Type("Ok, go.", 120);
    EXPECT_EQ(seen.back().first, "Ok, go.");
}

TEST_F(TextEffectsTest, SlideMovesInFromItsOwnWidthOverHalfASecondBehindAMask) {
    eng::Object* panel = world.Create("Panel", canvas);
    panel->AddBehaviour<eng::RectTransform>()->sizeDelta = {600, 200};
    eng::Text* label = Label("Results", panel);
    label->GetObject().Get<eng::RectTransform>()->anchoredPosition = {40, 30};
    label->GetObject().AddBehaviour<TextSlideAnimation>();
    auto* rt = label->GetObject().Get<eng::RectTransform>();
    world.Step();
    // The slide puts a new object between the panel and the label. It takes over the label's
    // position and size, so the label now moves in the mask's space and ends at x 0 instead of 40.
    eng::Object* mask = label->GetObject().Parent();
    ASSERT_NE(mask, panel);
    EXPECT_EQ(mask->Parent(), panel);
    ASSERT_NE(mask->Get<eng::Mask>(), nullptr);
    EXPECT_FALSE(mask->Get<eng::Mask>()->showMaskGraphic);
    EXPECT_EQ(mask->Get<eng::RectTransform>()->anchoredPosition, (eng::Vec2{40, 30}));
    EXPECT_EQ(mask->Get<eng::RectTransform>()->Size(), (eng::Vec2{300, 60}));
    // At an even speed the first of 30 frames would cover 300 / 30 = 10 and reach -290. The label
    // is still left of that, so the movement starts slowly.
    const float first = rt->anchoredPosition.x;
    EXPECT_LT(first, -290);
    EXPECT_GT(first, -300);  // the first frame's time already counts
    world.Step(1, 0.2f);     // a long frame does not move it
    EXPECT_EQ(rt->anchoredPosition.x, first);
    // The long frame is not counted, so these 14 and the first one make 15 frames, 0.25 s.
    world.Step(14);
    EXPECT_NEAR(rt->anchoredPosition.x, -150, 1e-3);  // half way at 0.25 s
    // 33 counted frames are past the 30 that the slide takes. The effect then removes the mask,
    // its image and itself.
    world.Step(18);
    EXPECT_EQ(rt->anchoredPosition.x, 0);
    EXPECT_EQ(mask->Get<eng::Mask>(), nullptr);
    EXPECT_EQ(mask->Get<eng::Image>(), nullptr);
    EXPECT_EQ(label->GetObject().Get<TextSlideAnimation>(), nullptr);
}

TEST_F(TextEffectsTest, SlideCanUseTheParentAsMaskAndRunsWhilePaused) {
    eng::Object* panel = world.Create("Panel", canvas);
    panel->AddBehaviour<eng::RectTransform>()->sizeDelta = {600, 200};
    // The image is there before the slide starts, so the slide must remove only the mask it added
    // and leave this picture in place.
    auto* backdrop = panel->AddBehaviour<eng::Image>();
    eng::Text* label = Label("Results", panel, {200, 50});
    auto* slide = label->GetObject().AddBehaviour<TextSlideAnimation>();
    slide->useParentAsMask = true;
    world.SetTimeScale(0);
    world.Step();
    EXPECT_EQ(label->GetObject().Parent(), panel);
    ASSERT_NE(panel->Get<eng::Mask>(), nullptr);
    // The start comes from the label's own width of 200, not from the parent's 600.
    EXPECT_NEAR(label->GetObject().Get<eng::RectTransform>()->anchoredPosition.x, -200, 10);
    world.StepSeconds(0.6f);
    EXPECT_EQ(label->GetObject().Get<eng::RectTransform>()->anchoredPosition.x, 0);
    EXPECT_EQ(panel->Get<eng::Mask>(), nullptr);
    EXPECT_EQ(panel->Get<eng::Image>(), backdrop);  // a parent keeps its own picture
}

TEST_F(TextEffectsTest, SlideAlignsOnceThenDropsTheSideAlignment) {
    eng::Text* label = Label("Side");
    auto* align = label->GetObject().AddBehaviour<AlignToSide>();
    align->canvas = true;
    align->side = AlignToSide::Side::left;
    align->update = true;
    label->GetObject().AddBehaviour<TextSlideAnimation>();
    // Both behaviours place the label through anchoredPosition, so the alignment has to be gone
    // after one step, even with its update flag set, or the two would compete for x.
    world.Step();
    EXPECT_EQ(label->GetObject().Get<AlignToSide>(), nullptr);
}

TEST_F(TextEffectsTest, ItalicsShiftsEveryGlyphCornerByItsAmount) {
    eng::Text* label = Label("Tilt");
    auto* italics = label->GetObject().AddBehaviour<Italics>();
    italics->amount = 12;
    world.Step();
    ASSERT_TRUE(label->vertexOffset);
    eng::Vec2 corners[4] = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
    // The effect works through a callback on the label that edits the four corners of a glyph in
    // place. Corners at y 0 and at y 20 move by the same 12, so the glyph is shifted and not
    // slanted.
    label->vertexOffset(0, corners);
    EXPECT_EQ(corners[0], (eng::Vec2{12, 0}));
    EXPECT_EQ(corners[2], (eng::Vec2{22, 20}));
    // Disabling takes the callback off at once, without waiting for a step.
    italics->SetEnabled(false);
    EXPECT_FALSE(label->vertexOffset);
}
