// The two event quests of Duckport in the real overworld: a talk with Busker Bill starts his street
// show (the dancers dance, the duck watches for 20 s), and Postmaster Pat takes his three letters back.
#include <gtest/gtest.h>

#include "../overworld/SceneWalkFixture.h"
#include "core/ui/Message.h"
#include "engine/core/Time.h"
#include "profile/Items.h"
#include "story/BigDialogue.h"
#include "story/NPC.h"
#include "story/NPCEvent.h"
#include "story/OverworldAnimation.h"

namespace {

// Plays the event quests through the loaded overworld scene with key presses alone. A test loads
// the scene with the duck beside a character, and TalkEast turns the duck, opens the dialogue and
// reads it through, which accepts the event. The outcome is then read from the saved event, the
// inventory and the characters' animations. The profile is set up in the constructor, before the
// scene loads, so the game starts past its tutorial.
class EventQuestWalkTest : public overworld_test::SceneWalkTest {
  protected:
    EventQuestWalkTest() {
        Items::inventory.clear();
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = p.openedMenu = p.bridgeBroken = true;
        p.currentObjectiveID = 16;
    }
    ~EventQuestWalkTest() override { Items::inventory.clear(); }

    // Steps towards the character beside the duck (it blocks, so the duck turns to it), opens the
    // talk with the action key and reads it to its end by the keyboard.
    bool TalkEast() {
        Tap(eng::Key::RightArrow);
        world.Step(20);
        Tap(eng::Key::Space);
        if (!world.StepUntil([] { return BigDialogue::showing; }, 60)) {
            ADD_FAILURE() << "no talk: the duck at " << At().x << ", " << At().y;
            return false;
        }
        BigDialogue* box = BigDialogue::instance.Get();
        // The cap of 20 pages ends the loop on a box that never closes; the return value then
        // reports the failure instead of the test hanging.
        for (int page = 0; page < 20 && BigDialogue::showing; ++page) {
            // The button is judged after the page has typed out, with a limit of 600 frames.
            world.StepUntil([&] { return !box->animatingMessage; }, 600);
            world.Step(4);
            if (box->topButtonText && box->topButtonText->text == "NEXT") {
                Tap(eng::Key::Space);
                continue;
            }
            // Any label but NEXT means the page asks for an answer. Down gives the keyboard a
            // selection and Return presses it, then up to two seconds are allowed for the box to
            // close.
            Tap(eng::Key::DownArrow);
            Tap(eng::Key::Return);
            world.StepUntil([] { return !BigDialogue::showing; }, 120);
        }
        world.Step(2);
        return !BigDialogue::showing;
    }
    // The pointer goes straight into the profile's vector and would dangle if the vector grew, so
    // the tests look the record up afresh for each check. An id without a record gives null.
    static const QuestEvent* Saved(int id) {
        for (const QuestEvent& e : SaveData::currentSaveProfile.events)
            if (e.id == id) return &e;
        return nullptr;
    }
    // Relies on the scene naming its characters by id, as in "NPC 143".
    eng::Object* Character(int id) { return world.Find("NPC " + std::to_string(id)); }
};

TEST_F(EventQuestWalkTest, ATalkWithTheBuskerStartsHisShowAndTheDuckWatchesItToTheEnd) {
    // The duck starts on the west side of the busker, since TalkEast steps to the right to face
    // him.
    LoadOverworld({9, 126});
    eng::Object* bill = Character(EventAllocationMaster::kStreetShow);
    ASSERT_NE(bill, nullptr);
    ASSERT_NE(Saved(EventAllocationMaster::kStreetShow), nullptr) << "the event is kept in the profile";
    ASSERT_TRUE(TalkEast());

    EXPECT_TRUE(Saved(EventAllocationMaster::kStreetShow)->started);
    EXPECT_FALSE(bill->Get<NPC>()->Enabled()) << "the busker is busy with his show";
    EXPECT_FALSE(duck->Enabled()) << "the duck stands and watches";
    int dancing = 0;
    for (OverworldAnimation* a : bill->GetAllInChildren<OverworldAnimation>())
        dancing += a->currentAction >= 0;
    EXPECT_EQ(dancing, 2) << "both dancers dance";

    world.StepSeconds(18);
    EXPECT_FALSE(Saved(EventAllocationMaster::kStreetShow)->completed) << "the show runs its 20 s";
    // With 18 s gone, 240 more frames allow 4 s, so the show has to end between about 18 and 22 s.
    ASSERT_TRUE(
        world.StepUntil([&] { return Saved(EventAllocationMaster::kStreetShow)->completed; }, 4 * 60));
    EXPECT_TRUE(duck->Enabled());
    ASSERT_FALSE(Message::messageQueue.empty());
    EXPECT_EQ(Message::messageQueue.back()->topTitle, "Quest Complete");
}

TEST_F(EventQuestWalkTest, ThePostmasterTakesHisThreeLettersBackOnlyWhenAllAreFound) {
    LoadOverworld({-31, 138});
    eng::Object* pat = Character(EventAllocationMaster::kPostmaster);
    ASSERT_NE(pat, nullptr);
    // The gap is in the middle this time: 36 is found and 37 is missing. Nothing may be taken on
    // the way, so both letters must still be there after the talk.
    Items::AddToInventory<QuestItem>(36);
    Items::AddToInventory<QuestItem>(38);
    ASSERT_TRUE(TalkEast());
    EXPECT_FALSE(Saved(EventAllocationMaster::kPostmaster)->completed) << "letter B is still missing";
    EXPECT_EQ(Items::inventory.size(), 2u);

    Items::AddToInventory<QuestItem>(37);
    // Talking again runs the collection once more, now with 36, 37 and 38 all held.
    ASSERT_TRUE(TalkEast());
    EXPECT_TRUE(Saved(EventAllocationMaster::kPostmaster)->completed);
    EXPECT_TRUE(Items::inventory.empty()) << "the letters went back to the post";
    EXPECT_GE(pat->Get<OverworldAnimation>()->currentAction, 0) << "Pat's thanks play";
}

}  // namespace
