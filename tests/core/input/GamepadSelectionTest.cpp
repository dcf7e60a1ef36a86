// The gamepad menu cursor: choosing the next control by direction, pressing it, the default choice,
// the hold rate, springy controls, and the times it must stay still.
#include <cmath>
#include <string>
#include <vector>

#include "core/MenuWorld.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/HoverEffects.h"
#include "core/ui/Kit.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"

using eng::Key;
using eng::Vec2;

namespace {

// Adds a standard grid and a whole key push to the base's controls, camera and input. The grid is
// stored row by row from the top left, so grid[4] is the centre "0,0" and grid[5] is its
// right-hand neighbour "1,0".
class GamepadSelectionTest : public MenuWorld {
  protected:
    // A 3 by 3 grid, 4 units apart across and 3 up and down, the centre chosen by default.
    void MakeGrid() {
        // Has to come before the controls are made: after a mouse click nothing is selected, so
        // the default choice needs the keyboard or the gamepad as the last device.
        Input2::lastActionType = Input2::ActionType::keyboard;
        for (int row = 1; row >= -1; --row)
            for (int col = -1; col <= 1; ++col) {
                std::string name = std::to_string(col) + "," + std::to_string(row);
                // The name holds the column and row, the position the scaled values: "1,-1" sits
                // at (4, -3). Only the centre is marked as the first selection.
                grid.push_back(Control(name.c_str(), {4.0f * col, 3.0f * row}, 1, col == 0 && row == 0));
            }
        Frame();  // the default selection's own frame
        Frame();  // the stick rests: the move latch clears
    }
    // Gives a readable word when nothing is selected, so a failed comparison prints it and no null
    // pointer is followed.
    std::string SelectedName() const {
        GamepadSelectable* s = Selected();
        return s ? s->GetObject().name : "none";
    }
    // Holds the keys for one frame, then lets go and waits for the latch to clear.
    void Push(std::initializer_list<Key> keys) {
        // All keys go down before the frame runs, so Up with Right is read as one diagonal push
        // and not as two moves.
        for (Key k : keys) input->Push(eng::InputEvent::KeyDown(k));
        Frame();
        for (Key k : keys) input->Push(eng::InputEvent::KeyUp(k));
        Frame();
        Frame();
    }
    std::vector<GamepadSelectable*> grid;
};

}  // namespace

TEST_F(GamepadSelectionTest, EachDirectionPicksTheNeighbourThatWay) {
    const struct {
        std::initializer_list<Key> keys;
        const char* expected;
    } cases[] = {{{Key::RightArrow}, "1,0"},
                 {{Key::LeftArrow}, "-1,0"},
                 {{Key::UpArrow}, "0,1"},
                 {{Key::DownArrow}, "0,-1"},
                 {{Key::UpArrow, Key::RightArrow}, "1,1"},
                 {{Key::DownArrow, Key::LeftArrow}, "-1,-1"}};
    MakeGrid();
    for (const auto& c : cases) {
        // Each case starts again from the centre, whatever the case before selected. The two
        // frames let that selection settle, and the assert stops the test if the start is wrong,
        // as the neighbour would then mean nothing.
        GamepadSelectionController::instance().Select(grid[4]);
        Frame();
        Frame();
        ASSERT_EQ(SelectedName(), "0,0");
        Push(c.keys);
        EXPECT_EQ(SelectedName(), c.expected);
    }
}

TEST_F(GamepadSelectionTest, PushingPastTheEdgeKeepsTheSelection) {
    MakeGrid();
    Push({Key::RightArrow});
    // The second push starts from "1,0", which has nothing to its right. The cursor neither wraps
    // round to the left column nor clears the selection.
    Push({Key::RightArrow});
    EXPECT_EQ(SelectedName(), "1,0");
}

TEST_F(GamepadSelectionTest, OffScreenControlsAreNeverChosenEvenWhenNearest) {
    MakeGrid();
    Control("far right", {11, 0});  // the view ends at x = 10
    Push({Key::RightArrow});
    Push({Key::RightArrow});
    EXPECT_EQ(SelectedName(), "1,0");
}

