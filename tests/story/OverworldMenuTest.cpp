// The overworld's pause menu on the real "Overworld" scene: when the menu key opens it, the
// walk-through of its first opening (run once, by the keys, by a pad and by the pointer) and the
// saving it switches on, each page reached from it, the objective box for every rung of the
// ladder and for an id no asset has, and the highlight markup of the box.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/audio/SoundPlayers.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/PlaySystems.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UI.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldVavo.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "overworld/map/MapNew.h"
#include "profile/Objective.h"
#include "profile/SaveData.h"
#include "profile/SystemMenu.h"
#include "shop/BagState.h"
#include "shop/InventoryCanvas.h"
#include "story/BigDialogue.h"
#include "story/CinematicSlidersState.h"
#include "story/Dialogue.h"
#include "story/OverworldMenu.h"
#include "story/QuestLogState.h"

namespace overworld_menu_test {
namespace {

// DeviceName casts these values to an index into its name table, so a new device, or a new order,
// needs the same change there.
enum class Device { keyboard, pad, pointer, touch };

// The parameter picks the device that the helpers imitate. Tests act through Press, PressByDevice
// and OpenByDevice where the device matters, and call Key or Click directly where it does not.
class OverworldMenuTest : public ::testing::TestWithParam<Device> {
  protected:
    // Static state is reset before anything is installed, so a profile or open flag from an
    // earlier test cannot leak into this one. Preferences are the in-memory kind, so saving in a
    // test leaves no file behind.
    void SetUp() override {
        eng::StateResets::ResetAll();
        systems = eng::InstallPlaySystems(world.GetEngine());
        input = systems.input;
        input->SetScreenSize(1920, 1080);
        AddSoundPlayers(world.GetEngine());
        eng::InstallPlatformFakes(world.GetEngine());
        eng::AddMemoryPreferences(world.GetEngine());
        // The pad joins with id 1, the same id that PadButton and Move put in their events.
        if (GetParam() == Device::pad)
            input->Push(eng::InputEvent::PadConnect(1, "Pad", eng::ControllerKind::XBOX));
    }
    void TearDown() override { eng::StateResets::ResetAll(); }

    // A duck on Egg Island with the objective given; the walk-through still to come unless `seen`.
    void Load(int objective, bool seen) {
        // The profile is filled in before the scene loads, so the scene's objects start up with
        // this objective and position.
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = true;
        p.openedMenu = seen;
        p.currentObjectiveID = objective;
        p.overworldPosition = {0, 8, 0};
        world.LoadScene("Overworld");
        // A few frames let the scene start before the menu's instance is read. A failed assertion
        // here leaves Load alone, not the calling test.
        world.Step(5);
        menu = OverworldMenu::instance.Get();
        ASSERT_NE(menu, nullptr);
    }
    // A closed menu is an inactive object, so the object's own active flag serves as the open
    // state. A missing menu counts as closed.
    bool Open() const { return menu && menu->GetObject().ActiveSelf(); }

