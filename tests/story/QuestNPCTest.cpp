// Quest givers: the step rules they run before every talk, the moves and start rules, the
// modelling job's look check, and what a giver says once its step has gone past its last page.
#include <gtest/gtest.h>

#include "../overworld/OverworldFixture.h"
#include "competitions/RaceResultsState.h"
#include "competitions/RaceState.h"
#include "core/ui/Message.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "looks/VavoGraphics.h"
#include "overworld/TotemPolesState.h"
#include "profile/Items.h"
#include "story/BigDialogue.h"
#include "story/ModellingPhoto.h"
#include "story/OverworldNPCs.h"
#include "story/QuestNPC.h"
#include "story/SmallDialogue.h"
#include "training/ArcheryState.h"

namespace {

using Status = SaveData::QuestStatus;

// Rules are tested in two ways: by calling CheckQuest on a giver directly, or by standing a duck
// below the giver and pressing the action key, which also brings up the dialogue box.
class QuestNPCTest : public overworld_test::OverworldTest {
  protected:
    QuestNPCTest() {
        NPC::dialoguesLoaded = true;  // the tests' own lines; the quests are the game's
        // The inventory is static and outlives a test. It is emptied at both ends, as the medal
        // and egg counts would otherwise include whatever was picked up before.
        Items::inventory.clear();
    }
    ~QuestNPCTest() override { Items::inventory.clear(); }

    // A giver at `at` whose dialogue has `steps` steps of one page each.
    QuestNPC* Giver(int npcId, int questId, eng::Vec2 at = {0, 0.5f}, int steps = 2) {
        auto d = std::make_shared<QuestDialogue>();
        d->id = npcId;
        d->questID = questId;
        d->smallMessage = "Thanks again!";
        for (int k = 0; k < steps; ++k) d->steps.push_back({{eng::LogText("step ", k)}, {"again"}});
        NPC::dialogues.push_back(d);
        OverworldNPCs::Placement p;
        p.id = npcId;
        p.position = eng::Vec3(at, 0);
        p.role = OverworldNPCs::Role::questGiver;
        auto* giver = dynamic_cast<QuestNPC*>(OverworldNPCs::Create(world.GetEngine(), p, nullptr));
        world.Step(1);
        return giver;
    }
    // Returns a reference into the current profile, so assigning through it changes the save
    // itself.
    static SaveData::QuestData::Quest& Saved(int id) {
        return SaveData::currentSaveProfile.questData.quests[id];
    }
    // Puts a quest in the state of one accepted and already read at that step. stepStarted is set
    // to true so that a test can see it fall back to false when the step moves on.
    static void Start(int id, int step = 0) {
        Saved(id).status = Status::started;
        Saved(id).currentStep = step;
        Saved(id).stepStarted = true;
    }
    // Adds the same item count times over; the medal quests go by how many copies are held.
    static void Give(int questItem, int count = 1) {
        for (int n = 0; n < count; ++n) Items::AddToInventory<QuestItem>(questItem);
    }
    // The key is held for one frame, and the four frames after the release give the dialogue time
    // to appear.
    void Talk() {
        Press(eng::Key::Space);
        world.Step(1);
        Release(eng::Key::Space);
        world.Step(4);
    }
};

// Harriet has quest 0, yet her CheckQuest also moves the gate, key halves and rival quests, none
// of which was started here. Those shared rules ignore whose giver runs them, while her own quest
// waits to be accepted.
TEST_F(QuestNPCTest, EveryGiverMovesTheGateKeysAndRivalQuestsOn) {
    QuestNPC* harriet = Giver(10, 0);
    auto& profile = SaveData::currentSaveProfile;
    profile.stats.enduranceXP = VavoStats::GetXP(10.0f);
    // Item 12 is one key half and item 13 the other. The check between the two shows that the
    // quest does not move on a single half.
    Give(12);
    harriet->CheckQuest();
    EXPECT_EQ(Saved(QuestNPC::kGateQuest).currentStep, 1) << "any giver, strength or endurance at 10";
    EXPECT_EQ(profile.currentObjectiveID, 2);
    EXPECT_EQ(Saved(QuestNPC::kKeyHalvesQuest).currentStep, 0) << "one key half is not both";
    Give(13);
    profile.stats.flyingXP = VavoStats::GetXP(1.0f);
    harriet->CheckQuest();
    EXPECT_EQ(Saved(QuestNPC::kKeyHalvesQuest).currentStep, 1);
    EXPECT_EQ(Saved(QuestNPC::kRivalQuest).currentStep, 1);
    EXPECT_EQ(Saved(0).currentStep, 0) << "Harriet's own quest was never accepted";
}

// Each pair of cases sits on either side of a threshold: 9 medals stay at step 0 and 10 move to
// step 1, or 2 stay and 3 move. The left route asks for 10 in quest 21 and 3 in quest 22, the
// right route the reverse.
TEST_F(QuestNPCTest, MedalQuestsCountByRoute) {
    struct Case {
        bool left;
        int quest, medals, step;
    } cases[] = {
        {true, 21, 9, 0}, {true, 21, 10, 1}, {false, 21, 2, 0}, {false, 21, 3, 1},
        {true, 22, 2, 0}, {true, 22, 3, 1},  {false, 22, 9, 0}, {false, 22, 10, 1},
    };
    QuestNPC* cinder = Giver(140, 21, {0, 0.5f});
    QuestNPC* scrap = Giver(139, 22, {2, 0.5f});
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::LogText("quest ", c.quest, c.left ? " left, " : " right, ", c.medals, " medals"));
        SaveData::currentSaveProfile.wentLeft = c.left;
        // The cases share one profile and one pair of givers. Clearing the bag and starting the
        // quest again at step 0 keeps one case's medals and step out of the next.
        Items::inventory.clear();
        Start(c.quest);
        // The medal item has the same id as its quest, so c.quest serves as both.
        Give(c.quest, c.medals);
        (c.quest == 21 ? cinder : scrap)->CheckQuest();
        EXPECT_EQ(Saved(c.quest).currentStep, c.step);
    }
}

