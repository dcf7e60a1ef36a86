// The pause menu's destinations, its open and close, the paused-screen dressing, and the quit
// listener with its confirmation.
#include <gtest/gtest.h>

#include <string>

#include "ProfileFixture.h"
#include "TransitionFixture.h"
#include "competitions/Arena.h"
#include "competitions/Battle.h"
#include "competitions/Race.h"
#include "competitions/Tournament.h"
#include "core/ui/Message.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "overworld/OverworldVavo.h"
#include "profile/PauseEffects.h"
#include "profile/PauseMenu.h"
#include "profile/QuitListener.h"
#include "profile/Transition.h"
#include "training/TrainingGame.h"

using profile_test::ProfileTest;

namespace {

// Runs before and after each test, and again before every row of the quit table, so a flag such as
// Arena::inArena set by one row cannot decide the destination of the next.
void ResetFlags() {
    eng::StateResets::ResetAll();
    Race::mainNPCID = 0;  // a boss row's progress lands on the first NPC
}

class PauseTest : public ProfileTest {
  protected:
    PauseTest() {
        ResetFlags();
        eng::AddRenderSystem(world.GetEngine());
        input = eng::Input::AddTo(world.GetEngine());
        fakes = eng::InstallPlatformFakes(world.GetEngine());
        for (const char* name : {"Overworld", "Arena", "Tournament", "Arcade", "Archery", "IntroCutscene",
                                 "Swimming Pro", "Pause Test Race"})
            scenes.Add(name);
        world.LoadScene("Pause Test Race");
    }
    ~PauseTest() override { ResetFlags(); }

    // The press is pushed before the step and the release after it, so the release is left for the
    // caller's next step. That is one reason the tests step again after a tap.
    void Tap(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step();
        input->Push(eng::InputEvent::KeyUp(key));
    }

