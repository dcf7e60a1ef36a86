// The big box's rules without pixels: kinds to NPC types, page queues over kinds and saved states,
// captions, placeholders, highlights, the reveal's pacing and what the buttons ask for.
#include <gtest/gtest.h>

#include <memory>

#include "core/input/Input2.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "profile/SaveData.h"
#include "story/DialogueModel.h"

namespace {
using dialogue::Model;
using dialogue::Request;

// Builds a dialogue of any kind for the tests. The default of two pages leaves one page still to
// come after a fill, so tests that need the last page at once pass a single page instead.
template <typename T>
std::shared_ptr<T> Make(int id, Pages messages = {"one", "two"}) {
    auto d = std::make_shared<T>();
    d->id = id;
    d->messages = std::move(messages);
    return d;
}

class DialogueModelTest : public ::testing::Test {
  protected:
    // The log is cleared as well as the state, because some tests search it with Contains, and a
    // line left by an earlier test would satisfy them falsely.
    void SetUp() override {
        eng::StateResets::ResetAll();
        eng::Log::ClearRecent();
    }
    void TearDown() override { eng::StateResets::ResetAll(); }
    // Returns a reference to the one global profile, so a write through it is seen by the model's
    // next read. Assigning a whole new SaveProfile keeps later calls valid too.
    SaveData::SaveProfile& P() { return SaveData::currentSaveProfile; }
    // GoogleTest builds a new fixture for each test, so this starts fresh. Within a test it
    // carries its tutorial step and the parent last talked to from one Fill to the next.
    Model model;
};

TEST_F(DialogueModelTest, KindsMakeTheirTypesInOrder) {
    using T = NPC::Type;
    // No dialogue at all still has to give a type, so null maps to normal and is not an error.
    EXPECT_EQ(dialogue::TypeOf(nullptr), T::normal);
    EXPECT_EQ(dialogue::TypeOf(Make<Dialogue>(1).get()), T::normal);
    EXPECT_EQ(dialogue::TypeOf(Make<RaceDialogue>(1).get()), T::race);
    EXPECT_EQ(dialogue::TypeOf(Make<BattleDialogue>(1).get()), T::battle);
    EXPECT_EQ(dialogue::TypeOf(Make<BossDialogue>(1).get()), T::boss);
    EXPECT_EQ(dialogue::TypeOf(Make<QuestDialogue>(1).get()), T::quest);
    EXPECT_EQ(dialogue::TypeOf(Make<ShopDialogue>(1).get()), T::shop);
    EXPECT_EQ(dialogue::TypeOf(Make<TrainingDialogue>(1).get()), T::training);
    EXPECT_EQ(dialogue::TypeOf(Make<VozezDialogue>(1).get()), T::vozez);
    // From here on come kinds that fall back to normal: help, totem and competitor have no type of
    // their own.
    EXPECT_EQ(dialogue::TypeOf(Make<VozezHelpDialogue>(1).get()), T::normal);
    EXPECT_EQ(dialogue::TypeOf(Make<TotemDialogue>(1).get()), T::normal);
    EXPECT_EQ(dialogue::TypeOf(Make<CompetitorDialogue>(1).get()), T::normal);
    // The guide is a competitor for the beaten rule, but wears no challenge icon.
    EXPECT_TRUE(Make<VozezDialogue>(1)->Is<CompetitorDialogue>());
    EXPECT_FALSE(dialogue::IsChallenger(Make<VozezDialogue>(1).get()));
    EXPECT_TRUE(dialogue::IsChallenger(Make<BossDialogue>(1).get()));
}

// Fill picks one page list from the dialogue's kind and the saved profile. Each special list below
// has its own text, so a wrong choice shows up as the wrong words and not just the wrong count.
TEST_F(DialogueModelTest, PageQueueByKindAndSavedState) {
    auto race = Make<RaceDialogue>(12);
    // A single string, not a list: once the race has been challenged it replaces both ordinary
    // pages, whether the saved progress is 1 or 2.
    race->lostMessage = "again?";
    auto boss = Make<BossDialogue>(50);
    boss->lostMessage = "back for more";
    auto vozez = Make<VozezDialogue>(147);
    vozez->battledFirstMessages = {"left"};
    vozez->racedFirstMessages = {"right"};
    auto jelly = Make<JellyDialogue>(60);
    jelly->noCoinsMessages = {"no jelly"};
    auto cloud = Make<CloudBounceDialogue>(61);
    cloud->noCoinsMessages = {"too poor"};
    auto trainer = Make<TrainingDialogue>(129);
    trainer->skill = Skills::Skill::jumping;
    trainer->firstTimeMessages = {"first"};
    // The pro trainer looks at the objective before the duck's strength: at objective 15 or 19 a
    // duck without any XP gets the second or third visit pages, not the first-time ones.
    auto pro = Make<TrainingDialogue>(148);
    pro->proTraining = true;
    pro->firstTimeMessages = {"pro first"};
    pro->secondVisitMessages = {"second"};
    pro->thirdVisitMessages = {"third"};

    // The state function runs after the profile is wiped, so each row lists only what differs from
    // a new save.
    struct Case {
        const char* what;
        std::shared_ptr<Dialogue> dialogue;
        std::function<void()> state;
        Pages expected;
    };
    // Rows come in pairs around a limit where there is one: 0 and 1 jelly coins, 99 and 100 coins.
    // The limit itself already counts as enough.
    const std::vector<Case> cases = {
        {"race, never challenged", race, [] {}, {"one", "two"}},
        {"race, challenged", race, [&] { P().npcProgress[12] = 1; }, {"again?"}},
        {"race, beaten", race, [&] { P().npcProgress[12] = 2; }, {"again?"}},
        {"boss, fresh", boss, [] {}, {"one", "two"}},
        {"boss, lost once", boss, [&] { P().npcProgress[50] = 1; }, {"back for more"}},
        {"guide, right route", vozez, [] {}, {"right"}},
        {"guide, left route", vozez, [&] { P().wentLeft = true; }, {"left"}},
        {"jelly, none", jelly, [] {}, {"no jelly"}},
        {"jelly, one", jelly, [&] { P().jellyCoins = 1; }, {"one", "two"}},
        {"cloud, 99 coins", cloud, [&] { P().coins = 99; }, {"too poor"}},
        {"cloud, 100 coins", cloud, [&] { P().coins = 100; }, {"one", "two"}},
        {"trainer, skill unlearned", trainer, [] {}, {"first"}},
        {"trainer, skill learned",
         trainer,
         [&] { P().stats.SetXP(Skills::Skill::jumping, VavoStats::GetXP(1)); },
         {"one", "two"}},
        {"pro, new duck", pro, [] {}, {"pro first"}},
        {"pro, strong duck", pro, [&] { P().stats.SetXP(Skills::Skill::speed, 1554); }, {"one", "two"}},
        {"pro, objective 15", pro, [&] { P().currentObjectiveID = 15; }, {"second"}},
        {"pro, objective 19", pro, [&] { P().currentObjectiveID = 19; }, {"third"}},
        {"shop", Make<ShopDialogue>(116), [] {}, {"one", "two"}},
        {"totem", Make<TotemDialogue>(-1), [] {}, {"one", "two"}},
    };
    // The order matters: wipe, set the state, then fill, since Fill reads the profile when it is
    // called. One model serves all rows, so Fill must replace the old queue and not add to it.
    for (const Case& c : cases) {
        SaveData::currentSaveProfile = SaveData::SaveProfile();
        c.state();
        model.Fill(c.dialogue, c.dialogue->id, "Overworld");
        EXPECT_EQ(model.dialogueQueue, c.expected) << c.what;
    }
}

TEST_F(DialogueModelTest, QuestAndTutorialStepsPastTheEndShowNothingAndLog) {
    auto quest = Make<QuestDialogue>(10);
    quest->questID = 0;
    // Each quest step holds two page lists: the first is shown before the step has started, the
    // second once stepStarted is set.
    quest->steps = {{{"start"}, {"back again"}}, {{"hand in"}, {}}};
    model.Fill(quest, 10, "Overworld");
    EXPECT_EQ(model.dialogueQueue, Pages{"start"});
    P().questData.quests[0].stepStarted = true;
    model.Fill(quest, 10, "Overworld");
    EXPECT_EQ(model.dialogueQueue, Pages{"back again"});
    // There are two steps, numbered 0 and 1, so 2 is one past the end. The queue must come out
    // empty instead of keeping "back again" from the fill before.
    P().questData.quests[0].currentStep = 2;
    model.Fill(quest, 10, "Overworld");
    EXPECT_TRUE(model.dialogueQueue.empty());
    EXPECT_TRUE(eng::Log::Contains("the saved step 2 has no pages"));

    // The ordinary pages are empty on purpose, so whatever lands in the queue can only come from
    // the steps.
    auto tutorial = Make<TutorialDialogue>(-1, {});
    tutorial->steps = {{{"a"}, false, true}, {{"b"}, true, false}};
    // Fill's result says whether time should stop. Outside the overworld Fill also moves
    // tutorialStep on by itself, from 0 to 1 here, so the next call shows "b".
    EXPECT_TRUE(model.Fill(tutorial, -1, "Race")) << "a tutorial outside the overworld stops time";
    EXPECT_EQ(model.tutorialStep, 1);
    EXPECT_TRUE(model.Fill(tutorial, -1, "Race"));
    EXPECT_EQ(model.dialogueQueue, Pages{"b"});
    // With both steps used up, time must not stop for a box that has nothing to show.
    EXPECT_FALSE(model.Fill(tutorial, -1, "Race"));
    EXPECT_TRUE(model.dialogueQueue.empty());
    EXPECT_TRUE(eng::Log::Contains("step 2 has no pages"));
    model.tutorialStep = 0;
    EXPECT_FALSE(model.Fill(tutorial, -1, "Overworld"));
    EXPECT_EQ(model.tutorialStep, 0) << "the overworld moves on only when the top button is pressed";
}

TEST_F(DialogueModelTest, TheSecondParentDropsItsLastPage) {
    auto mum = Make<Dialogue>(164, {"a", "b", "c"});
    auto dad = Make<Dialogue>(165, {"x", "y"});
    model.Fill(mum, 164, "Overworld");
    EXPECT_EQ(model.dialogueQueue.size(), 3u);
    // Set by hand to stand for a finished talk with the first parent. ButtonRequests reaches the
    // same state through BottomButton.
    model.talkedToParent = 164;
    model.Fill(dad, 165, "Overworld");
    EXPECT_EQ(model.dialogueQueue, Pages{"x"});
}

TEST_F(DialogueModelTest, Captions) {
    // TopLabel writes this on each call. It is shared by all rows, so a row with a caption after
    // one without also proves that the button is switched back on.
    bool active = true;
    struct Case {
        const char* what;
        std::shared_ptr<Dialogue> dialogue;
        int npc;
        std::function<void()> state;
        const char* top;
        const char* bottom;
    };
    auto tutorialVozez = Make<VozezDialogue>(147);
    tutorialVozez->tutorial = true;
    tutorialVozez->racedFirstMessages = {"go"};
    auto plainVozez = Make<VozezDialogue>(147);
    plainVozez->racedFirstMessages = {"hi"};
    // Every list this trainer may choose from has one page, because with more pages waiting the
    // top button would say NEXT and hide the caption under test.
    auto pro = Make<TrainingDialogue>(148, {"x"});
    pro->proTraining = true;
    pro->firstTimeMessages = {"x"};
    pro->thirdVisitMessages = {"x"};
    // Captions depend on the id as well as the kind: shop 163 has no top caption where shop 116
    // says SHOP, and plain dialogue 176 says YES where 4 has none.
    const std::vector<Case> cases = {
        {"race", Make<RaceDialogue>(12, {"x"}), 12, [] {}, "RACE", "CLOSE"},
        {"battle", Make<BattleDialogue>(13, {"x"}), 13, [] {}, "BATTLE", "CLOSE"},
        {"boss fresh", Make<BossDialogue>(50, {"x"}), 50, [] {}, "Begin", "CLOSE"},
        {"boss faced", Make<BossDialogue>(50, {"x"}), 50, [&] { P().npcProgress[50] = 1; }, "Begin",
         "FORFEIT"},
        {"shop", Make<ShopDialogue>(116, {"x"}), 116, [] {}, "SHOP", "CLOSE"},
        {"dye keeper", Make<ShopDialogue>(163, {"x"}), 163, [] {}, "", "CLOSE"},
        {"trainer", Make<TrainingDialogue>(20, {"x"}), 20, [&] { P().stats.SetXP(Skills::Skill::speed, 50); },
         "TRAIN", "CLOSE"},
        {"pro, weak duck", pro, 148, [] {}, "OKAY", "CLOSE"},
        {"pro, strong at 19", pro, 148,
         [&] {
             P().stats.SetXP(Skills::Skill::speed, 2000);
             P().currentObjectiveID = 19;
         },
         "", "CLOSE"},
        {"guide tutorial", tutorialVozez, 147, [] {}, "OKAY", "CLOSE"},
        {"guide, no tutorial", plainVozez, 147, [] {}, "", "CLOSE"},
        {"totem", Make<TotemDialogue>(-1, {"x"}), -1, [] {}, "OKAY", "CLOSE"},
        {"help", Make<VozezHelpDialogue>(143, {"x"}), 143, [] {}, "OKAY", "CLOSE"},
        {"plain", Make<Dialogue>(4, {"x"}), 4, [] {}, "", "CLOSE"},
        {"store duck", Make<Dialogue>(176, {"x"}), 176, [] {}, "YES", "CLOSE"},
        {"more pages", Make<RaceDialogue>(12, {"x", "y"}), 12, [] {}, "NEXT", "CLOSE"},
        {"first trainer's choice", Make<TrainingDialogue>(129, {"x", "y", "z"}), 129,
         [&] { P().stats.SetXP(Skills::Skill::speed, 50); }, "NEXT", "CLOSE"},
    };
    for (const Case& c : cases) {
        SaveData::currentSaveProfile = SaveData::SaveProfile();
        c.state();
        // A new model per row, so nothing remembered from the previous talk can change the pages
        // or captions.
        model = Model();
        model.Fill(c.dialogue, c.npc, "Overworld");
        EXPECT_EQ(model.TopLabel(active), c.top) << c.what;
        // The caption is wrapped in std::string because comparing two const char pointers would
        // compare addresses, not text.
        EXPECT_EQ(active, std::string(c.top) != "") << c.what;
        EXPECT_EQ(model.BottomLabel(), c.bottom) << c.what;
    }
    // The first trainer: with two pages left the choice is flying or swimming.
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    model = Model();
    model.Fill(Make<TrainingDialogue>(129, {"x", "y"}), 129, "Overworld");
    // Fill makes 129 the current talker; the queue is then set by hand, so the test does not
    // depend on which pages a new profile gets.
    model.dialogueQueue = {"choose", "last"};
    EXPECT_EQ(model.TopLabel(active), "FLYING");
    EXPECT_EQ(model.BottomLabel(), "SWIMMING");
    EXPECT_FALSE(model.decorated);
    // One page is left now. Another trainer would show TRAIN at this point, but this one shows
    // nothing on top.
    model.RemoveMessage();
    EXPECT_EQ(model.TopLabel(active), "");
    EXPECT_FALSE(active) << "after the choice only the bottom button is left";
}

TEST_F(DialogueModelTest, ColouriseExamples) {
    EXPECT_EQ(dialogue::Colourise("Hi *Bob*, ok", false, "FF0000"),
              "Hi <b><color=#FF0000>Bob</color></b>, ok");
    // With the flag set the highlight is bold only and the given colour goes unused.
    EXPECT_EQ(dialogue::Colourise("Hi *Bob*", true, "FF0000"), "Hi <b>Bob</b>");
    EXPECT_EQ(dialogue::Colourise("a *b c", false, "00FF00"), "a <b><color=#00FF00>b c</color></b>")
        << "a lone star highlights the rest";
    EXPECT_EQ(dialogue::Colourise("plain", false, "000000"), "plain");
    // Each channel from 0 to 1 becomes two hex digits, and the fourth value, alpha, is left out.
    EXPECT_EQ(dialogue::Hex({1, 0, 0, 1}), "FF0000");
}

TEST_F(DialogueModelTest, PlaceholdersFillAndATypedNameStaysPlain) {
    P().name = "Bob";
    P().flyFirst = true;
    model.npcId = 4;
    Input2::touchUsed = true;  // the prompts speak to the input used last: here a finger
    // The stars around the name survive this step, since Colourise turns them into highlights
    // later.
    EXPECT_EQ(model.ReplacePlaceholders("<Action> for <skill>, *<name>*! <x>"), "Tap for flying, *Bob*! 10");
    // The value of <x> depends on both the talker and the route: 4 gives 10 and then 3 once
    // wentLeft is set, 140 gives 10 even with it set, and -1 gives nothing.
    P().wentLeft = true;
    EXPECT_EQ(model.ReplacePlaceholders("<x>"), "3");
    model.npcId = 140;
    EXPECT_EQ(model.ReplacePlaceholders("<x>"), "10");
    model.npcId = -1;
    EXPECT_EQ(model.ReplacePlaceholders("<x>"), "");
    EXPECT_EQ(model.ReplacePlaceholders("<menuaction>"), "Tapping on that *menu button* up there");

    // A "*" or "<" in the name changes neither the highlights nor the markup.
    P().name = "*<b>X";
    // The three calls must run in this order. The name has to pass Colourise without its star
    // counting as a highlight, and ShowPlain then brings its characters back for display.
    const std::string page = model.ReplacePlaceholders("Go *<name>* go");
    const std::string shown = dialogue::ShowPlain(dialogue::Colourise(page, false, "FF0000"));
    // The bytes after "<" are a zero-width space in UTF-8, which keeps the name's "<b>" from being
    // read as a tag. The literal is split there because a "b" directly after \x8B would be taken
    // as another hex digit.
    EXPECT_EQ(shown,
              "Go <b><color=#FF0000>*<\xE2\x80\x8B"
              "b>X</color></b> go");
}

TEST_F(DialogueModelTest, RevealPacing) {
    struct Step {
        int revealed;
        float wait;
    };
    // Plays a page to its end and records, after each step, how many characters are uncovered and
    // how long to wait before the next.
    auto run = [](const std::string& page, int speed) {
        std::vector<Step> steps;
        dialogue::PageReveal reveal(page);
        float wait = 0;
        while (reveal.Step(speed, wait)) steps.push_back({reveal.revealed(), wait});
        return steps;
    };
    auto steps = run("A, b. c", 1);
    // An assert, not an expect: the loop below indexes a seven-entry table, so a wrong count has
    // to stop the test here.
    ASSERT_EQ(steps.size(), 7u);
    // The comma, second in the page, waits 0.25 and the full stop, fifth, waits 0.5; letters and
    // spaces add no pause.
    const float waits[] = {0, 0.25f, 0, 0, 0.5f, 0, 0};
    for (size_t n = 0; n < steps.size(); ++n) {
        EXPECT_EQ(steps[n].revealed, static_cast<int>(n) + 1);
        EXPECT_FLOAT_EQ(steps[n].wait, waits[n]) << n;
    }
    // Stars and tags cost nothing; a tag is skipped to its own ">" whatever its length.
    steps = run("*a*<sprite name=\"CoinGold\">b<size=40>c", 1);
    // Three steps for a, b and c. The sprite takes a place in the count without a step of its own,
    // so the second step goes from 1 to 3, while the size tag takes none.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1].revealed, 3) << "the sprite's cover falls with the next letter";
    // Hurrying jumps four characters a step and quarters the pauses.
    steps = run("Hello. World!", 4);
    // Thirteen characters in jumps of 4, 4, 4 and 1. The second jump is "o. W", and a full stop
    // inside a jump brings no pause.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_FLOAT_EQ(steps[1].wait, 0);
    steps = run("abc. ", 4);
    EXPECT_FLOAT_EQ(steps[0].wait, 0);
    steps = run("....", 4);
    // Here the jump begins with a full stop, so the pause is 0.5 / 4 = 0.125. In "abc." it stands
    // at the end of the jump and costs nothing.
    EXPECT_FLOAT_EQ(steps[0].wait, 0.125f);
}

TEST_F(DialogueModelTest, CloseRules) {
    auto d = Make<Dialogue>(4, {"a", "b"});
    model.Fill(d, 4, "Overworld");
    EXPECT_TRUE(model.BottomButtonAllowed());
    // Changed after Fill and still obeyed, so the model reads the shared dialogue itself and not a
    // copy taken when filling.
    d->noEarlyCloseButton = true;
    EXPECT_FALSE(model.BottomButtonAllowed());
    model.RemoveMessage();
    EXPECT_TRUE(model.BottomButtonAllowed()) << "the last page can be closed";
    model.Fill(Make<TutorialDialogue>(-1), -1, "Overworld");
    EXPECT_FALSE(model.BottomButtonAllowed());
}

// The buttons return requests for the caller to carry out in order. TopButton does not turn the
// page itself, which is why the test calls RemoveMessage after a next.
TEST_F(DialogueModelTest, ButtonRequests) {
    model.Fill(Make<RaceDialogue>(12, {"a", "b"}), 12, "Overworld");
    EXPECT_EQ(model.TopButton("Overworld"), std::vector<Request>{Request::next});
    model.RemoveMessage();
    EXPECT_EQ(model.TopButton("Overworld"), std::vector<Request>{Request::race});
    EXPECT_EQ(model.BottomButton(), std::vector<Request>{Request::close});

    P().npcProgress[50] = 1;
    model.Fill(Make<BossDialogue>(50, {"a"}), 50, "Overworld");
    EXPECT_EQ(model.TopButton("Overworld"), std::vector<Request>{Request::begin});
    EXPECT_EQ(model.BottomButton(), std::vector<Request>{Request::forfeit});

    // At objective 15 closing any last page marks the pro trainer; at 19 it moves him.
    P().currentObjectiveID = 15;
    model.Fill(Make<Dialogue>(4, {"a"}), 4, "Overworld");
    // The result is ignored because the effect checked here is the write to the saved profile.
    model.BottomButton();
    EXPECT_EQ(P().npcProgress[148], 2);
    P().currentObjectiveID = 19;
    // The extra parentheses keep the macro from splitting the braced list at its comma. The
    // comparison also fixes the order: the move comes before the close.
    EXPECT_EQ(model.BottomButton(), (std::vector<Request>{Request::moveMasterDove, Request::close}));

    // The parents: 164 twice does nothing, 164 then 165 wipes to the credits.
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    model = Model();
    model.Fill(Make<Dialogue>(164, {"a"}), 164, "Overworld");
    EXPECT_EQ(model.BottomButton(), std::vector<Request>{Request::close});
    model.Fill(Make<Dialogue>(164, {"a"}), 164, "Overworld");
    EXPECT_EQ(model.BottomButton(), std::vector<Request>{Request::close});
    // Two pages are needed: closing with 164 was remembered, so this fill drops the last one and
    // leaves "a" as the final page, where closing starts the wipe.
    model.Fill(Make<Dialogue>(165, {"a", "b"}), 165, "Overworld");
    EXPECT_EQ(model.BottomButton(), (std::vector<Request>{Request::wipeToCredits, Request::close}));

    // The guide's tutorial challenge and its help trip.
    auto vozez = Make<VozezDialogue>(147);
    vozez->tutorial = true;
    vozez->racedFirstMessages = {"go"};
    // The new profile has not gone left, so the raced-first list is used, and its single page puts
    // the challenge on the top button at once.
    model.Fill(vozez, 147, "Overworld");
    EXPECT_EQ(model.TopButton("Overworld"), std::vector<Request>{Request::vozezChallenge});
    model.Fill(Make<VozezHelpDialogue>(143, {"a"}), 143, "Overworld");
    // Here the close comes first and the travel after it, unlike the lists above, which end with
    // the close.
    EXPECT_EQ(model.TopButton("Overworld"), (std::vector<Request>{Request::close, Request::vozezTravel}));
}

}  // namespace
