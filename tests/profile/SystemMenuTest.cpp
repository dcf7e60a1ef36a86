// The options panel: pausing while open, the profile switches, low power, the resolution picker,
// the title-screen variant, and saving on the way out.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "TransitionFixture.h"
#include "core/ui/Message.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveCodeCanvas.h"
#include "profile/SaveOnExit.h"
#include "profile/SystemMenu.h"
#include "profile/Transition.h"

using profile_test::ProfileTest;

namespace {

class SystemMenuTest : public ProfileTest {
  protected:
    SystemMenuTest() {
        eng::AddRenderSystem(world.GetEngine());
        input = eng::Input::AddTo(world.GetEngine());
        fakes = eng::InstallPlatformFakes(world.GetEngine());
        for (const char* name : {"Title Screen", "Menu Test Town"}) scenes.Add(name);
    }

    // The scene is loaded first, because a later load would take the menu with it. The two frames
    // at the end let the menu's first updates run before a test looks at it.
    SystemMenu* Open(const char* scene) {
        world.LoadScene(scene);
        eng::Object* root = eng::Templates::Instantiate(SystemMenu::kTemplate);
        menu = root->GetInChildren<SystemMenu>(true);
        menu->GetObject().SetActive(true);
        world.Step(2);
        return menu;
    }
    // Press and release go into separate frames, so the key is seen as held for one frame before
    // it goes up.
    void Tap(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step();
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step();
    }