TEST_F(QuestNPCTest, ACollectionQuestMovesOnOnlyOnceAccepted) {
    QuestNPC* harriet = Giver(10, 0);
    Give(1), Give(2), Give(3);
    harriet->CheckQuest();
    EXPECT_EQ(Saved(0).currentStep, 0) << "every egg in the bag, but the hunt was never accepted";
    Start(0);
    // Nothing in the bag has changed since the first check; the accepted status alone makes the
    // difference.
    harriet->CheckQuest();
    EXPECT_EQ(Saved(0).currentStep, 1);
    EXPECT_FALSE(Saved(0).stepStarted) << "a new step starts unread";
}

TEST_F(QuestNPCTest, AStepPastTheLastIsCompletedBeforeTheGiverSaysItsSmallLine) {
    Fill("Path", {-3, -2}, {3, 2});
    Duck({0, 0});
    Giver(10, 0, {0, 0.5f});
    // The dialogue has steps 0 and 1, so step 2 is one past the end. Talking has to complete the
    // quest first, and only then is there nothing but the small line left to say.
    Start(0, 2);
    // Starting from zero makes the coin check below the exact reward.
    SaveData::currentSaveProfile.coins = 0;
    world.Step(30);
    Talk();
    EXPECT_EQ(Saved(0).status, Status::finished);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 150) << "the Egg Hunt's reward";
    EXPECT_TRUE(Items::InventoryContains<Hat>(17));
    EXPECT_TRUE(SmallDialogue::showing);
    EXPECT_FALSE(BigDialogue::showing);
}

// The set-up matches the test before, step 2 of a two-step dialogue, but with giver 5 the quest
// stays started and only the small line follows.
TEST_F(QuestNPCTest, GiversFiveAndFortyTwoAtTheirStepCountOnlySayTheirSmallLine) {
    Fill("Path", {-3, -2}, {3, 2});
    Duck({0, 0});
    Giver(5, 3, {0, 0.5f});
    Start(3, 2);
    world.Step(30);
    Talk();
    EXPECT_EQ(Saved(3).status, Status::started) << "these two never complete a quest by the step count";
    EXPECT_TRUE(SmallDialogue::showing) << "no dialogue step exists to read";
    EXPECT_FALSE(BigDialogue::showing);
    // The small line must be chosen before any page is looked up; a failed lookup would have left
    // this message in the log.
    EXPECT_EQ(Logged("has no pages"), 0);
}

