// From a new profile in the Nest: the duck walks up to the tutorial guide, talks, the page types
// out letter by letter, and accepting the challenge wipes with a spotlight into the race; the same
// conversation read on with Space, Enter and the pad's A, the focus ring standing on NEXT.
#include <gtest/gtest.h>

#include <functional>

#include "../profile/TransitionFixture.h"
#include "competitions/Race.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/ui/FocusRing.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "story/BigDialogue.h"
#include "story/NPC.h"

namespace {

class GuideEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        // The guide's lines for this run: a challenge, so its last page offers the race.
        auto guide = std::make_shared<RaceDialogue>();
        guide->id = 143;
        guide->messages = {"There you are, sleepyhead!", "Race me to the gate?"};
        NPC::dialogues = {guide};
        NPC::dialoguesLoaded = true;
        scenes.Add("Race");
        input = eng::Input::AddTo(world.GetEngine());
        eng::AddRenderSystem(world.GetEngine());
        eng::InstallPlatformFakes(world.GetEngine());
        eng::AddMemoryPreferences(world.GetEngine());
        eng::AnimationSystem::Install(world.GetEngine());
        world.LoadScene("Overworld");
        world.Step(1);
        duck = OverworldVavo::instance.Get();
        ASSERT_NE(duck, nullptr);
    }
    void TearDown() override { eng::StateResets::ResetAll(); }
    eng::Vec2 At() const { return duck->GetObject().Position().xy(); }
    void Tap(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(1);
    }
    // Walks up to the guide, opens the talk with `open` and waits for the first page to type out.
    BigDialogue* Talk(const std::function<void()>& open) {
        duck->animationInstructions = duck->GetInstructionsToPoint({-11, -17, 0});
        world.StepUntil([&] { return duck->animationInstructions.empty(); }, 900);
        world.Step(30);
        open();
        if (!world.StepUntil([] { return BigDialogue::showing; }, 10)) return nullptr;
        BigDialogue* box = BigDialogue::instance.Get();
        Settle(box);
        return box;
    }
    void Settle(BigDialogue* box) {
        world.StepUntil([&] { return !box->animatingMessage; }, 300);
        world.Step(10);
    }
    void PressA() {
        input->Push(eng::InputEvent::PadButtonChange(1, eng::PadButton::A, true));
        world.Step(1);
        input->Push(eng::InputEvent::PadButtonChange(1, eng::PadButton::A, false));
        world.Step(1);
    }
    int HiddenCovers(const BigDialogue& box) const {
        int n = 0;
        for (const auto& c : box.covers)
            if (c.Get() && !c.Get()->ActiveSelf()) ++n;
        return n;
    }

    transition_test::SceneStandIns scenes;
    eng::TestWorld world;
    eng::Input* input = nullptr;
    OverworldVavo* duck = nullptr;
};

TEST_F(GuideEndToEnd, WalkUpTalkReadAndRace) {
    eng::Object* guide = world.Find("NPCs/NPC 143");
    ASSERT_NE(guide, nullptr) << "the guide stands in the Nest";
    EXPECT_EQ(guide->Position().xy(), eng::Vec2(-10, -17));

    // Walk up along the road, as a click next to the guide would.
    duck->animationInstructions = duck->GetInstructionsToPoint({-11, -17, 0});
    ASSERT_FALSE(duck->animationInstructions.empty());
    world.StepUntil([&] { return duck->animationInstructions.empty(); }, 900);
    world.Step(30);
    ASSERT_EQ(At(), eng::Vec2(-11, -17));
    EXPECT_EQ(duck->nearbyNPC, guide->Get<NPC>());

    Tap(eng::Key::Space);
    ASSERT_TRUE(world.StepUntil([] { return BigDialogue::showing; }, 10));
    BigDialogue* box = BigDialogue::instance.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Race::mainNPCID, 143);
    EXPECT_EQ(box->vavoName->text, guide->Get<NPC>()->DisplayName());

    // The page types out: covers fall one by one, the comma and the end hold it.
    world.Step(2);
    const int total = static_cast<int>(box->covers.size());
    EXPECT_EQ(total, 23) << "one cover per letter of \"There you are, sleepyhead!\"";
    world.Step(5);
    const int early = HiddenCovers(*box);
    EXPECT_GT(early, 3);
    EXPECT_LT(early, total);
    world.StepUntil([&] { return !box->animatingMessage; }, 300);
    EXPECT_TRUE(box->covers.empty());
    EXPECT_EQ(box->topButtonText->text, "NEXT");

    box->TopButton();
    world.StepUntil([&] { return !box->animatingMessage; }, 300);
    world.Step(1);
    EXPECT_EQ(box->topButtonText->text, "RACE");
    box->TopButton();
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[143], 1);
    EXPECT_TRUE(Transition::isTransitioning);
    EXPECT_EQ(Transition::targetScene, "Race");
    EXPECT_EQ(Transition::type, Transition::Type::spotlight);
    EXPECT_EQ(Transition::spotlightPositionIn, eng::Vec2(-11, -17));
    ASSERT_TRUE(world.StepUntil([] { return !Transition::isTransitioning; }, 600));
    EXPECT_EQ(world->ActiveSceneName(), "Race");
}

TEST_F(GuideEndToEnd, SpaceReadsOnAndEnterAcceptsWithTheRingOnTheButton) {
    BigDialogue* box = Talk([&] { Tap(eng::Key::Space); });
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->model.dialogueQueue.size(), 2u);
    Tap(eng::Key::Space);  // nothing chosen yet: the first press reads on at once
    Settle(box);
    EXPECT_EQ(box->model.dialogueQueue.size(), 1u);
    EXPECT_EQ(box->topButtonText->text, "RACE");
    GamepadSelectable* selected = GamepadSelectionController::instance().currentSelection.Get();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->GetObject().name, "Top Button");
    ASSERT_NE(FocusRing::Ring(), nullptr);
    EXPECT_TRUE(FocusRing::Ring()->Get<eng::Image>()->Enabled());
    Tap(eng::Key::Return);
    EXPECT_EQ(Transition::targetScene, "Race");
}

TEST_F(GuideEndToEnd, ThePadsAReadsOnAndAccepts) {
    input->Push(eng::InputEvent::PadConnect(1, "Pad", eng::ControllerKind::XBOX));
    BigDialogue* box = Talk([&] { PressA(); });
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->model.dialogueQueue.size(), 2u);
    PressA();
    Settle(box);
    EXPECT_EQ(box->model.dialogueQueue.size(), 1u);
    EXPECT_TRUE(FocusRing::Ring() && FocusRing::Ring()->Get<eng::Image>()->Enabled());
    PressA();
    EXPECT_EQ(Transition::targetScene, "Race");
}

TEST_F(GuideEndToEnd, APointerPressTakesTheRingAway) {
    BigDialogue* box = Talk([&] { Tap(eng::Key::Space); });
    ASSERT_NE(box, nullptr);
    Tap(eng::Key::RightArrow);  // shows the focus without pressing
    ASSERT_TRUE(FocusRing::Ring() && FocusRing::Ring()->Get<eng::Image>()->Enabled());
    input->Push(eng::InputEvent::MouseMove({100, 900}));
    input->Push(eng::InputEvent::MouseDown(0));
    world.Step(1);
    input->Push(eng::InputEvent::MouseUp(0));
    world.Step(2);
    EXPECT_FALSE(FocusRing::Ring()->Get<eng::Image>()->Enabled());
}

}  // namespace