    eng::Input* input = nullptr;
    eng::PlatformFakes fakes{};
    // The stand-ins give the game's own scenes back afterwards.
    transition_test::SceneStandIns scenes;
    SystemMenu* menu = nullptr;
};

TEST_F(SystemMenuTest, OpenItHoldsTimeAndBackClosesAndResumes) {
    Open("Menu Test Town");
    EXPECT_EQ(world.GetTime().timeScale, 0);
    // The menu sets the scale back on the next frame, so holding time is repeated work while it is
    // open, not a single act on opening.
    world.SetTimeScale(1);  // something else restarting time is overruled
    world.Step();
    EXPECT_EQ(world.GetTime().timeScale, 0);
    EXPECT_TRUE(menu->titleScreen->ActiveSelf());
    EXPECT_FALSE(menu->importSave->ActiveSelf());
    Tap(eng::Key::Escape);
    // The open flag and the time scale change with the key press, while the object gets half a
    // second to finish closing before it is checked.
    EXPECT_FALSE(menu->open);
    EXPECT_EQ(world.GetTime().timeScale, 1);
    world.StepSeconds(0.5f);
    EXPECT_FALSE(menu->GetObject().ActiveSelf());
}

TEST_F(SystemMenuTest, SwitchesChangeTheLiveProfileAndTheLabelsFollow) {
    Open("Menu Test Town");
    menu->Music();
    menu->Sound();
    // The profile changes inside the calls themselves; the labels get a frame to catch up.
    world.Step();
    EXPECT_FALSE(SaveData::currentSaveProfile.musicOn);
    EXPECT_FALSE(SaveData::currentSaveProfile.soundOn);
    EXPECT_EQ(menu->music->text, "off");
    EXPECT_EQ(menu->soundEffects->text, "off");
    EXPECT_EQ(menu->resolution->text, "1280x720");
    EXPECT_FALSE(store->HasKey("profile 0"));  // the menu itself never saves
}

// The mode is a toggle: the first call drops the frame rate to 30 and the second restores 60 and
// clears the flag in the profile.
TEST_F(SystemMenuTest, LowPowerTwiceIsSixtyFramesAgain) {
    Open("Menu Test Town");
    menu->LowPowerMode();
    EXPECT_EQ(fakes.app->frameRate, 30);
    menu->LowPowerMode();
    EXPECT_EQ(fakes.app->frameRate, 60);
    EXPECT_FALSE(SaveData::currentSaveProfile.lowPowerMode);
    ASSERT_EQ(menu->blurMaterials.size(), 1u);
    EXPECT_EQ(menu->blurMaterials[0]->GetShader().Name(), SystemMenu::kLowPowerBlur);
}

TEST_F(SystemMenuTest, ThePickerStartsAtTheScreenWidthAndStaysInTheList) {
    Open("Menu Test Town");
    struct Case {
        int width;
        int start;
    };
    // The picker chooses its entry anew from the current screen width at every opening. 800 is
    // narrower than the 1024 of entry 0 and still gets 0, while 2560 gets entry 2.
    for (Case c : {Case{1280, 1}, Case{800, 0}, Case{2560, 2}}) {
        fakes.screen->width = c.width;
        menu->Resolution();
        EXPECT_EQ(menu->resolutionID, c.start) << c.width;
    }
    EXPECT_TRUE(menu->resolutionContainer->ActiveSelf());
    EXPECT_FALSE(menu->graphicsContainer->ActiveSelf());
    // The last case left the picker on entry 2, the end of the list, so going on stays there.
    menu->NextResolution();
    EXPECT_EQ(menu->resolutionID, 2);
    // Four steps back from 2 run 1, 0, 0, 0. In a list of three that wrapped round, they would end
    // on 1.
    for (int i = 0; i < 4; ++i) menu->PrevResolution();
    EXPECT_EQ(menu->resolutionID, 0);
    // Apply passes on the entry's size together with the screen's present mode, so the recorded
    // call must say fullscreen.
    fakes.screen->fullscreen = true;
    menu->Apply();
    ASSERT_FALSE(fakes.screen->calls.empty());
    EXPECT_EQ(fakes.screen->calls.back(), "SetResolution 1024x768 fullscreen");
    EXPECT_FALSE(menu->resolutionContainer->ActiveSelf());
    EXPECT_TRUE(menu->graphicsContainer->ActiveSelf());
}

TEST_F(SystemMenuTest, WithNoListedResolutionThePickerIsOff) {
    // Cleared before the menu opens, so that it already finds the list empty when it sets up its
    // button.
    fakes.screen->resolutions.clear();
    Open("Menu Test Town");
    EXPECT_FALSE(menu->resolutionButton->Interactable());
    // Called directly, past the disabled button: Resolution and Apply must themselves cope with an
    // empty list, opening nothing and asking the screen for nothing.
    menu->Resolution();
    EXPECT_FALSE(menu->resolutionContainer->ActiveSelf());
    menu->Apply();
    EXPECT_TRUE(fakes.screen->calls.empty());
}

TEST_F(SystemMenuTest, OnTheTitleScreenItOffersTheImportWhichKeepsTheGamePaused) {
    Open("Title Screen");
    EXPECT_FALSE(menu->titleScreen->ActiveSelf());
    EXPECT_TRUE(menu->importSave->ActiveSelf());
    menu->ImportSave();
    // Scaled time stands still here, so the menu has to finish closing without relying on it.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(menu->GetObject().ActiveSelf());
    EXPECT_TRUE(menu->saveCodeCanvas->ActiveSelf());
    // Closing normally restarts time, but here the save code canvas takes over the pause, and only
    // its Back ends it.
    EXPECT_EQ(world.GetTime().timeScale, 0);
    menu->saveCodeCanvas->Get<SaveCodeCanvas>()->Back();
    world.StepSeconds(0.5f);
    EXPECT_FALSE(menu->saveCodeCanvas->ActiveSelf());
    EXPECT_EQ(world.GetTime().timeScale, 1);
}

TEST_F(SystemMenuTest, LeavingForTheTitleScreenOrQuittingSavesFirst) {
    SaveData::currentSaveProfile.openedMenu = true;
    Open("Menu Test Town");
    menu->TitleScreen();
    // Checked with no frame in between: the save happens inside the call, before the transition
    // can replace the scene.
    EXPECT_TRUE(store->HasKey("profile 0"));
    // Waits for the wipe to end as well as for the scene, so that the next Open does not begin in
    // the middle of a transition.
    EXPECT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == "Title Screen" && !Transition::isTransitioning; }, 600));

    // Removes the first save, so that the key could only be there again if Quit wrote it.
    store->DeleteKey("profile 0");
    Open("Title Screen");
    menu->Quit();  // on the title screen the live profile is not being played: nothing to save
    EXPECT_FALSE(store->HasKey("profile 0"));
    // The fake application notes the request and the test carries on.
    EXPECT_EQ(fakes.app->quits.size(), 1u);

    menu->ReportBug();
    ASSERT_EQ(fakes.browser->opened.size(), 1u);
    EXPECT_NE(fakes.browser->opened[0].find("/contact.php"), std::string::npos);
}

TEST_F(SystemMenuTest, LosingFocusOrClosingTheWindowSaves) {
    // The watch is set on the engine, not in a scene, so this one call serves both scenes below.
    // No menu is opened, which leaves the window events as the only cause of a save.
    SaveOnExit::WatchWindow(world.GetEngine());
    SaveData::currentSaveProfile.openedMenu = true;
    world.LoadScene("Menu Test Town");
    for (eng::InputEvent event : {eng::InputEvent::Focus(false), eng::InputEvent::Close()}) {
        // Deleted in each round, so the close event has to write the profile itself and cannot
        // pass on the save made by the focus event.
        store->DeleteKey("profile 0");
        input->Push(event);
        world.Step();
        EXPECT_TRUE(store->HasKey("profile 0"));
    }
    store->DeleteKey("profile 0");
    // The same loss of focus on the title screen must write nothing.
    world.LoadScene("Title Screen");
    input->Push(eng::InputEvent::Focus(false));
    world.Step();
    EXPECT_FALSE(store->HasKey("profile 0"));
}

}  // namespace
