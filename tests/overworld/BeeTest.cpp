// The quest bee: it joins only a duck wearing both halves of the bee outfit, flies a unit a second
// and to the duck in half a second, takes no notice while flying, and is gone once it is held or its
// quest is done.
#include "overworld/props/Bee.h"

#include "OverworldFixture.h"
#include "core/behaviours/FrameByFrameAnimation.h"
#include "core/ui/Message.h"
#include "profile/Items.h"

namespace overworld_test {
namespace {

class BeeTest : public OverworldTest {
  protected:
    // Messages are kept in static state, so they are reset on both sides of a test; otherwise one
    // test's pick-up message would still be queued in the next.
    BeeTest() { Message::Reset(); }
    ~BeeTest() override { Message::Reset(); }
    // The object stays inactive until its position and landing points are set, so the bee does not
    // start without them. The bee may destroy itself, so tests look at ref, which then gives null,
    // before they use the returned pointer.
    Bee* MakeBee(eng::Vec3 at, std::vector<eng::Vec3> points) {
        eng::Object* o = world.Create("Bee");
        o->SetActive(false);
        o->SetPosition(at);
        o->AddBehaviour<FrameByFrameAnimation>()->endAction = FrameByFrameAnimation::EndAction::loop;
        Bee* bee = o->AddBehaviour<Bee>();
        bee->landingPoints = std::move(points);
        o->SetActive(true);
        ref = eng::ObjectRef(o);
        return bee;
    }
    void Dress(int costume, int hat) {
        auto& look = SaveData::currentSaveProfile.appearance;
        look.costumeID = costume;
        look.hatID = hat;
    }
    static bool Holds() { return Items::InventoryContains<QuestItem>(Bee::kQuestItem); }
    eng::ObjectRef ref;
};

TEST_F(BeeTest, OnlyTheWholeBeeOutfitMakesItJoinTheDuck) {
    struct Case {
        int costume, hat;
        bool joins;
    } cases[] = {{6, 6, true}, {6, 0, false}, {0, 6, false}, {6, 7, false}, {0, 0, false}};
    for (const Case& c : cases) {
        // The rounds share one profile, so a bee won in the first round must be taken out or the
        // later bees would vanish at once.
        Items::RemoveFromInventory<QuestItem>(Bee::kQuestItem, true);
        Dress(c.costume, c.hat);
        // The duck starts 7 units away, so the bee can land and rest before it is approached.
        Duck({10, 0});
        // One landing point under it: a flight of no length lands at once and the bee rests.
        Bee* bee = MakeBee({3, 0, 0}, {{3, 0, 0}});
        world.Step(2);
        ASSERT_NE(ref.Get(), nullptr);
        ASSERT_TRUE(bee->Resting()) << c.costume << "/" << c.hat << " at " << bee->GetObject().Position().x;
        // 1.5 units above the resting bee is near enough for it to notice the duck.
        duck->GetObject().SetPosition({3, 1.5f, 0});
        world.StepSeconds(1);
        EXPECT_EQ(Holds(), c.joins) << c.costume << "/" << c.hat;
        EXPECT_EQ(ref.Get() == nullptr, c.joins) << "a joined bee is gone; a scared one flits on";
        if (c.joins) EXPECT_FALSE(Message::messageQueue.empty() && !Message::showing) << "the pick-up shows";
        // A bee that did not join is still there. It and the duck are removed, and the step lets
        // that take effect before the next round makes new ones.
        if (eng::Object* o = ref.Get()) eng::Destroy(o);
        eng::Destroy(&duck->GetObject());
        world.Step(1);
    }
}

TEST_F(BeeTest, AFlightOfFourUnitsTakesFourSecondsAndAPassingDuckIsIgnored) {
    Dress(6, 6);
    Duck({2, 0.5f});  // under the flight path, beyond 2 units of where it lands
    Bee* bee = MakeBee({0, 0, 0}, {{4, 0, 0}});
    // Four units at one unit a second: at 3.9 seconds it is still in the air, and at 4.1 it has
    // landed.
    world.StepSeconds(3.9f);
    EXPECT_FALSE(bee->Resting());
    EXPECT_GT(bee->GetObject().Position().y, 0) << "it rises and wobbles on the way";
    world.StepSeconds(0.2f);
    ASSERT_TRUE(bee->Resting());
    EXPECT_EQ(bee->GetObject().Position(), eng::Vec3(4, 0, 0));
    EXPECT_LT(bee->GetObject().LocalScale().x, 0) << "it faced the way it flew";
    EXPECT_FALSE(bee->FlyingToDuck());
    EXPECT_FALSE(Holds());
}

TEST_F(BeeTest, TheFlightToTheDuckTakesHalfASecondAndHomesOnAMovingDuck) {
    Dress(6, 6);
    Duck({10, 0});
    Bee* bee = MakeBee({3, 0, 0}, {{3, 0, 0}});
    world.Step(2);
    duck->GetObject().SetPosition({4, 0, 0});
    world.Step(2);
    ASSERT_TRUE(bee->FlyingToDuck());
    // The duck moves on after the flight has begun. A bee aimed at the place where the duck was
    // would not pass x 4.
    duck->GetObject().SetPosition({5, 0, 0});
    world.StepSeconds(0.4f);
    EXPECT_FALSE(Holds());
    EXPECT_GT(bee->GetObject().Position().x, 4) << "it follows the duck";
    // About 0.4 seconds into the flight the item is not yet held; 0.2 more takes it past the half
    // second.
    world.StepSeconds(0.2f);
    EXPECT_TRUE(Holds());
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(BeeTest, AProfileDoneWithTheBeeShowsNone) {
    struct Case {
        bool held, questDone;
    } cases[] = {{true, false}, {false, true}};
    for (const Case& c : cases) {
        // A fresh profile for each round, so that the held item and the finished quest are each
        // tested alone.
        SaveData::currentSaveProfile = {};
        Items::RemoveFromInventory<QuestItem>(Bee::kQuestItem, true);
        if (c.held) Items::AddToInventory<QuestItem>(Bee::kQuestItem);
        if (c.questDone)
            SaveData::currentSaveProfile.questData.quests[Bee::kQuest].status =
                SaveData::QuestStatus::finished;
        MakeBee({0, 0, 0}, {{1, 0, 0}});
        world.Step(2);
        EXPECT_EQ(ref.Get(), nullptr) << c.held << c.questDone;
    }
}

}  // namespace
}  // namespace overworld_test
