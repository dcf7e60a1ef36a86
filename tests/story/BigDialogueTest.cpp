// The big box as a behaviour: opening and closing, the reveal's covers on a real clock, and the
// actions that leave the box: boss fights, challenge quests, the parents' credits.
#include <gtest/gtest.h>

#include "../profile/TransitionFixture.h"
#include "core/ui/Message.h"
#include "overworld/OverworldVavo.h"
#include "profile/Items.h"
#include "story/BigDialogue.h"
#include "story/NPC.h"

namespace {

// Opens the box with hand-made dialogues, presses its buttons by calling TopButton and
// BottomButton, and checks the profile, the page queue and the scene transition that follow. Make
// builds a dialogue of the wanted kind, Speaker registers it and creates an NPC with its id, and
// Open queues it and steps until the box is up. FinishReveal has to come before a press that
// should act, because a press during the reveal only speeds it up. The box, the profile, the
// inventory and the transition are shared statics, so the order of steps within a test matters.
template <typename T>
std::shared_ptr<T> Make(int id, Pages messages) {
    auto d = std::make_shared<T>();
    d->id = id;
    d->messages = std::move(messages);
    return d;
}

// Archery is registered as a scene because the challenge quest changes to it. The home scene and
// RunToEnd come from the base fixture.
class BigDialogueTest : public transition_test::TransitionTest {
  protected:
    BigDialogueTest() {
        scenes.Add("Archery");
        NPC::dialoguesLoaded = true;  // the tests' own lines only
    }
    // The dialogue is listed before the NPC is created, and one frame passes after the id is set,
    // so npc->dialogue can be used on return. A second call with the same dialogue lists the same
    // object twice.
    NPC* Speaker(int id, std::shared_ptr<Dialogue> d) {
        NPC::dialogues.push_back(d);
        auto* npc = world.Create("NPC")->AddBehaviour<NPC>();
        npc->id = id;
        world.Step(1);
        return npc;
    }
    // ShowDialogue only queues: the box shows on the next frame, and the second frame lets the
    // page's covers be laid out. The NPC may be null for a dialogue without a speaker.
    BigDialogue* Open(eng::AssetPtr<Dialogue> d, NPC* npc) {
        BigDialogue::ShowDialogue(d, npc);
        world.Step(2);
        return BigDialogue::instance.Get();
    }
    // Also stops when the box has gone away, so the wait cannot dereference a missing box. It
    // gives up after 600 frames without failing, leaving that to the checks that follow.
    void FinishReveal() {
        world.StepUntil(
            [] { return !BigDialogue::instance.Get() || !BigDialogue::instance.Get()->animatingMessage; },
            600);
    }
    SaveData::SaveProfile& P() { return SaveData::currentSaveProfile; }
};

TEST_F(BigDialogueTest, OpensOnTheNextFrameRevealsAndHidesTwoFramesAfterClosing) {
    NPC* npc = Speaker(4, Make<Dialogue>(4, {"Hi, you.", "Bye"}));
    BigDialogue::ShowDialogue(npc->dialogue, npc);
    EXPECT_FALSE(BigDialogue::showing);
    world.Step(1);
    EXPECT_TRUE(BigDialogue::showing);
    BigDialogue* box = BigDialogue::instance.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->animatingMessage);
    world.Step(1);
    const size_t covers = box->covers.size();
    EXPECT_EQ(box->mainText->text, "Hi, you.");
    // "Hi, you." has seven glyphs; "," and "." hold the reveal a quarter and a half second.
    ASSERT_EQ(covers, 7u);
    // A tenth of a second is shorter than the comma's quarter second, so the reveal must still be
    // running.
    world.StepSeconds(0.1f);
    EXPECT_TRUE(box->animatingMessage) << "the comma holds the reveal";
    FinishReveal();
    EXPECT_TRUE(box->covers.empty());
    EXPECT_EQ(box->topButtonText->text, "NEXT");
    box->TopButton();
    EXPECT_EQ(box->model.dialogueQueue, Pages{"Bye"});
    world.Step(2);
    // A press during the reveal only hurries it.
    box->BottomButton();
    EXPECT_EQ(box->messageAnimationSpeed, 4);
    FinishReveal();
    // With the page fully shown, the same button now closes the box. It still counts as showing
    // after one frame and is hidden after the second.
    box->BottomButton();
    world.Step(1);
    EXPECT_TRUE(BigDialogue::showing);
    world.Step(1);
    EXPECT_FALSE(BigDialogue::showing);
}

