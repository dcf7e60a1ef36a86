// The big box read without the pointer: Space, Enter and the pad's A press NEXT from the first
// page on, and the focus ring stands on NEXT while the keyboard or pad is in use.
#include <gtest/gtest.h>

#include "../profile/TransitionFixture.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/ui/FocusRing.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "overworld/OverworldVavo.h"
#include "story/BigDialogue.h"
#include "story/NPC.h"

namespace {
// Drives one conversation with a race guide through pushed key, mouse and pad events, judging the
// result by how many pages remain in the box's queue. The constructor installs a three-page
// dialogue before the scene loads. Talk walks the duck over, opens the box with the press it is
// given and waits for the first page to be fully revealed. After that a press followed by Settle
// turns one page, because a press during the reveal would only hurry it. Dialogue state is static
// and outlives a test, so the state resets run before and after.
class BigDialogueKeysTest : public ::testing::Test {
  protected:
    BigDialogueKeysTest() {
        eng::StateResets::ResetAll();
        auto guide = std::make_shared<RaceDialogue>();
        guide->id = 143;
        guide->messages = {"There you are, sleepyhead!", "The gate is that way.", "Race me to it?"};
        NPC::dialogues = {guide};
        NPC::dialoguesLoaded = true;
        scenes.Add("Race");
        input = eng::Input::AddTo(world.GetEngine());
        eng::AddRenderSystem(world.GetEngine());
        eng::InstallPlatformFakes(world.GetEngine());
        eng::AddMemoryPreferences(world.GetEngine());
        eng::AnimationSystem::Install(world.GetEngine());
    }
    ~BigDialogueKeysTest() override { eng::StateResets::ResetAll(); }

    // Walks the duck up to the guide and opens the conversation with `open`.
    BigDialogue* Talk(const std::function<void()>& open) {
        world.LoadScene("Overworld");
        world.Step(1);
        OverworldVavo* duck = OverworldVavo::instance.Get();
        // The duck uses up these instructions as it walks, so an empty list means that it has
        // arrived. The box is opened only after that and a short pause.
        duck->animationInstructions = duck->GetInstructionsToPoint({-11, -17, 0});
        world.StepUntil([&] { return duck->animationInstructions.empty(); }, 900);
        world.Step(30);
        open();
        // A box that fails to open within ten frames gives nullptr, which the tests assert on
        // before they touch the box.
        if (!world.StepUntil([] { return BigDialogue::showing; }, 10)) return nullptr;
        BigDialogue* box = BigDialogue::instance.Get();
        world.StepUntil([&] { return !box->animatingMessage; }, 300);
        world.Step(30);
        return box;
    }
    void Tap(eng::Key k) {
        // Down and up go into separate frames, so the press is seen held for one step before its
        // release arrives.
        input->Push(eng::InputEvent::KeyDown(k));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(k));
        world.Step(1);
    }
    void Settle(BigDialogue* box) {
        world.StepUntil([&] { return !box->animatingMessage; }, 300);
        world.Step(10);
    }

    transition_test::SceneStandIns scenes;
    eng::TestWorld world;
    eng::Input* input = nullptr;
};
}  // namespace

TEST_F(BigDialogueKeysTest, SpaceAndEnterReadOnAndTheRingShowsNext) {
    BigDialogue* box = Talk([&] { Tap(eng::Key::Space); });
    ASSERT_NE(box, nullptr);
    // The page on show stays in the queue until NEXT is pressed, so all three still count here:
    // the Space that opened the box has not also turned a page.
    ASSERT_EQ(box->model.dialogueQueue.size(), 3u);
    Tap(eng::Key::Space);
    Settle(box);
    EXPECT_EQ(box->model.dialogueQueue.size(), 2u);
    // The focus is on NEXT and the ring is drawn round it.
    GamepadSelectable* selected = GamepadSelectionController::instance().currentSelection.Get();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->GetObject().name, "Top Button");
    ASSERT_NE(FocusRing::Ring(), nullptr);
    EXPECT_TRUE(FocusRing::Ring()->Get<eng::Image>()->Enabled());
    Tap(eng::Key::Return);
    Settle(box);
    EXPECT_EQ(box->model.dialogueQueue.size(), 1u);
    // One page is left, so the top button now offers the race instead of NEXT.
    EXPECT_EQ(box->topButtonText->text, "RACE");
    // A pointer press: the ring is gone, since the pointer needs no focus.
    input->Push(eng::InputEvent::MouseMove({100, 900}));
    input->Push(eng::InputEvent::MouseDown(0));
    world.Step(1);
    input->Push(eng::InputEvent::MouseUp(0));
    world.Step(2);
    // Holds both when no ring exists and when the ring exists with its image disabled.
    EXPECT_FALSE(FocusRing::Ring() && FocusRing::Ring()->Get<eng::Image>()->Enabled());
}

TEST_F(BigDialogueKeysTest, ThePadsAReadsOn) {
    // The pad must be connected before Talk, since its A button also opens the conversation. The
    // later events use the same pad number, 1.
    input->Push(eng::InputEvent::PadConnect(1, "Pad", eng::ControllerKind::XBOX));
    auto pressA = [&] {
        input->Push(eng::InputEvent::PadButtonChange(1, eng::PadButton::A, true));
        world.Step(1);
        input->Push(eng::InputEvent::PadButtonChange(1, eng::PadButton::A, false));
        world.Step(1);
    };
    BigDialogue* box = Talk(pressA);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->model.dialogueQueue.size(), 3u);
    pressA();
    Settle(box);
    EXPECT_EQ(box->model.dialogueQueue.size(), 2u);
    pressA();
    Settle(box);
    EXPECT_EQ(box->model.dialogueQueue.size(), 1u);
}