TEST_F(QuestNPCTest, TheModellingJobMatchesBodyColoursByName) {
    QuestNPC* flash = Giver(70, QuestNPC::kModellingQuest);
    // The palette this giver reads: two entries of one name.
    static VavoGraphicsHolder palette = VavoGraphicsHolder::Shared();
    // Index 30 is written just below, so the palette has to reach that far.
    ASSERT_GT(palette.bodyColours.size(), 31u);
    // Entries 5 and 30 now share a name. Below, the target asks for colour 5 and the duck wears
    // 30, which can match by name but not by index.
    palette.bodyColours[30].name = palette.bodyColours[5].name;
    // The giver keeps a plain pointer to the palette. The palette is static so that it is still
    // there when the fixture takes the world down after the test body has ended.
    flash->vavoGraphics->graphics = &palette;

    // Two rolls in a row could by chance come out alike; the fixed seed makes the comparison below
    // repeatable.
    eng::GlobalRandom().Seed(43);
    flash->CheckQuest();
    const auto& target = SaveData::currentSaveProfile.modellingQuestDVavoGraphics;
    ASSERT_EQ(target.size(), 3u) << "eye, body colour, hair";
    // A copy is needed because target is a reference into the profile and changes with the next
    // roll.
    const std::vector<std::string> first = target;
    flash->CheckQuest();
    EXPECT_NE(target, first) << "a new look at every talk until the job is taken";

    Start(QuestNPC::kModellingQuest);
    // The look is stored as text in the order eye, body colour, hair. Starting the quest first
    // matters, as a CheckQuest before that would roll a new look over these values.
    SaveData::currentSaveProfile.modellingQuestDVavoGraphics = {"4", "5", "7"};
    Give(QuestNPC::kPhotoItem);
    auto& look = SaveData::currentSaveProfile.appearance;
    look.eyeID = 4;
    look.hairID = 7;
    // Eye and hair already match, so the body colour alone holds the quest back.
    look.bodyColourID = 6;
    flash->CheckQuest();
    EXPECT_EQ(Saved(QuestNPC::kModellingQuest).currentStep, 0) << "another colour";
    look.bodyColourID = 30;
    flash->CheckQuest();
    EXPECT_EQ(Saved(QuestNPC::kModellingQuest).currentStep, 1) << "another index of the same colour name";
    EXPECT_FALSE(Items::InventoryContains<QuestItem>(QuestNPC::kPhotoItem)) << "the photo is handed back";
    EXPECT_EQ(SaveData::currentSaveProfile.modellingQuestDVavoGraphics,
              (std::vector<std::string>{"4", "5", "7"}))
        << "the look is frozen once the job is taken";

    // Two entries, one of them not a number: the check has to report it once and carry on.
    SaveData::currentSaveProfile.modellingQuestDVavoGraphics = {"4", "x"};
    flash->CheckQuest();
    EXPECT_EQ(Logged("expected the modelling target as three whole numbers"), 1);
}

TEST_F(QuestNPCTest, TheCartographerWantsEveryTotemOfTheOverworld) {
    QuestNPC* carta = Giver(50, QuestNPC::kCartographerQuest);
    Start(QuestNPC::kCartographerQuest);
    carta->CheckQuest();
    // With no totems the list of places still to visit is empty, and an empty list must not count
    // as a finished map.
    EXPECT_EQ(Saved(QuestNPC::kCartographerQuest).currentStep, 0) << "no totem poles stand yet";
    TotemPolesState::totemAreaNames = [] { return std::vector<std::string>{"egg island", "dashford"}; };
    SaveData::currentSaveProfile.totemData.VisitTotem("egg island");
    carta->CheckQuest();
    EXPECT_EQ(Saved(QuestNPC::kCartographerQuest).currentStep, 0);
    SaveData::currentSaveProfile.totemData.VisitTotem("dashford");
    carta->CheckQuest();
    EXPECT_EQ(Saved(QuestNPC::kCartographerQuest).currentStep, 1);
    EXPECT_EQ(Logged("BREAK"), 2);
    // The hook is static, so it is taken out again here; otherwise its two place names would reach
    // whichever test runs next.
    TotemPolesState::totemAreaNames = nullptr;
}

TEST_F(QuestNPCTest, StartRulesReactToTheGamesThatSentTheDuckBack) {
    Fill("Path", {-3, -2}, {3, 2});
    Duck({0, 0});
    // The flag is raised before the giver exists, because the rule runs as the giver starts and
    // not when it is talked to. It finishes the quest and lowers the flag, so the same win cannot
    // count twice.
    ArcheryState::won = true;
    Giver(46, QuestNPC::kArcheryQuest, {0, 0.5f});
    EXPECT_FALSE(ArcheryState::won);
    EXPECT_EQ(Saved(QuestNPC::kArcheryQuest).status, Status::finished);

    Start(QuestNPC::kRivalQuest, 1);
    // The rule needs to know who the race was against as well as that it was won, so the
    // opponent's id is set to the rival's own.
    RaceState::mainNPCID = QuestNPC::kRival;
    RaceResultsState::playerWonLastRace = true;
    SaveData::currentSaveProfile.stats.flyingXP = VavoStats::GetXP(1.0f);
    // Three steps are asked for so that step 2, reached through the win, is the last one with a
    // page to read. With the default two it would be past the end and there would be nothing to
    // say in the big box.
    Giver(QuestNPC::kRival, QuestNPC::kRivalQuest, {1, 0}, 3);
    EXPECT_EQ(Saved(QuestNPC::kRivalQuest).currentStep, 2) << "the won race moves the rival's quest on";
    world.Step(3);
    EXPECT_TRUE(BigDialogue::showing) << "and the rival speaks at once";
    EXPECT_EQ(BigDialogue::currentNPC->id, QuestNPC::kRival);
}

