// Egg Island's egg hunt played through with the keyboard alone: talk to Hen Harriet, accept, find
// the three painted eggs the quest laid out, bring them back and hand them in; the rewards are paid
// and the finished quest is in the saved profile.
#include <gtest/gtest.h>

#include "../profile/TransitionFixture.h"
#include "core/ui/Message.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "overworld/MapNewState.h"
#include "overworld/OverworldVavo.h"
#include "overworld/props/GroundItem.h"
#include "profile/Items.h"
#include "profile/SaveData.h"
#include "story/BigDialogue.h"
#include "story/QuestNPC.h"

namespace {

using Status = SaveData::QuestStatus;
constexpr int kEggHunt = 0;
constexpr int kHarriet = 10;
constexpr int kPartyHat = 17;
constexpr int kEggs[] = {1, 2, 3};

class QuestEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        Items::inventory.clear();
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = true;
        p.openedMenu = true;  // past the tutorial, so the game saves as it goes
        p.trainingsChosen = true;
        p.currentObjectiveID = 3;
        p.overworldPosition = {-10, 4, 0};  // a step from Hen Harriet on Egg Island
        input = eng::Input::AddTo(world.GetEngine());
        eng::AddRenderSystem(world.GetEngine());
        eng::InstallPlatformFakes(world.GetEngine());
        store = eng::AddMemoryPreferences(world.GetEngine());
        eng::AnimationSystem::Install(world.GetEngine());
        world.LoadScene("Overworld");
        world.Step(1);
        duck = OverworldVavo::instance.Get();
        ASSERT_NE(duck, nullptr);
    }
    void TearDown() override {
        Items::inventory.clear();
        eng::StateResets::ResetAll();
    }
    void Tap(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(1);
    }
    // Talks to whoever stands beside the duck and reads on with the action key until the box's
    // button says `caption`.
    BigDialogue* TalkUntil(const std::string& caption) {
        Tap(eng::Key::Space);
        if (!world.StepUntil([] { return BigDialogue::showing; }, 30)) return nullptr;
        BigDialogue* box = BigDialogue::instance.Get();
        for (int page = 0; box && page < 8; ++page) {
            world.StepUntil([&] { return !box->animatingMessage; }, 600);
            world.Step(20);
            if (box->topButtonText->text == caption) return box;
            Tap(eng::Key::Space);
        }
        return nullptr;
    }
    // One step east with the arrow key brings the duck from (-10, 4) beside Hen Harriet.
    void StepUpTo(eng::Object* harriet) {
        input->Push(eng::InputEvent::KeyDown(eng::Key::RightArrow));
        world.Step(6);
        input->Push(eng::InputEvent::KeyUp(eng::Key::RightArrow));
        world.Step(40);
        ASSERT_EQ(duck->GetObject().Position().xy(), eng::Vec2(-9, 4));
        ASSERT_EQ(duck->nearbyNPC, harriet->Get<NPC>());
    }
    // Presses the action key now and then until no notice or banner holds the game still.
    bool DismissNotices() {
        for (int n = 0; n < 40; ++n) {
            if (!Message::showing && Message::bannersShowing == 0 && Message::messageQueue.empty() &&
                eng::Time::timeScale() == 1)
                return true;
            Tap(eng::Key::Space);
            // A notice slides away on real time: give it that before looking again.
            world.StepUntil([] { return !Message::showing && Message::bannersShowing == 0; }, 90);
            world.Step(5);
        }
        return false;
    }
    eng::Object* Egg(int id) {
        for (GroundItem* item : world->FindAll<GroundItem>(true))
            if (item->id == id) return &item->GetObject();
        return nullptr;
    }

    transition_test::SceneStandIns scenes;
    eng::TestWorld world;
    eng::Input* input = nullptr;
    eng::MemoryPreferences* store = nullptr;
    OverworldVavo* duck = nullptr;
};

TEST_F(QuestEndToEnd, AcceptCollectAndHandInTheEggHunt) {
    eng::Object* harriet = world.Find(eng::LogText("NPCs/NPC ", kHarriet));
    ASSERT_NE(harriet, nullptr) << "Hen Harriet stands on Egg Island";
    ASSERT_NE(dynamic_cast<QuestNPC*>(harriet->Get<NPC>()), nullptr);
    StepUpTo(harriet);
    for (int egg : kEggs) {
        ASSERT_NE(Egg(egg), nullptr) << "egg " << egg << " lies on the island";
        EXPECT_FALSE(Egg(egg)->ActiveSelf()) << "egg " << egg << " waits for the quest";
    }

    BigDialogue* box = TalkUntil("ACCEPT");
    ASSERT_NE(box, nullptr) << "the first step ends on ACCEPT";
    MapNewState::updateQuestIcons = false;
    Tap(eng::Key::Space);
    world.Step(30);
    auto& saved = SaveData::currentSaveProfile.questData.quests[kEggHunt];
    EXPECT_EQ(saved.status, Status::started);
    EXPECT_TRUE(MapNewState::updateQuestIcons) << "the map is told to redraw its quest markers";
    for (int egg : kEggs) EXPECT_TRUE(Egg(egg)->ActiveSelf()) << "egg " << egg << " shows at once";

    // Once the quest's banner has gone, walk off west, then over each egg (a jump straight to each
    // spot), which picks it up.
    ASSERT_TRUE(world.StepUntil([] { return Message::bannersShowing > 0; }, 120)) << "the quest's banner";
    ASSERT_TRUE(DismissNotices());
    input->Push(eng::InputEvent::KeyDown(eng::Key::LeftArrow));
    world.Step(40);
    input->Push(eng::InputEvent::KeyUp(eng::Key::LeftArrow));
    world.Step(30);
    ASSERT_LT(duck->GetObject().Position().x, -10.5f);
    for (int egg : kEggs) {
        duck->TeleportToPosition(Egg(egg)->Position().xy(), false);
        world.Step(15);
        EXPECT_TRUE(Items::InventoryContains<QuestItem>(egg)) << "egg " << egg;
        EXPECT_EQ(Egg(egg), nullptr);
    }
    ASSERT_TRUE(DismissNotices()) << "the pick-up notices go";

    duck->TeleportToPosition({-9, 4}, false);
    world.Step(30);
    ASSERT_EQ(duck->nearbyNPC, harriet->Get<NPC>());
    const int coins = SaveData::currentSaveProfile.coins;
    box = TalkUntil("OKAY");
    ASSERT_NE(box, nullptr) << "with every egg in the bag the giver moves on to the hand-in";
    EXPECT_EQ(saved.currentStep, 1);
    Tap(eng::Key::Space);
    world.Step(30);

    EXPECT_EQ(saved.status, Status::finished);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, coins + 150);
    EXPECT_TRUE(Items::InventoryContains<Hat>(kPartyHat));
    for (int egg : kEggs) EXPECT_FALSE(Items::InventoryContains<QuestItem>(egg)) << "egg " << egg;

    const auto stored = SaveData::DecodeProfile(
        store->GetString(SaveData::SlotKey(SaveData::currentSaveProfile.id)), "saved");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->questData.quests[kEggHunt].status, Status::finished);
    EXPECT_EQ(stored->coins, coins + 150);
}

}  // namespace
