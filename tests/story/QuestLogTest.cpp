// The quest log: the list's order and colours for a fixture profile, what the detail pane says in
// each state (and when a quest has no dialogue to say it with), and the page opened from the
// options panel's QUESTS switch and read with the keyboard alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "../overworld/OverworldFixture.h"
#include "core/input/GamepadSelectionController.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformSetup.h"
#include "profile/Quest.h"
#include "profile/SystemMenu.h"
#include "story/QuestLogState.h"
#include "story/QuestsUI.h"

namespace questlog_test {

using Status = SaveData::QuestStatus;
// These ids do two jobs: Set uses them as indexes into the save's quest array and QuestOf compares
// them with Quest::id. A quest's id and its slot in the save therefore have to stay the same
// number.
constexpr int kEggHunt = 0, kLostLetters = 1, kLostKite = 7, kBeeFriends = 10, kRaceMedals = 21,
              kBattleMedals = 22;

// The tests write the state of quests straight into the current save profile and then read back
// what the quest log makes of it, first through the questlog functions and later through the page
// itself.
class QuestLogTest : public overworld_test::OverworldTest {
  protected:
    // Assigned in the body because the base class has to build the world first; the fakes go into
    // that world's engine.
    QuestLogTest() { fakes = eng::InstallPlatformFakes(world.GetEngine()); }
    static void Set(int id, Status s) { SaveData::currentSaveProfile.questData.quests[id].status = s; }
    static std::vector<std::string> Names(const std::vector<eng::AssetPtr<Quest>>& quests) {
        std::vector<std::string> out;
        for (const auto& q : quests) out.push_back(q->name);
        return out;
    }
    // Searches the listed quests by id and gives null when the id is not among them, so a result
    // needs checking before it is dereferenced.
    static eng::AssetPtr<Quest> QuestOf(int id) {
        for (const auto& q : SaveData::listedQuests())
            if (q->id == id) return q;
        return nullptr;
    }
    // Three frames pass after the press and three more after the release, so two taps of the same
    // key arrive as two presses and not as one long hold.
    void Tap(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step(3);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(3);
    }
    eng::PlatformFakes fakes{};
};

// Bee Friends has id 10 and Egg Hunt id 0, yet Bee Friends is expected first: within a state the
// name decides, not the id.
TEST_F(QuestLogTest, FinishedThenRunningThenNotStartedEachByNameAndNoObjectives) {
    Set(kBeeFriends, Status::finished);
    Set(kEggHunt, Status::finished);
    Set(kLostKite, Status::started);
    Set(kRaceMedals, Status::started);
    const auto order = questlog::Ordered();
    // Sorting must not lose or repeat a quest, so the ordered list is as long as the listed one.
    ASSERT_EQ(order.size(), SaveData::listedQuests().size());
    const auto names = Names(order);
    // Guards the begin() + 4 below and makes sure at least one quest is left behind the four that
    // were set.
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"Bee Friends", "Egg Hunt", "Lost Kite", "Race Medals"}));
    // The alphabet starts again at the fifth name, so the tail is checked by itself. Lost Letters,
    // for one, was not set here and comes after Race Medals although its name sorts before it.
    EXPECT_TRUE(std::is_sorted(names.begin() + 4, names.end())) << "the rest, not started, by name";
    for (const auto& q : order) EXPECT_FALSE(q->isAnObjective) << q->name;
}

TEST_F(QuestLogTest, TheDetailPaneSaysTheStateAndOneLine) {
    // The assets are loaded as plain dialogues; the cast keeps those that carry a quest, and
    // DialogueOf then picks from them by quest id.
    std::vector<eng::AssetPtr<QuestDialogue>> dialogues;
    for (const auto& d : eng::GetAssets().LoadAll<Dialogue>("Dialogue"))
        if (auto q = std::dynamic_pointer_cast<const QuestDialogue>(d)) dialogues.push_back(q);
    // The medal rows come in pairs that differ in wentLeft alone. Going left asks for 10 race
    // medals and 3 battle medals, going right for 3 and 10, so the line has to follow the route in
    // the save.
    struct Case {
        int quest;
        Status state;
        bool wentLeft;
        const char* status;
        const char* contains;
    } cases[] = {
        {kBattleMedals, Status::notStarted, false, "Not Started", "This quest starts in *Brawlbury*"},
        {kRaceMedals, Status::started, false, "Started", "*3 race medals*"},
        {kRaceMedals, Status::started, true, "Started", "*10 race medals*"},
        {kBattleMedals, Status::started, false, "Started", "*10 battle medals*"},
        {kBattleMedals, Status::started, true, "Started", "*3 battle medals*"},
        {kRaceMedals, Status::finished, false, "Finished", "Atta duck."},
    };
    // Describe is handed the quest and its dialogue but neither the state nor the route, so both
    // must be in the profile before it is called.
    for (const Case& c : cases) {
        Set(c.quest, c.state);
        SaveData::currentSaveProfile.wentLeft = c.wentLeft;
        const auto quest = QuestOf(c.quest);
        ASSERT_TRUE(quest);
        const auto d = questlog::Describe(*quest, questlog::DialogueOf(dialogues, c.quest));
        EXPECT_EQ(d.status, c.status) << c.quest;
        EXPECT_NE(d.line.find(c.contains), std::string::npos) << c.quest << ": " << d.line;
        EXPECT_EQ(d.line.find("<x>"), std::string::npos);
    }
    // A quest without its dialogue, or with an empty first step, says nothing and tells the log.
    const auto quest = QuestOf(kLostKite);
    Set(kLostKite, Status::started);
    QuestDialogue empty;
    empty.questID = kLostKite;
    // This gives the dialogue one step without any pages, which is a different case from the null
    // dialogue tried first.
    empty.steps.push_back({});
    const QuestDialogue* broken[] = {nullptr, &empty};
    for (const QuestDialogue* dialogue : broken) {
        // Without this the second pass could be satisfied by the message that the first pass left
        // in the log.
        eng::Log::ClearRecent();
        EXPECT_EQ(questlog::Describe(*quest, dialogue).line, "");
        EXPECT_TRUE(eng::Log::Contains("has no dialogue"));
    }
}

