// A new player with no mouse, first on the keyboard alone and then on a pad alone: the title, the
// duck designer, the intro, the overworld, a training run and its results back to the overworld,
// the pause menu, the system menu and the quit question, each driven by the keys or the pad only.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/audio/SoundPlayers.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/ui/FocusRing.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UI.h"
#include "profile/PauseMenu.h"
#include "profile/QuitListener.h"
#include "profile/SaveCodeCanvas.h"
#include "profile/SaveData.h"
#include "profile/SystemMenu.h"
#include "profile/Transition.h"
#include "training/TrainingGame.h"

namespace {
enum class Device { keyboard, pad };

class NoPointerRoute : public ::testing::TestWithParam<Device> {
  protected:
    NoPointerRoute() {
        eng::StateResets::ResetAll();
        eng::AddRenderSystem(world.GetEngine())->SetScreenSize(1920, 1080);
        AddSoundPlayers(world.GetEngine());
        input = eng::Input::AddTo(world.GetEngine());
        input->SetScreenSize(1920, 1080);
        eng::PointerEvents::AddTo(world.GetEngine());
        eng::InstallPhysics(world.GetEngine());
        eng::InstallPlatformFakes(world.GetEngine());
        eng::AddMemoryPreferences(world.GetEngine());
        eng::AnimationSystem::Install(world.GetEngine());
        QuitListener::StartListening(world.GetEngine());
        if (Pad()) input->Push(eng::InputEvent::PadConnect(1, "Pad", eng::ControllerKind::XBOX));
        eng::Log::ClearRecent();
    }
    ~NoPointerRoute() override { eng::StateResets::ResetAll(); }

    bool Pad() const { return GetParam() == Device::pad; }
    void PadButton(eng::PadButton b) {
        input->Push(eng::InputEvent::PadButtonChange(1, b, true));
        world.Step(1);
        input->Push(eng::InputEvent::PadButtonChange(1, b, false));
        world.Step(3);
    }
    void Key(eng::Key k) {
        input->Push(eng::InputEvent::KeyDown(k));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(k));
        world.Step(3);
    }
    // The confirm of each device: Enter on the keyboard, A on the pad.
    void Confirm() { Pad() ? PadButton(eng::PadButton::A) : Key(eng::Key::Return); }
    // The action that starts a run or leaves the intro: Space, or A.
    void Action() { Pad() ? PadButton(eng::PadButton::A) : Key(eng::Key::Space); }
    void HoldAction(bool down) {
        if (Pad())
            input->Push(eng::InputEvent::PadButtonChange(1, eng::PadButton::A, down));
        else
            input->Push(down ? eng::InputEvent::KeyDown(eng::Key::Space)
                             : eng::InputEvent::KeyUp(eng::Key::Space));
    }
    void Back() { Pad() ? PadButton(eng::PadButton::B) : Key(eng::Key::Escape); }
    void Menu() { Pad() ? PadButton(eng::PadButton::Start) : Key(eng::Key::P); }
    // One push of the stick, or one arrow key.
    void Push(float x, float y) {
        if (!Pad()) {
            Key(x > 0   ? eng::Key::RightArrow
                : x < 0 ? eng::Key::LeftArrow
                : y > 0 ? eng::Key::UpArrow
                        : eng::Key::DownArrow);
            world.Step(14);
            return;
        }
        if (x != 0) input->Push(eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftX, x));
        if (y != 0) input->Push(eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftY, -y));
        world.Step(2);
        input->Push(eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftX, 0));
        input->Push(eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftY, 0));
        world.Step(16);
    }
    std::string Focused() const {
        const GamepadSelectionController* c = GamepadSelectionController::Existing();
        const GamepadSelectable* s = c ? c->currentSelection.Get() : nullptr;
        return s ? s->GetObject().name : "none";
    }
    bool RingShown() const {
        eng::Object* ring = FocusRing::Ring();
        return ring && ring->Get<eng::Image>() && ring->Get<eng::Image>()->Enabled();
    }
    // Pushes one way until the focus reaches `name` (a few screens take several steps).
    bool PushUntilFocused(const std::string& name, float x, float y, int tries = 30) {
        for (int i = 0; i < tries && Focused() != name; ++i) {
            Push(x, y);
        }
        return Focused() == name;
    }
    bool Arrives(const std::string& scene, int frames = 900) {
        return world.StepUntil(
            [&] { return world->ActiveSceneName() == scene && !Transition::isTransitioning; }, frames);
    }

    // Title, designer (a colour, the eye colour held to the right, a rolled name, Done) and on to
    // the intro, all by the device under test.
    void DesignADuck() {
        world.LoadScene("Title Screen");
        world.Step(30);
        Confirm();  // no duck yet: PLAY goes straight to the designer
        ASSERT_TRUE(Arrives("Create Your Vavo")) << world->ActiveSceneName();
        world.Step(30);
        EXPECT_NE(Focused(), "none");  // the first colour
        EXPECT_TRUE(RingShown());
        const int before = SaveData::currentSaveProfile.appearance.bodyColourID;
        Push(1, 0);
        Confirm();
        EXPECT_NE(SaveData::currentSaveProfile.appearance.bodyColourID, before);
        // The slider sits right of the eyes' heading: along the eyes, then up.
        ASSERT_TRUE(PushUntilFocused("Eye Option", 0, -1)) << Focused();
        for (int i = 0; i < 6; ++i) Push(1, 0);
        Push(0, 1);
        ASSERT_EQ(Focused(), "Eye Colour Slider");
        const float hue = SaveData::currentSaveProfile.appearance.eyeHue;
        HoldRight(45);
        EXPECT_EQ(Focused(), "Eye Colour Slider");  // right moves the knob, not the focus
        EXPECT_GT(SaveData::currentSaveProfile.appearance.eyeHue, hue);
        ASSERT_TRUE(PushUntilFocused("Done", 0, -1)) << Focused();
        Confirm();  // no name yet: the dice rolls one
        Confirm();
        ASSERT_TRUE(Arrives("IntroCutscene")) << world->ActiveSceneName();
        EXPECT_FALSE(SaveData::currentSaveProfile.name.empty());
    }
    void HoldRight(int frames) {
        if (Pad())
            input->Push(eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftX, 1));
        else
            input->Push(eng::InputEvent::KeyDown(eng::Key::RightArrow));
        world.Step(frames);
        if (Pad())
            input->Push(eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftX, 0));
        else
            input->Push(eng::InputEvent::KeyUp(eng::Key::RightArrow));
        world.Step(3);
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
};
}  // namespace

