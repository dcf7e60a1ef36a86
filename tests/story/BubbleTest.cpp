// The speech bubble: its typing pace and markup checked against one table shared with the big
// box's letter reveal, the speaker's highlight colour, a typed name shown as typed, and a beaten
// challenger typing its line when the duck comes back to it.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "../overworld/OverworldFixture.h"
#include "looks/VavoGraphicsHolder.h"
#include "story/BigDialogue.h"
#include "story/BubbleReveal.h"
#include "story/DialogueModel.h"
#include "story/OverworldNPCs.h"
#include "story/SmallDialogue.h"

namespace bubble_test {

using Pause = std::pair<std::string, float>;  // the text shown when it stops, and for how long
struct PacingCase {
    std::string line;
    std::vector<Pause> pauses;
};
// Both reveals stop on the same marks for the same time; markup costs no time.
const std::vector<PacingCase>& PacingTable() {
    static const std::vector<PacingCase> table = {
        {"Hello there, little duck. Off you go!",
         {{"Hello there,", 0.25f},
          {"Hello there, little duck.", 0.5f},
          {"Hello there, little duck. Off you go!", 0.5f}}},
        {"A *bold* word, then more?", {{"A bold word,", 0.25f}, {"A bold word, then more?", 0.5f}}},
        {"Tags <color=#FF0000>cost</color> nothing. Ok", {{"Tags cost nothing.", 0.5f}}},
        {"No stops at all", {}},
    };
    return table;
}

std::string Plain(const std::string& line) {
    std::string s = line;
    s.erase(std::remove(s.begin(), s.end(), '*'), s.end());
    return eng::Log::StripTags(s);
}

TEST(RevealPacing, TheBoxStopsAfterEachMarkOfTheTable) {
    for (const PacingCase& c : PacingTable()) {
        dialogue::PageReveal reveal(c.line);
        std::vector<Pause> got;
        float wait = 0;
        while (reveal.Step(1, wait))
            if (wait > 0)
                got.emplace_back(Plain(c.line).substr(0, static_cast<size_t>(reveal.revealed())), wait);
        EXPECT_EQ(got, c.pauses) << c.line;
    }
}

TEST(RevealPacing, TheBubbleStopsOnEachMarkOfTheTableAndTypesOneLetterAFrame) {
    for (const PacingCase& c : PacingTable()) {
        dialogue::BubbleReveal reveal(c.line, "FF0000");
        std::vector<Pause> got;
        float wait = 0;
        size_t shown = 0;
        while (reveal.Step(1.0f / 60, wait)) {
            const std::string sofar = reveal.VisibleSoFar();
            EXPECT_EQ(sofar.size(), shown + 1) << c.line << ": one more letter each frame";
            shown = sofar.size();
            EXPECT_NE(reveal.shown().find("<color=#00000000>"), std::string::npos) << "the rest laid out";
            if (wait > 0) got.emplace_back(sofar, wait);
        }
        EXPECT_EQ(got, c.pauses) << c.line;
        EXPECT_EQ(reveal.shown(), dialogue::Colourise(c.line, false, "FF0000"));
    }
}

TEST(RevealPacing, TheBubbleHaltsWhileTimeStandsStillAndKeepsHighlightsPaired) {
    dialogue::BubbleReveal reveal("Go *fast* now", "00FF00");
    float wait = 0;
    for (int n = 0; n < 5; ++n) reveal.Step(1.0f / 60, wait);
    EXPECT_EQ(reveal.VisibleSoFar(), "Go fa");
    EXPECT_EQ(reveal.shown(), "Go <b><color=#00FF00>fa</color></b><color=#00000000><b>st</b> now</color>");
    reveal.Step(0, wait);  // the letter already reached still shows
    const std::string held = reveal.VisibleSoFar();
    for (int n = 0; n < 30; ++n) reveal.Step(0, wait);
    EXPECT_EQ(reveal.VisibleSoFar(), held) << "paused game, paused bubble";
}

class BubbleTest : public overworld_test::OverworldTest {
  protected:
    BubbleTest() { NPC::dialoguesLoaded = true; }
    void Tap(eng::Key key) {
        Press(key);
        world.Step(1);
        Release(key);
        world.Step(4);
    }
};

TEST_F(BubbleTest, TheSpeakersBodyColourHighlightsAndGreysUseTheirEyes) {
    const auto& colours = VavoGraphicsHolder::Shared().bodyColours;
    ASSERT_GT(colours.size(), 27u);
    VavoAppearance look;
    look.bodyColourID = 27;  // grey in the big box, not in the bubble
    EXPECT_EQ(SmallDialogue::HexFor(look), dialogue::Hex(colours[27].colour));
    look.bodyColourID = 26;
    look.eyeHue = 0;
    EXPECT_EQ(SmallDialogue::HexFor(look), "CC2929");
}

TEST_F(BubbleTest, ATypedNameInTheLineShowsAsTyped) {
    SaveData::currentSaveProfile.name = "*Bo<b>";
    SmallDialogue::SetText("Feathers up, <name>!", VavoAppearance());
    SmallDialogue::Show();
    world.StepSeconds(2);
    EXPECT_EQ(SmallDialogue::text.find("<b>"), std::string::npos) << SmallDialogue::text;
    EXPECT_NE(SmallDialogue::text.find("*Bo<"), std::string::npos) << SmallDialogue::text;
}

TEST_F(BubbleTest, ABeatenChallengerTypesItsLineWhenTheDuckComesBack) {
    Fill("Path", {-4, -2}, {4, 2});
    Duck({0, 0});
    auto race = std::make_shared<RaceDialogue>();
    race->id = 12;
    race->messages = {"Race me!"};
    race->lostMessage = "Again!";
    race->smallMessage = "Fast feet, fast duck. Well run!";
    NPC::dialogues.push_back(race);
    OverworldNPCs::Placement p;
    p.id = 12;
    p.position = {0, 0.5f, 0};
    p.look.bodyColourID = 7;
    OverworldNPCs::Create(world.GetEngine(), p, nullptr);
    world.Step(40);
    Tap(eng::Key::Space);
    ASSERT_TRUE(world.StepUntil([] { return BigDialogue::showing; }, 30)) << "the challenge opens the box";
    BigDialogue::instance.Get()->Close();
    world.Step(10);
    // The race is won: the results mark the challenger beaten.
    SaveData::currentSaveProfile.npcProgress[12] = 2;

    // Away and back with the arrow keys, then the action key.
    Press(eng::Key::DownArrow);
    world.Step(6);
    Release(eng::Key::DownArrow);
    world.Step(40);
    ASSERT_NE(At(), eng::Vec2(0, 0)) << "a step away";
    Press(eng::Key::UpArrow);
    world.Step(6);
    Release(eng::Key::UpArrow);
    world.Step(40);
    ASSERT_EQ(At(), eng::Vec2(0, 0)) << "and back beside the challenger";
    world.Step(20);
    Tap(eng::Key::Space);
    ASSERT_TRUE(world.StepUntil([] { return SmallDialogue::showing; }, 30));
    EXPECT_FALSE(BigDialogue::showing);
    // It types: a few letters after a few frames, the whole line in the end.
    world.Step(3);
    const size_t hidden = SmallDialogue::text.find("<color=#00000000>");
    ASSERT_NE(hidden, std::string::npos) << "the rest waits, laid out but clear";
    const std::string early = eng::Log::StripTags(SmallDialogue::text.substr(0, hidden));
    EXPECT_FALSE(early.empty());
    EXPECT_LT(early.size(), 10u) << early;
    world.StepSeconds(3);
    EXPECT_EQ(SmallDialogue::text.find("<color=#00000000>"), std::string::npos);
    EXPECT_EQ(eng::Log::StripTags(SmallDialogue::text), "Fast feet, fast duck. Well run!");
}

}  // namespace bubble_test