TEST_F(QuestLogTest, OpenedFromTheOptionsWithTwoQuestsRunningAndReadByKeyboard) {
    Set(kLostLetters, Status::started);
    Set(kEggHunt, Status::started);
    // Set by hand because no key has been pushed yet when the menu is created.
    Input2::lastActionType = Input2::ActionType::keyboard;
    eng::Object* root = eng::Templates::Instantiate(SystemMenu::kTemplate);
    auto* menu = root->GetInChildren<SystemMenu>(true);
    ASSERT_TRUE(menu->quests.Get()) << "the options panel holds the quest page beside it";
    menu->GetObject().SetActive(true);
    world.Step(30);
    eng::Object* questsSwitch = world.Find("Quests");
    ASSERT_TRUE(questsSwitch && questsSwitch->ActiveInHierarchy());
    auto& cursor = GamepadSelectionController::instance();
    // The cursor is put straight on the switch, so the test does not depend on where the options
    // panel starts it or how many steps away the switch is.
    cursor.Select(questsSwitch->Get<GamepadSelectable>());
    Tap(eng::Key::Space);
    world.StepSeconds(1);
    QuestsUI* log = QuestsUI::instance.Get();
    ASSERT_TRUE(log && log->GetObject().ActiveInHierarchy()) << "QUESTS opens the quest log";
    EXPECT_FALSE(menu->GetObject().ActiveSelf());
    EXPECT_TRUE(QuestLogState::open);
    // Game time stands still from here until the log closes, while frames go on stepping; the taps
    // below must still be answered at a time scale of 0.
    EXPECT_EQ(eng::Time::timeScale(), 0);
    ASSERT_EQ(log->questInfos.size(), SaveData::listedQuests().size());
    EXPECT_EQ(log->questInfos[0]->name, "Egg Hunt");
    EXPECT_EQ(log->questInfos[1]->name, "Lost Letters");
    EXPECT_EQ(log->list.rows, static_cast<int>(log->questInfos.size()));

    // The first row has the cursor: the action key shows it, a step down and again the next.
    world.Step(30);
    Tap(eng::Key::Space);
    EXPECT_TRUE(log->questDetails.Get()->ActiveSelf());
    // The header shows the quest's name in capitals, while questInfos above holds it as written in
    // the asset.
    EXPECT_EQ(log->currentQuestName->text, "EGG HUNT");
    EXPECT_EQ(log->currentQuestStatus->text, "Started");
    EXPECT_TRUE(log->avatar.Get()->ActiveSelf());
    EXPECT_FALSE(log->mysteryAvatar.Get()->ActiveSelf());
    EXPECT_FALSE(log->speechBubble->text.empty());
    Tap(eng::Key::DownArrow);
    Tap(eng::Key::Space);
    EXPECT_EQ(log->currentQuestName->text, "LOST LETTERS");

    // Escape slides it away and time runs again.
    Tap(eng::Key::Escape);
    // Leaves the slide time to end: the page is expected to be inactive and the time scale back at
    // 1 only after it.
    world.StepSeconds(1);
    EXPECT_FALSE(log->GetObject().ActiveSelf());
    EXPECT_FALSE(QuestLogState::open);
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

// No options menu exists here, so Open has to bring up the page without one. Opening again after a
// close must reuse that page, which is why the count at the end is one and not two.
TEST_F(QuestLogTest, TheEntryPointOpensALonePageAndClosesIt) {
    QuestLogState::Open();
    world.Step(2);
    ASSERT_TRUE(QuestsUI::instance.Get());
    EXPECT_TRUE(QuestLogState::open);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    QuestLogState::Close();
    world.StepSeconds(1);
    EXPECT_FALSE(QuestLogState::open);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    QuestLogState::Open();  // the same page again
    world.Step(2);
    EXPECT_EQ(world->FindAll<QuestsUI>(true).size(), 1u);
    EXPECT_TRUE(QuestLogState::open);
}
}  // namespace questlog_test