TEST_F(BigDialogueTest, KeepHiddenHoldsQueuedPages) {
    BigDialogue::Ensure();
    // Set after Ensure, so the box exists while it is held back. The page queued meanwhile is not
    // lost: it shows one frame after the flag is cleared.
    BigDialogue::keepHidden = true;
    Open(Make<Dialogue>(4, {"a"}), nullptr);
    EXPECT_FALSE(BigDialogue::showing);
    BigDialogue::keepHidden = false;
    world.Step(1);
    EXPECT_TRUE(BigDialogue::showing);
}

TEST_F(BigDialogueTest, BossBeginRacesAndForfeitLeavesItAtOne) {
    auto boss = Make<BossDialogue>(50, {"I am the boss."});
    boss->lostMessage = "Again?";
    NPC* npc = Speaker(50, boss);
    BigDialogue* box = Open(boss, npc);
    FinishReveal();
    EXPECT_EQ(box->topButtonText->text, "Begin");
    box->TopButton();
    EXPECT_TRUE(OverworldVavo::halfwayThroughBossFight);
    // Progress 1 means challenged but not beaten. It is written as the race begins, so it is
    // already there if the duck comes back without a win.
    EXPECT_EQ(P().npcProgress[50], 1);
    EXPECT_EQ(Transition::targetScene, "Race");
    EXPECT_EQ(Transition::type, Transition::Type::spotlight);
    EXPECT_TRUE(world.Logged("Begin"));
    world.Step(1);
    EXPECT_EQ(BigDialogue::instance.Get(), nullptr) << "the box handles nothing more before the race";
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(world->ActiveSceneName(), "Race");

    // Back on the overworld: the lost boss offers its race again, or can be forfeited.
    world.LoadScene(kHome);
    // Loading the scene again calls for a new NPC, but the profile still holds progress 1 for id
    // 50. That is why the box now opens on lostMessage instead of the boss's first page.
    npc = Speaker(50, boss);
    box = Open(boss, npc);
    EXPECT_EQ(box->model.dialogueQueue, Pages{"Again?"});
    EXPECT_EQ(box->bottomButtonText->text, "FORFEIT");
    FinishReveal();
    box->BottomButton();
    EXPECT_FALSE(OverworldVavo::halfwayThroughBossFight);
    // Forfeiting ends the fight in progress but does not wipe the challenge: progress stays at 1,
    // neither back to 0 nor on to beaten.
    EXPECT_EQ(P().npcProgress[50], 1);
    EXPECT_TRUE(box->model.dialogueQueue.empty());
}

TEST_F(BigDialogueTest, AcceptingAChallengeQuestStartsItAndChangesSceneThreeSecondsLater) {
    auto quest = Make<QuestDialogue>(70, {});
    quest->questID = 14;
    // Each step holds its first pages and then its return pages. The first visit reads "Can you
    // hit the target?", and a visit with the step already started reads "Ready now?".
    quest->steps = {{{"Can you hit the target?"}, {"Ready now?"}}, {{"Well done!"}, {}}};
    NPC* npc = Speaker(70, quest);
    BigDialogue* box = Open(quest, npc);
    FinishReveal();
    EXPECT_EQ(box->topButtonText->text, "ACCEPT");
    box->TopButton();
    EXPECT_EQ(P().questData.quests[14].status, SaveData::QuestStatus::started);
    EXPECT_TRUE(P().questData.quests[14].stepStarted);
    EXPECT_FALSE(Transition::isTransitioning);
    // 2.9 and then 0.2 seconds put the two checks on either side of the three-second wait, at 2.9
    // and 3.1.
    world.StepSeconds(2.9f);
    EXPECT_FALSE(Transition::isTransitioning) << "the scene waits three seconds";
    world.StepSeconds(0.2f);
    EXPECT_TRUE(Transition::isTransitioning);
    EXPECT_EQ(Transition::targetScene, "Archery");
    ASSERT_TRUE(RunToEnd());

    // Accepted again while started: the scene changes at once and nothing is given twice.
    world.LoadScene(kHome);
    Message::Reset();
    npc = Speaker(70, quest);
    box = Open(quest, npc);
    EXPECT_EQ(box->model.dialogueQueue, Pages{"Ready now?"});
    FinishReveal();
    EXPECT_EQ(box->topButtonText->text, "ACCEPT");
    box->TopButton();
    // No frame is stepped between the press and this check, so the change has to start inside
    // TopButton itself.
    EXPECT_TRUE(Transition::isTransitioning);
    EXPECT_EQ(Transition::targetScene, "Archery");
}

