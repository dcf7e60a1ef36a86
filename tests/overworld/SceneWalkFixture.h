#pragma once
// The whole "Overworld" scene for end-to-end tests driven by the keyboard: load it for the live
// profile, hold a key until the duck gets somewhere, tap a key.
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "story/BigDialogue.h"

namespace overworld_test {

// The walking key of a planned leg's letter: 'W', 'A', 'S' or 'D'.
inline eng::Key WalkKey(char c) {
    switch (c) {
        case 'W':
            return eng::Key::W;
        case 'A':
            return eng::Key::A;
        case 'S':
            return eng::Key::S;
        default:
            return eng::Key::D;
    }
}

class SceneWalkTest : public ::testing::Test {
  protected:
    SceneWalkTest() { eng::StateResets::ResetAll(); }
    ~SceneWalkTest() override { eng::StateResets::ResetAll(); }

    // Loads the overworld with the duck at `at` (the live profile's saved position).
    void LoadOverworld(eng::Vec2 at) {
        SaveData::currentSaveProfile.overworldPosition = eng::Vec3(at, 0);
        input = eng::Input::AddTo(world.GetEngine());
        eng::AddRenderSystem(world.GetEngine());
        eng::AnimationSystem::Install(world.GetEngine());
        world.LoadScene("Overworld");
        world.Step(2);
        duck = OverworldVavo::instance.Get();
        ASSERT_NE(duck, nullptr);
    }
    eng::Vec2 At() const { return duck->GetObject().Position().xy(); }
    // Holds a key until the duck stands at a point that passes the test, or gives up.
    template <typename Pred>
    bool Walk(eng::Key key, Pred arrived, int maxFrames = 2400) {
        input->Push(eng::InputEvent::KeyDown(key));
        bool ok = world.StepUntil([&] { return arrived(At()); }, maxFrames);
        input->Push(eng::InputEvent::KeyUp(key));
        world.StepUntil([&] { return duck->animationInstructions.empty(); }, 120);
        world.Step(1);
        return ok;
    }
    // Waits until the duck stands where the test passes; a teleport may have rebuilt the scene, so
    // the duck is looked up again.
    template <typename Pred>
    bool AwaitDuck(Pred arrived, int maxFrames = 600) {
        const bool ok = world.StepUntil(
            [&] {
                OverworldVavo* d = OverworldVavo::instance.Get();
                return d && arrived(d->GetObject().Position().xy());
            },
            maxFrames);
        duck = OverworldVavo::instance.Get();
        return ok && duck;
    }
    void Tap(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(1);
    }
    // The guide's challenge where the bridge broke behind the duck: waits for her talk, reads it
    // with the action key and turns down its last page (down to CLOSE, then Enter).
    bool TurnDownTheGuide() {
        if (!world.StepUntil([] { return BigDialogue::showing; }, 60 * 3)) return false;
        for (int page = 0; page < 12 && BigDialogue::showing; ++page) {
            world.StepUntil(
                [] {
                    const BigDialogue* b = BigDialogue::instance.Get();
                    return !b || !b->animatingMessage;
                },
                600);
            world.Step(30);
            const BigDialogue* box = BigDialogue::instance.Get();
            if (box && box->topButtonText && box->topButtonText->text == "NEXT") {
                Tap(eng::Key::Space);
                continue;
            }
            Tap(eng::Key::DownArrow);
            Tap(eng::Key::Return);
            world.StepUntil([] { return !BigDialogue::showing; }, 120);
        }
        world.Step(10);
        return !BigDialogue::showing;
    }
    // Walks the path search's way to a point and waits until the duck stands there.
    void GoTo(eng::Vec2 to, int maxFrames = 600) {
        duck->animationInstructions = duck->GetInstructionsToPoint(eng::Vec3(to, 0));
        world.StepUntil([&] { return duck->animationInstructions.empty(); }, maxFrames);
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    OverworldVavo* duck = nullptr;
};

}  // namespace overworld_test