    // The press and the release fall in different frames, so the game sees the key held for one
    // frame. Three more frames let the reaction begin.
    void Key(eng::Key k) {
        input->Push(eng::InputEvent::KeyDown(k));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(k));
        world.Step(3);
    }
    void PadButton(eng::PadButton b) {
        input->Push(eng::InputEvent::PadButtonChange(1, b, true));
        world.Step(1);
        input->Push(eng::InputEvent::PadButtonChange(1, b, false));
        world.Step(3);
    }
    // Clicks (or taps) the middle of an interface object.
    void Click(eng::Object* o) {
        // This ends Click alone, so the calling test runs on and its own expectations fail as
        // well.
        ASSERT_NE(o, nullptr);
        const eng::Vec2 at = Centre(o);
        if (GetParam() == Device::touch) {
            input->Push(eng::InputEvent::FingerDown(1, at));
            world.Step(1);
            input->Push(eng::InputEvent::FingerUp(1, at));
            world.Step(3);
            return;
        }
        // The pointer is moved before the button goes down, so that the press lands on the object
        // and not on the spot of the last click.
        input->Push(eng::InputEvent::MouseMove(at));
        input->Push(eng::InputEvent::MouseDown(0));
        world.Step(1);
        input->Push(eng::InputEvent::MouseUp(0));
        world.Step(3);
    }
    // The rectangle is in canvas units while input events use screen positions, so the centre goes
    // through the object's own canvas. The object needs a RectTransform and a Canvas on itself or
    // above it.
    static eng::Vec2 Centre(eng::Object* o) {
        auto* rect = o->Get<eng::RectTransform>();
        auto* canvas = o->GetInParent<eng::Canvas>();
        return canvas->CanvasToScreen(rect->CanvasRect().Center());
    }
    // One press the device's way: a key, a pad button, or a click or tap on `target`.
    void PressByDevice(eng::Key key, eng::PadButton button, eng::Object* target) {
        // Keyboard and pad ignore the target. Pointer and touch share the last branch, and Click
        // tells them apart.
        if (GetParam() == Device::keyboard)
            Key(key);
        else if (GetParam() == Device::pad)
            PadButton(button);
        else
            Click(target);
    }
    // The twenty frames after the press give the menu time to appear before a test looks at it.
    void OpenByDevice() {
        PressByDevice(eng::Key::M, eng::PadButton::Start, world->Find("Menu Button"));
        world.Step(20);
    }
    // Dismisses the dialogue box's page the device's way: a press finishes the letters, the
    // next one moves on.
    void NextPage() {
        BigDialogue* box = BigDialogue::instance.Get();
        ASSERT_NE(box, nullptr);
        // The step is noted first, and the loop presses until it differs. With letters still
        // running, press one completes them and leaves the step alone, and press two changes it.
        // Four presses is the limit, so a stuck page fails instead of hanging.
        const int step = box->model.tutorialStep;
        for (int press = 0; press < 4 && box->model.tutorialStep == step; ++press) {
            // The button has to be showing before it is pressed, because a click needs a visible
            // target.
            world.StepUntil([&] { return box->topButton && box->topButton->GetObject().ActiveInHierarchy(); },
                            600);
            PressByDevice(eng::Key::Space, eng::PadButton::A, &box->topButton->GetObject());
            world.Step(10);
        }
        ASSERT_NE(box->model.tutorialStep, step) << "the page did not go";
    }
    // With no controller or nothing selected this gives "none", which matches no page name, so
    // Press keeps moving.
    std::string Focused() const {
        const GamepadSelectionController* c = GamepadSelectionController::Existing();
        const GamepadSelectable* s = c ? c->currentSelection.Get() : nullptr;
        return s ? s->GetObject().name : "none";
    }
    // One move to the side. The stick is let go after two frames so that it counts as a single
    // push. Both branches take 18 frames: 2 + 16 for the stick, and 4 inside Key plus 14 for the
    // arrow.
    void Move(eng::Key arrow, float padX) {
        if (GetParam() == Device::pad) {
            input->Push(eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftX, padX));
            world.Step(2);
            input->Push(eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftX, 0));
            world.Step(16);
        } else {
            Key(arrow);
            world.Step(14);
        }
    }
    // Presses the named page button the device's way.
    void Press(const std::string& name) {
        // Pointer and touch need no focus, so they go straight to the object: "Bag" becomes the
        // path ending in "Row/Bag Button/Bag". The full path avoids other objects of the same
        // name.
        if (GetParam() == Device::pointer || GetParam() == Device::touch)
            return Click(
                world->Find("Overworld Menu/Menu/Content/Main Menu/Row/" + name + " Button/" + name));
        // Steps right until the wanted button has the focus. Eight moves are more than the row of
        // pages needs, and the check below reports a button that was never reached.
        for (int i = 0; i < 8 && Focused() != name; ++i) Move(eng::Key::RightArrow, 0.9f);
        ASSERT_EQ(Focused(), name);
        GetParam() == Device::pad ? PadButton(eng::PadButton::A) : Key(eng::Key::Return);
    }

    // Declared first and so destroyed last: the systems below are installed on this world's
    // engine, and the raw pointers refer to objects living in it.
    eng::TestWorld world;
    eng::PlaySystems systems;
    eng::Input* input = nullptr;
    OverworldMenu* menu = nullptr;
};

