// Event quests: the saved record is kept once however often its NPC starts, the dispatcher runs the
// handler of the NPC last talked to, a collection stops at the first missing item, and the street
// show holds the duck for its 20 s.
#include <gtest/gtest.h>

#include "../overworld/OverworldFixture.h"
#include "core/ui/Message.h"
#include "profile/Items.h"
#include "story/NPC.h"
#include "story/NPCEvent.h"

namespace {

// Builds event NPCs by hand in a bare test world and drives them without a dialogue. EventNPC
// fills in an NPCEvent and steps one frame, after which the event stands in the save profile; a
// test then sets OverworldVavo::currentTalkingTarget and calls AcceptEvent itself. Results are
// read from the profile's events, the inventory, the log and the message queue. The inventory is
// static and would carry items from one test into the next, so it is emptied on both sides of a
// test.
class EventQuestTest : public overworld_test::OverworldTest {
  protected:
    EventQuestTest() { Items::inventory.clear(); }
    ~EventQuestTest() override { Items::inventory.clear(); }

    static QuestEvent Letters() {
        QuestEvent e;
        e.type = QuestEvent::Type::Collectathon;
        e.id = EventAllocationMaster::kPostmaster;
        e.eventName = "Lost Letters";
        e.questItems = {36, 37, 38};
        return e;
    }
    EventAllocationMaster* EventNPC(const QuestEvent& e, const std::vector<eng::Object*>& ducks = {}) {
        eng::Object* o = world.Create("Event NPC");
        // The event has to be filled in before the step below, because that frame is what brings
        // it into the profile.
        o->AddBehaviour<NPCEvent>()->npcEvent = e;
        auto* master = o->AddBehaviour<EventAllocationMaster>();
        for (eng::Object* d : ducks) {
            eng::ObjectLink link;
            link.Bind(d);
            master->NPCDucks.push_back(link);
        }
        world.Step(1);
        return master;
    }
    // Returns the profile's own list by reference, so a test can change a saved record in place as
    // well as read it.
    static std::vector<QuestEvent>& Saved() { return SaveData::currentSaveProfile.events; }
};

TEST_F(EventQuestTest, AnEventIsSavedOnceOverTenLoads) {
    for (int load = 0; load < 10; ++load) {
        eng::Object* o = world.Create("Postmaster");
        o->AddBehaviour<NPCEvent>()->npcEvent = Letters();
        world.Step(1);
        // The NPC is gone before the next pass creates its own, so a pass stands for one load of
        // the scene.
        world->Destroy(o);
        world.Step(1);
    }
    ASSERT_EQ(Saved().size(), 1u);
    // Marks the stored record: a fresh copy from Letters() would come with started unset and give
    // itself away.
    Saved()[0].started = true;
    EventNPC(Letters());
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_TRUE(Saved()[0].started) << "a later load keeps the saved record, not a fresh copy";
}

TEST_F(EventQuestTest, AcceptingRunsTheHandlerOfTheNPCLastTalkedTo) {
    EventAllocationMaster* postmaster = EventNPC(Letters());
    OverworldVavo::currentTalkingTarget = 12;
    postmaster->AcceptEvent();
    EXPECT_FALSE(Saved()[0].started) << "no saved event has the talked-to NPC's id";

    OverworldVavo::currentTalkingTarget = EventAllocationMaster::kPostmaster;
    // Items 37 and 38 are held but 36, the first in questItems, is not. The event still counts as
    // started, yet it stays incomplete and both letters remain in the inventory.
    Items::AddToInventory<QuestItem>(37);
    Items::AddToInventory<QuestItem>(38);
    postmaster->AcceptEvent();
    EXPECT_TRUE(Saved()[0].started);
    EXPECT_EQ(Logged("stopped searching as one item = null"), 1) << "the first letter is missing";
    EXPECT_FALSE(Saved()[0].completed);
    EXPECT_EQ(Items::inventory.size(), 2u);

    Items::AddToInventory<QuestItem>(36);
    Items::AddToInventory<QuestItem>(99);
    postmaster->AcceptEvent();
    EXPECT_TRUE(Saved()[0].completed);
    EXPECT_EQ(Logged("All Items in INVENTORY = COMPLETE"), 1);
    EXPECT_EQ(Items::inventory.size(), 0u) << "one of each letter went, nothing else";
    ASSERT_FALSE(Message::messageQueue.empty());
    EXPECT_EQ(Message::messageQueue.back()->topTitle, "here's a message");

    postmaster->AcceptEvent();
    EXPECT_EQ(Logged("Event already Complete"), 1);
}

TEST_F(EventQuestTest, VariablesAreSetOnceByNameAndReadWithADefault) {
    QuestEvent e;
    EXPECT_EQ(e.GetVariable("laps", "none"), "none");
    e.SetVariable("laps", "2");
    // A second value under the same name replaces the first: there is still one entry, and it
    // reads 3 instead of 2.
    e.SetVariable("laps", "3");
    ASSERT_EQ(e.variables.size(), 1u);
    EXPECT_EQ(e.GetVariable("laps", "none"), "3");
}

TEST_F(EventQuestTest, TheStreetShowHoldsTheDuckForTwentySeconds) {
    Duck({0, 0});
    QuestEvent show;
    show.type = QuestEvent::Type::Unique;
    show.id = EventAllocationMaster::kStreetShow;
    EventAllocationMaster* busker = EventNPC(show, {&duck->GetObject()});
    // The show switches off the NPC behaviour on the busker's own object, so it must be there
    // before AcceptEvent runs.
    busker->GetObject().AddBehaviour<NPC>()->id = EventAllocationMaster::kStreetShow;
    OverworldVavo::currentTalkingTarget = EventAllocationMaster::kStreetShow;
    busker->AcceptEvent();
    EXPECT_FALSE(busker->GetObject().Get<NPC>()->Enabled());
    EXPECT_FALSE(duck->Enabled()) << "the duck watches the show";
    // At 60 frames a second this is 1140 frames, or 19 s, and the show still runs. The 120 frames
    // after it reach 21 s, so the 20 s mark is passed with a second to spare on either side.
    world.Step(60 * 19);
    EXPECT_FALSE(Saved()[0].completed);
    world.Step(60 * 2);
    EXPECT_TRUE(Saved()[0].completed);
    EXPECT_TRUE(duck->Enabled());
    EXPECT_FALSE(busker->GetObject().Get<NPC>()->Enabled()) << "the busker's show is over for good";
    EXPECT_EQ(Message::messageQueue.back()->topTitle, "Quest Complete");
}

}  // namespace