// Both candidates lie sqrt(9 + 0.25), about 3.04, from the start, one above and one below the line
// of the push. With nothing else to separate them, the order of creation decides, so a change to
// the search must keep the earlier one on a tie.
TEST_F(GamepadSelectionTest, EqualDistancesGoToTheControlRegisteredFirst) {
    Input2::lastActionType = Input2::ActionType::keyboard;
    Control("start", {0, 0}, 1, true);
    Control("upper", {3, 0.5f}, 2);
    Control("lower", {3, -0.5f}, 2);
    Frame();
    Frame();
    Push({Key::RightArrow});
    EXPECT_EQ(SelectedName(), "upper");
}

// The probe goes from the cursor along the push for as far as the candidate's centre is away: (4,
// 3) is 5 away, so the probe lands on (5, 0). The control counts only if that point is closer to
// its centre than the radius. A gap equal to the radius is a miss, and 1e-4 more is a hit.
TEST_F(GamepadSelectionTest, TheDirectionTestIsStrictlyInsideTheCircle) {
    GamepadSelectionController& c = Cursor();
    c.currentPosition = {0, 0};
    // Pushing right, the probe for a centre at (4, 3) lands on (5, 0), sqrt(10) away from it.
    EXPECT_FALSE(c.IsIntersectingCircle({1, 0}, {4, 3}, std::sqrt(10.0f)));
    EXPECT_TRUE(c.IsIntersectingCircle({1, 0}, {4, 3}, std::sqrt(10.0f) + 1e-4f));
    // The half push still reaches (3, 0), exactly on the centre. If its strength counted, the
    // probe would stop at 1.5 and miss the 0.1 circle.
    EXPECT_TRUE(c.IsIntersectingCircle({0.5f, 0}, {3, 0}, 0.1f));  // only the direction counts
    // The probe goes the other way to (-3, 0), 6 units from the centre.
    EXPECT_FALSE(c.IsIntersectingCircle({-1, 0}, {3, 0}, 1));
}

TEST_F(GamepadSelectionTest, AfterAClickTheStickSelectsNothingUntilTheGamepadPresses) {
    MakeGrid();
    Frame({eng::InputEvent::PadConnect(1, "Pad", eng::ControllerKind::XBOX)});
    Frame({eng::InputEvent::MouseDown(0)});
    Frame({eng::InputEvent::MouseUp(0)});
    // The click alone takes the selection away, although the grid has a default.
    EXPECT_EQ(Selected(), nullptr);
    Frame({eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftX, 1)});
    // Twenty frames are about a third of a second, longer than the quarter-second repeat, so
    // neither the first move nor a repeated one may select anything.
    world.Step(20);
    EXPECT_EQ(Selected(), nullptr);
    // Lets the stick rest so that the push at the end of the test counts as a new one.
    Frame({eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftX, 0)});
    Frame();

    // The view is no longer centred on the default control, yet the button press must still bring
    // the selection back to it.
    MoveCamera({2, 0});
    Frame({eng::InputEvent::PadButtonChange(1, eng::PadButton::A, true)});
    EXPECT_EQ(Input2::lastActionType, Input2::ActionType::gamepad);
    // The first press shows the focus on the default (pressing nothing), the next push moves on.
    EXPECT_EQ(SelectedName(), "0,0");
    Frame({eng::InputEvent::PadButtonChange(1, eng::PadButton::A, false)});
    Frame({eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftX, 1)});
    EXPECT_EQ(SelectedName(), "1,0");
}