TEST_F(BigDialogueTest, TheSecondParentWipesToTheCredits) {
    NPC* mum = Speaker(164, Make<Dialogue>(164, {"Be careful.", "Love you."}));
    NPC* dad = Speaker(165, Make<Dialogue>(165, {"Go get them.", "Proud of you."}));
    // Reads one parent to the end: NEXT until a single page is left, then the bottom button to
    // close. The three frames afterwards outlast the two that closing takes, so the next Open
    // starts from a hidden box.
    auto talk = [&](NPC* parent) {
        BigDialogue* box = Open(parent->dialogue, parent);
        while (box->model.dialogueQueue.size() > 1) {
            FinishReveal();
            box->TopButton();
        }
        FinishReveal();
        box->BottomButton();
        world.Step(3);
        return box;
    };
    talk(mum);
    talk(mum);
    // Eleven seconds is longer than the wait before the credits, so a wipe wrongly started by one
    // parent would show here.
    world.StepSeconds(11);
    EXPECT_FALSE(Transition::isTransitioning) << "talking to one parent twice starts nothing";
    BigDialogue* box = Open(dad->dialogue, dad);
    EXPECT_EQ(box->model.dialogueQueue.size(), 1u) << "the second parent leaves out its last page";
    FinishReveal();
    box->BottomButton();
    EXPECT_TRUE(world.Logged("Do final animation now!"));
    // The wipe must begin between 9.5 and 10.5 seconds after the second parent's box is closed.
    world.StepSeconds(9.5f);
    EXPECT_FALSE(Transition::isTransitioning);
    world.StepSeconds(1);
    EXPECT_EQ(Transition::targetScene, "Credits");
    EXPECT_EQ(Transition::type, Transition::Type::spotlight);
}

}  // namespace

namespace {
TEST_F(BigDialogueTest, HighlightsFollowTheSpeakersBodyColour) {
    BigDialogue& box = BigDialogue::Ensure();
    // Body colour 27 counts as grey, so the highlight comes from the eyes: hue 0 is red, giving
    // CC2929. The tutorial dialogue further down has a fixed highlight, although the avatar is
    // unchanged.
    box.avatarDG.bodyColourID = 27;
    box.avatarDG.eyeHue = 0;
    box.model.currentDialogue = Make<Dialogue>(4, {"a"});
    EXPECT_EQ(box.Colourise("*hi*", false), "<b><color=#CC2929>hi</color></b>")
        << "grey ducks highlight in their eye colour";
    EXPECT_FALSE(BigDialogue::IsGrey(25));
    EXPECT_TRUE(BigDialogue::IsGrey(40));
    box.model.currentDialogue = Make<TutorialDialogue>(-1, {"a"});
    EXPECT_EQ(box.Colourise("*hi*", false), "<b><color=#7BBEF1>hi</color></b>");
    box.model.currentDialogue = Make<TotemDialogue>(-1, {"a"});
    EXPECT_EQ(box.GetButtonColour(), eng::Color(0.27f, 0.45f, 0.81f, 1));
}
}  // namespace

namespace {
TEST_F(BigDialogueTest, OkayHandsACollectathonInAndTakesItsItems) {
    // Item 3 goes in twice, so that handing in can be seen to take one and leave one.
    for (int id : {1, 2, 3, 3}) Items::AddToInventory<QuestItem>(id);
    auto quest = Make<QuestDialogue>(10, {});
    quest->questID = 0;
    quest->steps = {{{"Find my eggs"}, {"Any luck?"}}, {{"My eggs!"}, {}}};
    // Puts the quest straight onto its second step, the one where the items are handed in.
    P().questData.quests[0].currentStep = 1;
    P().questData.quests[0].status = SaveData::QuestStatus::started;
    NPC* npc = Speaker(10, quest);
    BigDialogue* box = Open(quest, npc);
    FinishReveal();
    EXPECT_EQ(box->topButtonText->text, "OKAY");
    box->TopButton();
    EXPECT_EQ(P().questData.quests[0].status, SaveData::QuestStatus::finished);
    EXPECT_FALSE(Items::InventoryContains<QuestItem>(1));
    EXPECT_FALSE(Items::InventoryContains<QuestItem>(2));
    EXPECT_EQ(Items::GetCountInInventory<QuestItem>(3), 1) << "one of each listed item goes";
    EXPECT_TRUE(box->model.dialogueQueue.empty());

    // Quest 15 is finished by its gate, never by the giver's OKAY.
    auto gate = Make<QuestDialogue>(60, {});
    gate->questID = 15;
    gate->steps = {{{"Strong enough?"}, {}}, {{"Go on through."}, {}}};
    P().questData.quests[15].currentStep = 1;
    box = Open(gate, Speaker(60, gate));
    FinishReveal();
    box->TopButton();
    EXPECT_NE(P().questData.quests[15].status, SaveData::QuestStatus::finished);
    // One item 3 is still held, and the inventory is static, so it is emptied before other tests
    // run.
    Items::inventory.clear();
}
}  // namespace
