// The scroll list and its bar: limits, wheel, drag inside its area only, following the gamepad
// selection, and the paddle's drag.
#include "core/MenuWorld.h"
#include "core/ui/VavoDesignerScrollPanel.h"

using eng::InputEvent;

namespace {

// Ten rows 100 apart under a content object; the list may move its content from 0 to 900.
class ScrollListTest : public MenuWorld {
  protected:
    ScrollListTest() {
        frame = world.Create("List");
        content = world.Create("Content", frame);
        for (int i = 0; i < 10; ++i) {
            eng::Object* row = world.Create("Row", content);
            // Row i sits at y = -100 * i, so row 9 is at -900 and the content must rise by 900 to
            // bring it to where row 0 starts.
            row->SetLocalPosition({0, -100.0f * i, 0});
            rows.push_back(row);
        }
        panel = frame->AddBehaviour<VavoDesignerScrollPanel>();
        panel->rect = {-5, -5, 10, 10};  // the whole view, around the camera
        // One frame runs here so that the tests meet a panel that has already updated once.
        Frame();
    }
    float ContentY() const { return content->LocalPosition().y; }
    // Screen pixels of a world point (the camera sees 10 units either side on 800 pixels).
    static eng::Vec2 Screen(float x, float y) { return {400 + 40 * x, 200 + 40 * y}; }

    eng::Object* frame = nullptr;
    eng::Object* content = nullptr;
    std::vector<eng::Object*> rows;
    VavoDesignerScrollPanel* panel = nullptr;
};

}  // namespace

TEST_F(ScrollListTest, LimitsComeFromTheRowsAndValuesClampToThem) {
    // The lower limit is 0.001 and not 0, and positions are spread between the limits: 0.5 gives
    // 0.001 + 0.5 * 899.999 = 450.0005. Positions outside 0 to 1 land on a limit.
    EXPECT_NEAR(panel->lowerLimit, 0.001f, 1e-6f);
    EXPECT_EQ(panel->upperLimit, 900);
    const struct {
        float set, target, value;
    } cases[] = {{0.5f, 450.0005f, 0.5f}, {2, 900, 1}, {-1, 0.001f, 0}};
    for (const auto& c : cases) {
        panel->SetPosition(c.set);
        EXPECT_NEAR(panel->targetY, c.target, 1e-3f) << c.set;
        EXPECT_NEAR(panel->GetValue(), c.value, 1e-5f) << c.set;
    }
    // targetY is written directly here, past SetPosition, so GetValue itself has to clamp.
    panel->targetY = -50;
    EXPECT_EQ(panel->GetValue(), 0);
}

TEST_F(ScrollListTest, TheContentEasesToItsTargetAndNeverLeavesTheLimits) {
    // The next frame pulls the target back to 900 before it moves the content, which covers about
    // half the way, from 0 to 450. Easing towards 5000 would have carried it past the limit.
    panel->targetY = 5000;
    Frame();
    EXPECT_EQ(panel->targetY, 900);
    EXPECT_NEAR(ContentY(), 450, 1);
    world.Step(30);
    EXPECT_NEAR(ContentY(), 900, 0.01f);
    EXPECT_LE(ContentY(), 900);
}

TEST_F(ScrollListTest, OneWheelNotchUpLowersTheTargetByTen) {
    panel->targetY = 500;
    // A notch up takes 10 off, 500 to 490; three notches down add 30, 490 to 520.
    Frame({InputEvent::Wheel({0, 1})});
    EXPECT_NEAR(panel->targetY, 490, 1e-3f);
    Frame({InputEvent::Wheel({0, -3})});
    EXPECT_NEAR(panel->targetY, 520, 1e-3f);
}