TEST_F(GamepadSelectionTest, SpaceClicksTheSelectedButtonAndRecentresWithNothingUsable) {
    MakeGrid();
    auto* button = grid[4]->GetObject().AddBehaviour<ButtonDL>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    SetKey(Key::Space, true);
    // The release gets its own frame, and the count of 1 shows that only the press clicks.
    SetKey(Key::Space, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(world.Logged("TryingToPress"));

    grid[4]->active = false;  // may stay selected, never pressed
    // The new camera centre, (2, 1), is where the cursor is expected once the press finds its
    // control unusable. The selection is dropped then as well, and the click count stays at 1.
    MoveCamera({2, 1});
    SetKey(Key::Space, true);
    SetKey(Key::Space, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_EQ(Cursor().currentPosition, Vec2(2, 1));
}

TEST_F(GamepadSelectionTest, NavigationStandsStillDuringATransitionAndWhileSwitchedOff) {
    MakeGrid();
    auto* button = grid[4]->GetObject().AddBehaviour<ButtonDL>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Each pass has just one reason to stand still: first a transition with the controller on,
    // then no transition with the controller off. Either one must block the click by itself.
    for (bool transition : {true, false}) {
        Transition::isTransitioning = transition;
        GamepadSelectionController::active = transition;
        SetKey(Key::Space, true);
        SetKey(Key::Space, false);
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(SelectedName(), "0,0");
}

TEST_F(GamepadSelectionTest, AHeldStickStepsEveryQuarterSecond) {
    MakeGrid();
    Control("2,0", {8, 0});
    // Pushed directly and not through Push, which would let go of the key again.
    input->Push(eng::InputEvent::KeyDown(Key::RightArrow));
    Frame();
    EXPECT_EQ(SelectedName(), "1,0");
    world.Step(14);  // 0.233 s
    EXPECT_EQ(SelectedName(), "1,0");
    // Twenty frames in all make 0.333 s, past the first repeat at 0.25 s but short of a second one
    // at 0.5 s, so exactly one more step is due.
    world.Step(6);
    EXPECT_EQ(SelectedName(), "2,0");
}

TEST_F(GamepadSelectionTest, SelectingShowsTheHoverLookAndFiresTheHoverEvents) {
    MakeGrid();
    eng::Object& o = grid[5]->GetObject();
    auto* hover = o.AddBehaviour<HoverEffects>();
    auto* events = o.AddBehaviour<HoverButton>();
    int entered = 0, left = 0;
    events->onMouseEnter.AddListener([&] { ++entered; });
    events->onMouseExit.AddListener([&] { ++left; });
    Push({Key::RightArrow});
    EXPECT_TRUE(hover->hovered);
    // Push runs three frames with the control selected for more than one of them, so a count of 1
    // means the event fires on the change and not every frame.
    EXPECT_EQ(entered, 1);
    Push({Key::LeftArrow});
    EXPECT_FALSE(hover->hovered);
    EXPECT_EQ(left, 1);
}

TEST_F(GamepadSelectionTest, ASpringyControlLeansWithTheStickAndSettlesWhenLeft) {
    MakeGrid();
    grid[5]->springy = true;
    grid[5]->springAmount = 0.5f;
    Push({Key::RightArrow});
    ASSERT_EQ(SelectedName(), "1,0");
    input->Push(eng::InputEvent::KeyDown(Key::RightArrow));  // nothing further right: it only leans
    world.Step(20);
    EXPECT_EQ(SelectedName(), "1,0");
    // The rest position 4 plus the spring amount 0.5 for a full push. The lean is given 20 frames
    // to build up, hence the tolerance.
    EXPECT_NEAR(grid[5]->GetObject().LocalPosition().x, 4.5f, 1e-3f);
    GamepadSelectionController::Deselect();
    // No frame runs after Deselect, and the comparison is exact: the control must be put back at
    // once, or it would stay displaced once nothing moves it.
    EXPECT_EQ(grid[5]->GetObject().LocalPosition(), eng::Vec3(4, 0, 0));
}

TEST_F(GamepadSelectionTest, DefaultChoiceFallsBackToTheFirstActiveControl) {
    Input2::lastActionType = Input2::ActionType::keyboard;
    GamepadSelectable* hidden = Control("hidden default", {0, 0}, 1, true);
    Control("plain", {2, 0});
    // The marked control is skipped while its object is inactive, so the unmarked one is taken.
    // Once it is active again the mark wins, even though "plain" is selected by then.
    hidden->GetObject().SetActive(false);
    GamepadSelectionController::SelectDefault();
    EXPECT_EQ(SelectedName(), "plain");
    hidden->GetObject().SetActive(true);
    GamepadSelectionController::SelectDefault();
    EXPECT_EQ(SelectedName(), "hidden default");
}

TEST_F(GamepadSelectionTest, NothingToSelectIsLoggedAndASceneLoadForgetsGoneControls) {
    Input2::lastActionType = Input2::ActionType::keyboard;
    GamepadSelectionController::SelectDefault();
    EXPECT_TRUE(world.Logged("Nothing found to select"));
    eng::SceneRegistry::Get().Add("Menu Test Empty", -1, [](eng::Engine&) {});
    Control("a", {1, 1});
    // A position other than the origin, so that the check after the load proves it was reset.
    Cursor().currentPosition = {3, 3};
    Frame();
    world.LoadScene("Menu Test Empty");
    EXPECT_TRUE(Cursor().selectionOptions.empty());
    EXPECT_EQ(Cursor().currentPosition, Vec2(0, 0));
    // The controller's own object has to outlive the scene load; only its list of controls and its
    // position are cleared.
    EXPECT_EQ(world.Find("Gamepad Selection Controller"), &Cursor().GetObject());
}

TEST_F(GamepadSelectionTest, AnOffScreenCursorMovesToTheAverageOfTheVisibleControls) {
    Input2::lastActionType = Input2::ActionType::keyboard;
    Control("a", {2, 2});
    Control("b", {-4, 0});
    Control("c", {30, 0});  // off screen, left out
    Frame();
    Cursor().currentPosition = {50, 50};
    world.StepSeconds(0.3f);
    // The average of (2, 2) and (-4, 0). Counting the control at x = 30 as well would put x at 28
    // / 3, about 9.3.
    EXPECT_EQ(Cursor().currentPosition, Vec2(-1, 1));
}

TEST_F(GamepadSelectionTest, DisableOnPauseDropsAControlOnlyWhilePaused) {
    MakeGrid();
    grid[5]->GetObject().AddBehaviour<DisableGamepadSelection>();
    BigDialogue::showing = true;
    Frame();
    // Time stands still but frames and input go on, so the push below is really read. With "1,0"
    // dropped, the corner controls above and below it must not be taken in its place.
    world.SetTimeScale(0);
    Push({Key::RightArrow});
    EXPECT_EQ(SelectedName(), "0,0");
    world.SetTimeScale(1);
    Push({Key::RightArrow});
    EXPECT_EQ(SelectedName(), "1,0");
}

TEST_F(GamepadSelectionTest, AControlOnAScreenCanvasIsSeenThroughThatCanvasCamera) {
    // The interface camera rides on the world camera but sees twice as far, as the overworld's does.
    cameraObject->SetPosition({-9, 4, -10});
    camera->orthographicSize = 5;
    auto* ui = world.Create("UI Camera", cameraObject)->AddBehaviour<eng::Camera>();
    ui->orthographicSize = 10;
    Input2::lastActionType = Input2::ActionType::keyboard;
    eng::Object* root = kit::CanvasRoot("Box", 10);
    root->Get<eng::Canvas>()->worldCamera = ui;
    eng::Object* button = kit::Node(root, "Top Button", {800, -300}, {200, 100});
    // Switched off while the control is added, so that firstSelection is already set when the
    // button becomes active.
    button->SetActive(false);
    button->AddBehaviour<GamepadSelectable>()->firstSelection = true;
    button->SetActive(true);
    // With nothing selected the fallback x is 0, which fails the next check because it is not
    // greater than 1. No frame has run yet, so the selection has to come from switching the button
    // on.
    const Vec2 at = Cursor().currentSelection.Get() ? Selected()->WorldPosition() : Vec2{};
    ASSERT_GT(at.x, -9 + 10) << "beyond what the world camera sees";
    world.StepSeconds(0.5f);
    EXPECT_EQ(SelectedName(), "Top Button") << "in view of its own camera, so it stays chosen";
}