// The text is cut at each star and every second piece is wrapped. "Find *Dash* and beat *him*."
// gives five pieces, of which "Dash" and "him" are marked. A star without a partner marks
// everything to the end, and the tags are still closed, colour before bold.
TEST(OverworldMenuColourise, EverySecondPieceIsBoldYellowWithItsTagsClosedInOrder) {
    const std::string on = "<b><color=#F9D849>", off = "</color></b>";
    struct Case {
        const char* in;
        std::string out;
    } cases[] = {
        {"no stars here", "no stars here"},
        {"Find *Dash* and beat *him*.", "Find " + on + "Dash" + off + " and beat " + on + "him" + off + "."},
        {"an *unpaired star", "an " + on + "unpaired star" + off},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(OverworldMenu::Colourise(c.in), c.out) << c.in;
}

// Points are fractions of the screen. The accepted and refused points pin the left edge between
// 0.2 and 0.26 across and the lower edge between 0.7 and 0.76 up.
TEST(OverworldMenuBand, OnlyTheTopMiddleOfTheScreenCountsAsTheObjectiveButton) {
    EXPECT_TRUE(OverworldMenu::TouchesObjectiveBand({0.5f, 0.9f}));
    EXPECT_TRUE(OverworldMenu::TouchesObjectiveBand({0.26f, 0.76f}));
    EXPECT_FALSE(OverworldMenu::TouchesObjectiveBand({0.2f, 0.9f}));
    EXPECT_FALSE(OverworldMenu::TouchesObjectiveBand({0.8f, 0.9f}));
    EXPECT_FALSE(OverworldMenu::TouchesObjectiveBand({0.5f, 0.7f}));
}

using Keyboard = OverworldMenuTest;

TEST_P(Keyboard, TheMenuKeyOpensTheMenuOnlyOnceThereIsAnObjective) {
    // The walk-through is marked as seen, so the objective id is what keeps the menu shut.
    Load(0, true);
    Key(eng::Key::M);
    world.Step(10);
    EXPECT_FALSE(Open()) << "objective 0: the Nest has no menu yet";

    // Another scene is loaded in between, so the second Load builds the Overworld afresh and
    // fetches the new menu.
    world.LoadScene("Title Screen");
    world.Step(2);
    Load(1, true);
    Key(eng::Key::M);
    world.Step(10);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(OverworldMenu::menuOpen);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_EQ(menu->buttonText.Get()->text, "CLOSE");
    EXPECT_FALSE(menu->inTutorial) << "a duck that has seen the walk-through";
    Key(eng::Key::Escape);
    // The open menu has set the time scale to 0, so its closing must run to the end without scaled
    // time.
    world.Step(30);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(OverworldMenu::menuOpen);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_EQ(menu->buttonText.Get()->text, "MENU");
    EXPECT_FALSE(OverworldVavo::instance.Get()->stopped);
}

TEST_P(Keyboard, TheObjectiveBoxShowsEveryRungAndStaysEmptyForAnUnknownId) {
    Load(1, true);
    // Ids 0 to 23 have an asset. 24 is the first without one and takes the branch for the empty
    // box.
    for (int id = 0; id <= 24; ++id) {
        SaveData::currentSaveProfile.currentObjectiveID = id;
        // The menu object is switched on directly, because the menu key refuses to open it at
        // objective 0.
        menu->GetObject().SetActive(true);
        world.Step(2);
        const auto objective = SaveData::currentObjective();
        const std::string title = menu->objectiveBox.title.Get()->text;
        const std::string description = menu->objectiveBox.description.Get()->text;
        if (id <= 23) {
            ASSERT_NE(objective, nullptr) << id;
            EXPECT_EQ(title, objective->GetObjective()) << id;
            EXPECT_FALSE(title.empty()) << id;
            EXPECT_EQ(description, OverworldMenu::Colourise(objective->GetDescription())) << id;
            // Descriptions are written with stars, and none may survive into the text on screen.
            EXPECT_EQ(description.find('*'), std::string::npos) << id;
        } else {
            EXPECT_EQ(objective, nullptr);
            EXPECT_EQ(title, "") << "no asset: an empty box";
            EXPECT_EQ(description, "");
            EXPECT_TRUE(eng::Log::Contains("no objective asset has id 24"));
            // The map's marker for it is hidden too.
            world.Step(5);
            MapNew* map = MapNew::instance.Get();
            ASSERT_NE(map, nullptr);
            eng::Object* marker = map->objectiveIcon.Get();
            ASSERT_NE(marker, nullptr);
            EXPECT_FALSE(marker->ActiveSelf());
        }
        // Closing it each round makes the next activation a fresh opening that fills the box for
        // the new id.
        menu->Close();
        world.Step(1);
    }
}

TEST_P(Keyboard, TheObjectiveBoxUnfoldsOnceAtATimeAndHidesTheDotForGood) {
    Load(3, true);
    // The dot compares the objective last read with the current one. Here 2 against 3 means an
    // unread objective.
    SaveData::currentSaveProfile.openedObjectiveID = 2;
    Key(eng::Key::M);
    world.Step(10);
    ASSERT_TRUE(Open());
    eng::Object* dot = world->Find("Overworld HUD/Menu Button/Objective Dot");
    world.Step(2);
    EXPECT_TRUE(dot->ActiveSelf()) << "a new objective not yet read";
    menu->ToggleObjectiveBox();
    world.Step(3);
    EXPECT_TRUE(menu->objectiveBox.transitioning);
    // Were this press to count, the box would be folding up again and the check for open after 40
    // frames would fail.
    menu->ToggleObjectiveBox();  // a second press while it moves is ignored
    world.Step(40);
    EXPECT_TRUE(menu->objectiveBox.open);
    EXPECT_EQ(SaveData::currentSaveProfile.openedObjectiveID, 3);
    EXPECT_TRUE(menu->objectiveBox.description.Get()->GetObject().ActiveSelf());
    // The row of buttons moves down by this distance to make room for the unfolded description,
    // and returns to 0 when it folds.
    EXPECT_FLOAT_EQ(menu->mainMenu.Get()->Get<eng::RectTransform>()->anchoredPosition.y,
                    OverworldMenu::kMenuDrop);
    menu->ToggleObjectiveBox();
    world.Step(40);
    EXPECT_FALSE(menu->objectiveBox.open);
    EXPECT_FALSE(menu->objectiveBox.description.Get()->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(menu->mainMenu.Get()->Get<eng::RectTransform>()->anchoredPosition.y, 0);
    // The opened id is now 3, equal to the current one, so folding the box does not bring the dot
    // back.
    EXPECT_FALSE(dot->ActiveSelf());
}

TEST_P(Keyboard, AMenuClosedWhileACinematicHoldsTheDuckLeavesItHeld) {
    Load(2, true);
    Key(eng::Key::M);
    world.Step(10);
    ASSERT_TRUE(Open());
    // Set after the menu has opened, so closing is the moment at which the menu must notice the
    // cinematic and not release the duck.
    CinematicSliders::on = true;
    Key(eng::Key::Escape);
    world.Step(30);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(OverworldVavo::instance.Get()->stopped);
    CinematicSliders::on = false;
}

TEST_P(Keyboard, TheQuestPageLeadsOnToTheBag) {
    Load(2, true);
    Key(eng::Key::M);
    world.Step(30);
    menu->QuestsButton();
    world.Step(30);
    ASSERT_TRUE(QuestLogState::open);
    // Click uses the mouse here although the suite runs as keyboard, since it treats every device
    // but touch as a pointer.
    Click(world->Find("SystemMenu/Quest Log/Card/Bag"));
    world.Step(30);
    EXPECT_FALSE(QuestLogState::open);
    InventoryCanvas* bag = InventoryCanvas::instance.Get();
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->GetObject().ActiveInHierarchy());
    // Time stays stopped across the hand-over: the quest page closing must not start it while the
    // bag is open.
    EXPECT_EQ(eng::Time::timeScale(), 0);
}

// 1024 by 768 is a ratio of about 1.33 and keeps the plain layout. 1920 by 1080 (1.78) and 2560 by
// 1080 (2.37) get the same offset and scale, so extra width beyond that changes nothing.
TEST_P(Keyboard, TheMenuSitsLowerAndLargerOnWideScreens) {
    Load(2, true);
    struct Shape {
        int width, height;
        float y, scale;
    } shapes[] = {{1024, 768, 0, 1}, {1920, 1080, -115, 1.25f}, {2560, 1080, -115, 1.25f}};
    menu->GetObject().SetActive(true);
    for (const Shape& s : shapes) {
        systems.renderer->SetScreenSize(s.width, s.height);
        world.Step(2);
        EXPECT_NEAR(menu->GetObject().Get<eng::RectTransform>()->anchoredPosition.y, s.y, 1e-3) << s.width;
        EXPECT_NEAR(menu->GetObject().LocalScale().x, s.scale, 1e-3) << s.width;
    }
}

TEST_P(Keyboard, TheGuidesPromptAfterTheFirstChallengeIsTheWalkThroughsFirstStep) {
    Load(1, false);
    Overworld* story = Overworld::instance.Get();
    ASSERT_NE(story, nullptr);
    ASSERT_TRUE(story->menuTutorialDialogue);
    // Called directly in place of playing the challenge, as it is the story's prompt that is
    // tested and not what leads to it.
    story->ShowMenuTutorial();
    world.Step(2);
    BigDialogue* box = BigDialogue::instance.Get();
    ASSERT_NE(box, nullptr);
    const auto* tutorial = dynamic_cast<const TutorialDialogue*>(story->menuTutorialDialogue.get());
    ASSERT_NE(tutorial, nullptr);
    // Step 0 is the guide's prompt and steps 1 to 7 belong to the menu, which the walk-through
    // test below counts through.
    ASSERT_EQ(tutorial->steps.size(), 8u) << "the prompt and one step per page of the walk-through";
    ASSERT_FALSE(box->model.dialogueQueue.empty());
    EXPECT_EQ(box->model.dialogueQueue.front(), tutorial->steps[0].messages.front());
}

TEST_P(Keyboard, WithoutItsPagesTheWalkThroughIsSkippedAndTheMenuStillCloses) {
    Load(1, false);
    // Removing the pages must not trap the player: the menu opens as usual, the profile is marked
    // as having seen the walk-through, and Escape works.
    menu->tutorialDialogue = nullptr;
    Key(eng::Key::M);
    world.Step(10);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(menu->inTutorial);
    EXPECT_TRUE(SaveData::currentSaveProfile.openedMenu);
    EXPECT_TRUE(eng::Log::Contains("the walk-through is skipped"));
    Key(eng::Key::Escape);
    world.Step(30);
    EXPECT_FALSE(Open());
}

// Keyboard is another name for the same fixture, but it forms a suite of its own, so these tests
// run once and not for each device.
INSTANTIATE_TEST_SUITE_P(Keys, Keyboard, ::testing::Values(Device::keyboard));

// The walk-through: once per profile, by each device; the keys cannot close the menu during it,
// and saving starts once it has run.
TEST_P(OverworldMenuTest, TheFirstOpeningWalksThroughTheButtonsOnceAndSwitchesSavingOn) {
    Load(1, false);
    // Saving is refused while the profile has not opened the menu, which the log line and the
    // empty serialised data show.
    SaveData::Save(false);
    EXPECT_TRUE(eng::Log::Contains("Not Saving"));
    EXPECT_EQ(SaveData::GetCurrentSerialisedSaveData(), "");

    OpenByDevice();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(menu->inTutorial);
    // The buttons start at scale zero and are popped in one by one, so scale tells which have been
    // introduced.
    for (const char* b : {"Bag Button", "Quests Button", "Map Button", "Options Button", "Objective Button"})
        EXPECT_EQ(world->Find(b)->LocalScale().x, 0) << b;
    Key(eng::Key::Escape);
    world.Step(20);
    EXPECT_TRUE(Open()) << "the walk-through keeps the menu open";

    // One page per button: each dismissal pops the next one in.
    const char* buttons[] = {"Bag Button", "Quests Button", "Map Button", "Options Button",
                             "Objective Button"};
    // Dismisses the opening page, which brings in the first button.
    NextPage();
    for (const char* b : buttons) {
        world.Step(70);
        EXPECT_NEAR(world->Find(b)->LocalScale().x, 1, 1e-3) << b;
        // The last button is left out because its page is not dismissed like the others. Five
        // dismissals, one step each, lead from step 1 to step 6.
        if (b != buttons[4]) NextPage();
    }
    ASSERT_EQ(BigDialogue::instance.Get()->model.tutorialStep, 6);
    // The last page waits for the objective button itself.
    world.Step(60);
    // Pointer and touch must hit the objective button itself, while keyboard and pad use their
    // usual action press. The press both unfolds the box and moves on to step 7.
    PressByDevice(eng::Key::Space, eng::PadButton::A, world->Find("Objective Button"));
    world.Step(40);
    EXPECT_TRUE(menu->objectiveBox.open);
    EXPECT_EQ(BigDialogue::instance.Get()->model.tutorialStep, 7);
    // Step 7 is the last one, so dismissing it ends the walk-through and closes the menu, which
    // starts time again.
    NextPage();
    world.Step(40);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(menu->inTutorial);
    EXPECT_TRUE(SaveData::currentSaveProfile.openedMenu);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    SaveData::Save(false);
    EXPECT_NE(SaveData::GetCurrentSerialisedSaveData(), "") << "saving is on from here";

    OpenByDevice();
    ASSERT_TRUE(Open());
    EXPECT_FALSE(menu->inTutorial) << "the walk-through runs once";
    // Without the walk-through the buttons stand at full size from the start.
    EXPECT_EQ(world->Find("Bag Button")->LocalScale().x, 1);
}

// Each page from the menu, the device's way.
TEST_P(OverworldMenuTest, EachPageOpensFromItsButton) {
    Load(2, true);
    struct Page {
        const char* button;
        std::function<bool()> shown;
    } pages[] = {
        {"Bag",
         [] {
             InventoryCanvas* bag = InventoryCanvas::instance.Get();
             return bag && bag->GetObject().ActiveInHierarchy();
         }},
        {"Quests", [] { return QuestLogState::open; }},
        {"Map", [] { return MapNew::instance.Get() && MapNew::instance.Get()->open; }},
        {"Options", [&] { return menu->system.Get() && menu->system.Get()->ActiveSelf(); }},
    };
    // Every page goes through the same round: open the menu, press the button, check that the menu
    // gave way to the page, and leave.
    for (const Page& page : pages) {
        OpenByDevice();
        ASSERT_TRUE(Open()) << page.button;
        world.Step(30);
        Press(page.button);
        world.Step(30);
        EXPECT_FALSE(Open()) << page.button;
        EXPECT_TRUE(page.shown()) << page.button;
        EXPECT_EQ(eng::Time::timeScale(), 0) << page.button << ": the page holds time until it closes";
        // Leave the page the way a player would: back.
        GetParam() == Device::pad ? PadButton(eng::PadButton::B) : Key(eng::Key::Escape);
        world.Step(40);
        // The back press is followed by closing the pages outright and restoring time, so each
        // round begins from the same state whichever device is used and a page left open cannot
        // affect the next.
        if (menu->system.Get()) menu->system.Get()->SetActive(false);
        QuestLogState::Close();
        BagState::Close();
        world.Step(40);
        eng::Time::SetTimeScale(1);
        world.Step(2);
    }
}

TEST_P(OverworldMenuTest, TheMapButtonInARoomShowsTheNoticeInstead) {
    Load(2, true);
    SmoothFollowHardBoundaries* camera = SmoothFollowHardBoundaries::instance.Get();
    ASSERT_NE(camera, nullptr);
    // Enabling the shop's bounds makes the camera report a fixed position, which stands for being
    // in a room without walking into one.
    camera->shop.enabled = true;
    ASSERT_TRUE(camera->fixedPosition());
    OpenByDevice();
    ASSERT_TRUE(Open());
    world.Step(30);
    Press("Map");
    world.Step(30);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(MapNew::instance.Get() && MapNew::instance.Get()->open);
    // Either trace of the notice will do: its object in the scene or its title in the log.
    EXPECT_TRUE(world->Find("Message") || eng::Log::Contains(menu->noMapTitle));
    camera->shop.enabled = false;
}

// Gives each run a readable suffix such as "Pad" in place of a number. The names follow the order
// of Device.
std::string DeviceName(const ::testing::TestParamInfo<Device>& info) {
    static const char* const kNames[] = {"Keys", "Pad", "Pointer", "Touch"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Devices, OverworldMenuTest,
                         ::testing::Values(Device::keyboard, Device::pad, Device::pointer, Device::touch),
                         DeviceName);

}  // namespace
}  // namespace overworld_menu_test