TEST_F(QuestNPCTest, AGiverStepsAsideOnceItsQuestIsFinished) {
    // Set before the giver is created, since the move is made from the state found at that point.
    SaveData::currentSaveProfile.questData.quests[0].status = Status::finished;
    OverworldNPCs::Placement p;
    auto d = std::make_shared<QuestDialogue>();
    d->id = 10;
    d->steps = {{{"a"}, {"b"}}, {{"c"}, {"d"}}};
    NPC::dialogues.push_back(d);
    p.id = 10;
    p.position = {4, 2, 0};
    p.role = OverworldNPCs::Role::questGiver;
    p.moveAfterBeaten = true;
    p.amountToMove = {1, 0.5f, 0};
    NPC* npc = OverworldNPCs::Create(world.GetEngine(), p, nullptr);
    // Three frames would show a move that repeats: once gives (4, 2) + (1, 0.5) = (5, 2.5), three
    // times would give (7, 3.5).
    world.Step(3);
    EXPECT_EQ(npc->GetObject().Position().xy(), eng::Vec2(5, 2.5f)) << "moved once, not every frame";
}

TEST_F(QuestNPCTest, AcceptingTheModellingJobShowsThePhotoUntilAKeyPutsItAway) {
    Fill("Path", {-3, -2}, {3, 2});
    Duck({0, 0});
    Giver(70, QuestNPC::kModellingQuest, {0, 0.5f});
    world.Step(30);
    Talk();
    BigDialogue* box = BigDialogue::instance.Get();
    ASSERT_TRUE(BigDialogue::showing);
    // The button is not read until the message has finished typing; the extra frames after it let
    // the button appear.
    world.StepUntil([&] { return !box->animatingMessage; }, 600);
    world.Step(20);
    ASSERT_EQ(box->topButtonText->text, "ACCEPT");
    // Kept from before the job is accepted, to be compared with the target once the photo is up.
    const auto target = QuestNPC::ModellingTarget();
    ASSERT_TRUE(target) << "the look was rolled when the giver was talked to";

    Press(eng::Key::Space);
    world.Step(1);
    Release(eng::Key::Space);
    world.Step(1);
    EXPECT_EQ(Saved(QuestNPC::kModellingQuest).status, Status::started);
    // The job's banner holds the game; a quarter second after it goes, the photo shows.
    ASSERT_TRUE(world.StepUntil([] { return Message::bannersShowing > 0; }, 60));
    // The banner is left up for a while before the key that sends it away is pressed.
    world.Step(60);
    Press(eng::Key::Space);
    world.Step(1);
    Release(eng::Key::Space);
    // The photo's delay is counted from the moment game time runs again, so the test waits for
    // exactly that.
    ASSERT_TRUE(world.StepUntil([] { return eng::Time::timeScale() == 1; }, 120));
    // At 60 frames a second, five frames are about 0.08 seconds, short of the quarter second. The
    // twenty that follow bring it to about 0.42, well past it.
    world.Step(5);
    EXPECT_TRUE(world->FindAll<ModellingPhoto>().empty()) << "the photo waits a quarter second";
    world.Step(20);
    const auto photos = world->FindAll<ModellingPhoto>();
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(QuestNPC::ModellingTarget()->hairID, target->hairID) << "the look is frozen once taken";
    world.Step(5);
    EXPECT_EQ(eng::Time::timeScale(), 0) << "the game holds still while the photo is open";

    world.Step(30);
    Press(eng::Key::Space);
    world.Step(1);
    Release(eng::Key::Space);
    // Leaves time for the photo to go away; it must both be removed and give game time back.
    world.Step(90);
    EXPECT_TRUE(world->FindAll<ModellingPhoto>().empty());
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

}  // namespace
