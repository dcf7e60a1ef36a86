// The menu sample as a player meets it: the keyboard walks the buttons from the default choice,
// Space presses, and the mouse picks a row of the hat list.
#include <string>

#include "core/MenuWorld.h"
#include "core/ui/Kit.h"
#include "profile/SaveData.h"

namespace {

// Loads the scene in the constructor, so each test starts from a freshly opened menu. The helpers
// then send input and read back the selected button's name and the status text as plain strings.
class MenuSampleTest : public MenuWorld {
  protected:
    MenuSampleTest() {
        // Set before the load, so the scene comes up in keyboard mode. The first test counts on a
        // button being selected before any key is sent.
        Input2::lastActionType = Input2::ActionType::keyboard;
        world.LoadScene("MenuSample");
        world.Step(2);
    }
    // Gives "none" when nothing is selected, so a failed comparison prints a readable name.
    std::string SelectedName() const {
        GamepadSelectable* s = Selected();
        return s ? s->GetObject().name : "none";
    }
    std::string StatusLine() {
        eng::Object* line = world.Find("Canvas")->FindDescendant("Status");
        return line ? line->Get<eng::Text>()->text : "";
    }
    // The two steps after the release let the menu act on the key before a test reads the
    // selection or the status line.
    void Tap(eng::Key key) {
        SetKey(key, true);
        SetKey(key, false);
        world.Step(2);
    }
};

}  // namespace

TEST_F(MenuSampleTest, TheKeyboardWalksFromTheDefaultButtonAndSpacePresses) {
    EXPECT_EQ(SelectedName(), "Button Play");
    Tap(eng::Key::DownArrow);
    EXPECT_EQ(SelectedName(), "Button Wardrobe");
    Tap(eng::Key::Space);
    EXPECT_EQ(StatusLine(), "Wardrobe pressed");
    Tap(eng::Key::RightArrow);  // nothing on the settings card is level with it: the list's row is
    EXPECT_EQ(SelectedName(), "Button Egg");
    Tap(eng::Key::LeftArrow);
    EXPECT_EQ(SelectedName(), "Button Wardrobe");
    // The row decides where Right leads: from Wardrobe it reached the hat list, and from one
    // button lower it reaches the settings card.
    Tap(eng::Key::DownArrow);
    Tap(eng::Key::RightArrow);
    EXPECT_EQ(SelectedName(), "Button Low power: off");
    // The object's name carries the starting state, "off", so this press switches it to "on".
    Tap(eng::Key::Space);
    EXPECT_EQ(StatusLine(), "Low power: on");
}

TEST_F(MenuSampleTest, WalkingDownTheHatListScrollsItToKeepTheChoiceInView) {
    Tap(eng::Key::DownArrow);
    Tap(eng::Key::DownArrow);
    Tap(eng::Key::RightArrow);
    Tap(eng::Key::RightArrow);
    ASSERT_NE(Selected(), nullptr);
    auto* list = world->FindFirst<VavoDesignerScrollPanel>();
    ASSERT_TRUE(Selected()->GetObject().IsChildOf(&list->GetObject())) << SelectedName();
    for (int i = 0; i < 6; ++i) Tap(eng::Key::DownArrow);
    // targetY is where the list is heading, so it can be checked at once. The thirty steps below
    // let the list move before the rectangles are compared.
    EXPECT_GT(list->targetY, list->lowerLimit + 300);
    world.Step(30);
    eng::Rect view = list->GetObject().Get<eng::RectTransform>()->CanvasRect();
    eng::Vec2 chosen = Selected()->GetObject().Get<eng::RectTransform>()->CanvasRect().Center();
    EXPECT_TRUE(view.Contains(chosen)) << SelectedName();
}

TEST_F(MenuSampleTest, TheMouseClicksARowOfTheHatList) {
    eng::Object* row = nullptr;
    for (ButtonDL* b : world->FindAll<ButtonDL>())
        if (b->GetObject().name == "Button Egg") row = &b->GetObject();
    ASSERT_NE(row, nullptr);
    eng::Canvas* canvas = eng::Canvas::Of(*row);
    // Mouse events take screen coordinates, while the row's rectangle is in canvas units.
    eng::Vec2 at = canvas->CanvasToScreen(row->Get<eng::RectTransform>()->CanvasRect().Center());
    Frame({eng::InputEvent::MouseMove(at)});
    Frame({eng::InputEvent::MouseDown(0)});
    Frame({eng::InputEvent::MouseUp(0)});
    EXPECT_EQ(StatusLine(), "Egg picked");
    EXPECT_EQ(Selected(), nullptr);  // the mouse dropped the gamepad's choice
}