TEST_P(NoPointerRoute, FromTheTitleThroughTheDesignerAndTheIntroToTheOverworld) {
    ASSERT_NO_FATAL_FAILURE(DesignADuck());
    // Escape is no way out of the intro or the overworld.
    Key(eng::Key::Escape);
    EXPECT_EQ(world->FindFirst<QuitConfirmation>(), nullptr);
    world.Step(30);
    // The intro plays three times as fast while the action is held.
    HoldAction(true);
    const bool arrived = Arrives("Overworld", 60 * 25);
    HoldAction(false);
    ASSERT_TRUE(arrived) << world->ActiveSceneName();
    Key(eng::Key::Escape);
    EXPECT_EQ(world->FindFirst<QuitConfirmation>(), nullptr);
}

TEST_P(NoPointerRoute, ADuckLeftRightAfterTheDesignerPicksUpAtItsIntro) {
    ASSERT_NO_FATAL_FAILURE(DesignADuck());
    const std::string name = SaveData::currentSaveProfile.name;
    // The window is closed during the intro; the next run starts from the title.
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    world.LoadScene("Title Screen");
    world.Step(30);
    Confirm();  // PLAY: the saved ducks, the newest first and focused
    world.Step(60);
    EXPECT_TRUE(RingShown());
    Confirm();
    ASSERT_TRUE(Arrives("IntroCutscene")) << world->ActiveSceneName();
    EXPECT_EQ(SaveData::currentSaveProfile.name, name);
}

TEST_P(NoPointerRoute, ATrainingRunItsPauseAndItsResultsBackToTheOverworld) {
    world.LoadScene("Speed Beginner");
    world.Step(60);
    Action();
    ASSERT_TRUE(
        world.StepUntil([] { return TrainingGame::instance && TrainingGame::instance->started; }, 120));
    world.Step(90);
    Menu();
    ASSERT_NE(world->FindFirst<PauseMenu>(), nullptr);
    EXPECT_EQ(Focused(), "Continue");
    EXPECT_TRUE(RingShown());
    Confirm();
    world.Step(30);
    EXPECT_EQ(world->FindFirst<PauseMenu>(), nullptr);
    EXPECT_GT(world->GetTime().timeScale, 0.5f);

    TrainingGame::EndGame();
    ASSERT_TRUE(world.StepUntil(
        [] {
            return TrainingGame::instance->trainingOver.Get() &&
                   TrainingGame::instance->trainingOver->ActiveInHierarchy();
        },
        600));
    world.Step(60);
    Push(1, 0);  // from RETRY over to MENU
    Push(1, 0);
    ASSERT_NE(FocusRing::Focused(), nullptr);
    EXPECT_EQ(FocusRing::Focused()->name, "Menu Button");
    EXPECT_TRUE(RingShown());
    Confirm();
    EXPECT_EQ(Transition::targetScene, "Overworld");
    ASSERT_TRUE(Arrives("Overworld")) << world->ActiveSceneName();
}

TEST_P(NoPointerRoute, TheQuitQuestionAndTheSystemMenuOnTheTitle) {
    world.LoadScene("Title Screen");
    world.Step(30);
    Key(eng::Key::Escape);  // the quit question comes from the one listener of the run
    ASSERT_NE(world->FindFirst<QuitConfirmation>(), nullptr);
    world.Step(40);
    EXPECT_EQ(Focused(), "No");
    EXPECT_TRUE(RingShown());
    Back();  // staying is the way back
    world.Step(40);
    EXPECT_EQ(world->FindFirst<QuitConfirmation>(), nullptr);
    EXPECT_GT(world->GetTime().timeScale, 0.5f);

    Menu();  // the menu button opens the options, as the gear does
    SystemMenu* menu = world->FindFirst<SystemMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->GetObject().ActiveInHierarchy());
    world.Step(40);
    EXPECT_NE(Focused(), "none");
    EXPECT_TRUE(RingShown());
    ASSERT_TRUE(PushUntilFocused("Import Save", 0, -1, 8)) << Focused();
    Confirm();
    world.Step(60);
    EXPECT_EQ(Focused(), "Back");  // the save-code screen's one button
    EXPECT_NE(world->FindFirst<SaveCodeCanvas>(), nullptr);
    Back();
    world.Step(60);
    EXPECT_EQ(world->FindFirst<SaveCodeCanvas>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Devices, NoPointerRoute, ::testing::Values(Device::keyboard, Device::pad),
                         [](const auto& info) {
                             return info.param == Device::keyboard ? "Keyboard" : "Pad";
                         });