    eng::Input* input = nullptr;
    eng::PlatformFakes fakes{};
    // The stand-ins give the game's own scenes back afterwards.
    transition_test::SceneStandIns scenes;
};

// QuitDestination is called directly, so no scene is loaded here. Besides returning a scene name
// it changes state, which is why the round counter is checked as well.
TEST_F(PauseTest, QuittingLeadsWhereTheRunCameFrom) {
    struct Case {
        const char* what;
        std::string scene;
        std::function<void()> arrange;
        std::string destination;
        int roundAfter = 2;  // the round counter, 2 before quitting
    };
    // The rows with two flags fix the order of precedence. With arena and tournament both set, the
    // answer is "Arena" and the round stays 2. With boss and tournament both set, the answer is
    // "Overworld", yet the round still drops from 2 to 1.
    const Case cases[] = {
        {"plain race", "Pause Test Race", [] {}, "Overworld"},
        {"arena wins over all", "Swimming Pro", [] { Arena::inArena = Tournament::inTournament = true; },
         "Arena"},
        {"side game restarts", "Archery", [] {}, "Archery"},
        {"tournament", "Pause Test Race", [] { Tournament::inTournament = true; }, "Tournament", 1},
        {"arcade", "Swimming Pro", [] { TrainingGame::arcadeMode = true; }, "Arcade"},
        {"boss beats tournament", "Pause Test Race",
         [] { OverworldVavo::halfwayThroughBossFight = Tournament::inTournament = true; }, "Overworld", 1},
    };
    for (const Case& c : cases) {
        ResetFlags();
        Tournament::currentRound = 2;
        c.arrange();
        EXPECT_EQ(PauseMenu::QuitDestination(c.scene), c.destination) << c.what;
        EXPECT_EQ(Tournament::currentRound, c.roundAfter) << c.what;
    }
}

TEST_F(PauseTest, QuittingATrainingSavesAndSendsTheDuckBackToItsDoor) {
    // Unforced saves are held back until openedMenu is true, so without this line the store would
    // stay empty. arcadeMode is off, which is why the same "Swimming Pro" leads to the overworld
    // here and to "Arcade" in the table above.
    SaveData::currentSaveProfile.openedMenu = true;
    EXPECT_EQ(PauseMenu::QuitDestination("Swimming Pro"), "Overworld");
    EXPECT_TRUE(TrainingGame::JustQuitTraining);
    EXPECT_TRUE(store->HasKey("profile 0"));
}

TEST_F(PauseTest, QuittingAHalfwayBossFightLeavesTheBossChallengedNotBeaten) {
    Race::mainNPCID = 42;
    SaveData::currentSaveProfile.npcProgress[42] = 3;
    // With this flag set, quitting lowers the progress of the NPC named by mainNPCID from 3 to 1.
    // The call also clears the flag itself, before any scene change.
    OverworldVavo::halfwayThroughBossFight = true;
    EXPECT_EQ(PauseMenu::QuitDestination("Battle"), "Overworld");
    EXPECT_EQ(SaveData::currentSaveProfile.npcProgress[42], 1);
    EXPECT_FALSE(OverworldVavo::halfwayThroughBossFight);
}

TEST_F(PauseTest, TheMenuStopsTimeThenContinueResumesAfterItsCloseDelay) {
    input->Push(eng::InputEvent::KeyDown(eng::Key::P));
    world->CreateObject("Pause")->AddBehaviour<PauseUI>();
    world.Step(2);
    ASSERT_EQ(world->FindAll<PauseMenu>().size(), 1u);
    EXPECT_EQ(world.GetTime().timeScale, 0);
    Tap(eng::Key::P);  // paused: the button does nothing more
    world.Step();
    EXPECT_EQ(world->FindAll<PauseMenu>().size(), 1u);

    PauseMenu* menu = world->FindFirst<PauseMenu>();
    EXPECT_EQ(menu->bottomButtonLabel->text, "QUIT");
    menu->Continue();
    // The close delay has to run on unscaled time, because the time scale stays 0 until it ends.
    // Time is still stopped after 0.1 s and runs again by 0.3 s, when the menu is gone too.
    world.StepSeconds(0.1f);
    EXPECT_EQ(world.GetTime().timeScale, 0);
    world.StepSeconds(0.2f);
    EXPECT_EQ(world.GetTime().timeScale, 1);
    EXPECT_EQ(world->FindFirst<PauseMenu>(), nullptr);
}

TEST_F(PauseTest, QuitClosesTheMenuAndChangesScene) {
    world.LoadScene("Archery");
    PauseMenu* menu = PauseMenu::Create();
    ASSERT_NE(menu, nullptr);
    world.Step();
    // The label depends on the scene: the race above shows "QUIT", while Archery, which quits to
    // itself, shows "RETRY".
    EXPECT_EQ(menu->bottomButtonLabel->text, "RETRY");
    Battle::inMotherFight = true;
    menu->Quit();
    // Checked before any step, so Quit must clear the flag at once and not during the scene
    // change.
    EXPECT_FALSE(Battle::inMotherFight);
    // Archery leads back to Archery, so the scene name is the same before and after. The vanished
    // menu is what shows that the quit went through.
    world.Step(30);
    EXPECT_EQ(world->ActiveSceneName(), "Archery");
    EXPECT_EQ(world->FindFirst<PauseMenu>(), nullptr);
}

TEST_F(PauseTest, ThePausedScreenGreysAndBlursAndClearsAgain) {
    eng::Object* camera = world->Find("Main Camera");
    auto* effects = camera->AddBehaviour<PauseEffects>();
    eng::Object* backdrop = world.Create("Backdrop");
    auto* image = backdrop->AddBehaviour<eng::Image>();
    auto* blur = backdrop->AddBehaviour<BlurOnPause>();
    // The image is expected to be off as soon as BlurOnPause is attached, before any step.
    EXPECT_FALSE(image->Enabled());
    world.SetTimeScale(0);
    // The fade must advance while the time scale is 0. After 40 steps the volume values are close
    // to their targets, hence the tolerance, while the blur size is exactly 3.
    world.Step(40);
    EXPECT_NEAR(effects->Volume()->saturation, PauseEffects::kPausedSaturation, 0.01f);
    EXPECT_NEAR(effects->Volume()->vignetteIntensity, 0.4f, 0.01f);
    EXPECT_TRUE(blur->isBlurred);
    EXPECT_EQ(image->GetMaterial().GetFloat("_Size"), 3);
    world.SetTimeScale(1);
    world.Step(40);
    EXPECT_NEAR(effects->Volume()->fringeIntensity, 0, 0.01f);
    EXPECT_FALSE(blur->isBlurred);
    EXPECT_FALSE(image->Enabled());
}

TEST_F(PauseTest, EscapeAsksBeforeQuittingOnlyWhereAndWhenItMay) {
    world->CreateObject("Quit")->AddBehaviour<QuitListener>();
    // Counts afresh at every call, so each use sees the dialogs that exist at that moment.
    auto confirmations = [&] { return world->FindAll<QuitConfirmation>().size(); };
    struct Case {
        const char* what;
        const char* scene;
        std::function<void()> arrange;
    };
    const Case ignored[] = {
        {"overworld", "Overworld", [] {}},
        {"intro", "IntroCutscene", [] {}},
        {"transition", "Arena", [] { Transition::isTransitioning = true; }},
        {"paused", "Arena", [this] { world.SetTimeScale(0); }},
    };
    for (const Case& c : ignored) {
        world.LoadScene(c.scene);
        // The state is arranged after the scene load, so that loading cannot undo it.
        c.arrange();
        Tap(eng::Key::Escape);
        world.Step();
        EXPECT_EQ(confirmations(), 0u) << c.what;
        // Both are put back by hand because this loop does not call ResetFlags; a flag left set
        // would make the next row pass for the wrong reason.
        Transition::isTransitioning = false;
        world.SetTimeScale(1);
    }
    EXPECT_EQ(world->FindAll<QuitListener>().size(), 1u);  // it outlived the scene loads

    world.SetTimeScale(1);
    // The last row left "Arena" loaded, so the scene that ignored Escape while paused now asks.
    Tap(eng::Key::Escape);
    world.Step();
    ASSERT_EQ(confirmations(), 1u);
    EXPECT_EQ(world.GetTime().timeScale, 0);
    Tap(eng::Key::Escape);  // the dialog holds time: no second one
    world.Step();
    EXPECT_EQ(confirmations(), 1u);

    world->FindFirst<QuitConfirmation>()->No();
    world.StepSeconds(0.5f);
    EXPECT_EQ(confirmations(), 0u);
    EXPECT_EQ(world.GetTime().timeScale, 1);

    Tap(eng::Key::Escape);
    world.Step();
    SaveData::currentSaveProfile.openedMenu = true;
    world->FindFirst<QuitConfirmation>()->Yes();
    // The fake app records the quit request in a list, so the test process keeps running and can
    // look at the store.
    EXPECT_EQ(fakes.app->quits.size(), 1u);
    EXPECT_TRUE(store->HasKey("profile 0"));  // saved before quitting
}

TEST_F(PauseTest, OkayResumesWhateverTimeItFound) {
    // Starts from slow motion to show that Okay sets the scale to 1 and does not restore the 0.25
    // it found. The dialog comes straight from its template, with no listener involved.
    world.SetTimeScale(0.25f);
    eng::Object* dialog = eng::Templates::Instantiate(QuitListener::kTemplate);
    world.Step();
    dialog->Get<QuitConfirmation>()->Okay();
    world.StepSeconds(0.5f);
    EXPECT_EQ(world.GetTime().timeScale, 1);
}

}  // namespace