TEST_F(ScrollListTest, ADragInsideTheAreaMovesTheListAHundredPerWorldUnit) {
    panel->rect = {-5, -5, 10, 10};
    Frame({InputEvent::MouseMove(Screen(0, 0))});
    Frame({InputEvent::MouseDown(0)});
    EXPECT_TRUE(panel->dragging);
    // 2 world units up are 80 pixels and add 200 to the starting target of 0.001.
    Frame({InputEvent::MouseMove(Screen(0, 2))});
    EXPECT_NEAR(panel->targetY, 200.001f, 1e-2f);
    Frame({InputEvent::MouseUp(0)});
    EXPECT_FALSE(panel->dragging);
    world.Step(30);
    EXPECT_NEAR(ContentY(), 200.001f, 1e-2f);
}

TEST_F(ScrollListTest, ADragThatStartsOutsideTheAreaDoesNotScroll) {
    // The area runs from x 2 to 5, so the press at x 0 misses it. Moving in with the button
    // already held does not start a drag.
    panel->rect = {2, -5, 3, 10};
    Frame({InputEvent::MouseMove(Screen(0, 0))});
    Frame({InputEvent::MouseDown(0)});
    Frame({InputEvent::MouseMove(Screen(3, 2))});  // now over the area, still held
    Frame({InputEvent::MouseUp(0)});
    EXPECT_FALSE(panel->dragging);
    EXPECT_NEAR(panel->targetY, 0.001f, 1e-5f);
}

TEST_F(ScrollListTest, TheListFollowsTheGamepadSelection) {
    Input2::lastActionType = Input2::ActionType::keyboard;
    // Row 6 sits at y -600, so bringing it up needs a target of 600.
    auto* row = rows[6]->AddBehaviour<GamepadSelectable>();
    GamepadSelectionController::instance().Select(row);
    Frame();
    EXPECT_NEAR(panel->targetY, 600, 1e-3f);
    world.Step(30);
    EXPECT_NEAR(ContentY(), 600, 0.01f);
}

TEST_F(ScrollListTest, TheBarDragsTheListAndLetsGoOnAnyRelease) {
    eng::Object* bar = world.Create("Bar");
    eng::Object* paddle = world.Create("Paddle", bar);
    auto* scrollbar = bar->AddBehaviour<ScrollbarDL>();
    scrollbar->panel = panel;
    scrollbar->paddle = paddle;
    scrollbar->topPos = {0, 4, 0};
    scrollbar->bottomPos = {0, -4, 0};
    Frame({InputEvent::MouseMove(Screen(0, 4))});
    EXPECT_EQ(paddle->LocalPosition(), eng::Vec3(0, 4, 0));

    scrollbar->Hover();
    panel->rect = {};  // only the bar drags in this test
    Frame({InputEvent::MouseDown(0)});
    EXPECT_TRUE(scrollbar->dragging);
    // The pointer at y 0 is halfway between 4 and -4, so the value heads for 0.5. It eases there:
    // the first frame covers a quarter of the way, 0.125.
    Frame({InputEvent::MouseMove(Screen(0, 0))});  // the middle of the bar
    EXPECT_NEAR(scrollbar->value, 0.125f, 1e-5f);
    world.Step(60);
    EXPECT_NEAR(scrollbar->value, 0.5f, 1e-3f);
    EXPECT_NEAR(paddle->LocalPosition().y, 0, 0.01f);

    scrollbar->Unhover();
    // The pointer is off the bar and the hover has ended when the button comes up, yet the drag
    // must stop. From then on the value matches the panel's again.
    Frame({InputEvent::MouseMove(Screen(9, -4)), InputEvent::MouseUp(0)});
    EXPECT_FALSE(scrollbar->dragging);
    EXPECT_NEAR(scrollbar->value, panel->GetValue(), 1e-6f);

    // Disabling puts the paddle back at topPos, whatever the value was.
    scrollbar->Disable();
    EXPECT_FALSE(scrollbar->Enabled());
    EXPECT_EQ(paddle->LocalPosition(), eng::Vec3(0, 4, 0));
}
