/*
 * Exercises pointer hits, widgets, text entry, the cursor and canvas scaling on a headless UI
 * world. Most input is pushed as events that take effect at the next world step, after which the
 * tests read listeners, widget state or the last frame's draw records. Press and Type act on a
 * widget directly, with no event and no step. A mouse button event carries no position, so the
 * pointer has to be moved first, which Click does.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/input/Cursor.h"

namespace eng::testing {
namespace {

// The two images overlap from 300 to 500 on both axes, so (350, 350) meets both, (150, 150) meets
// just the back one and (50, 50) neither.
TEST(PointerRaycast, TopmostTargetWinsAndBlocksWhatIsBelow) {
    UiTestWorld w;
    Image* back = w.AddImage("Back", {100, 100, 400, 400});
    Image* front = w.AddImage("Front", {300, 300, 400, 400});
    EXPECT_EQ(w.events->Raycast({350, 350}), front);
    EXPECT_EQ(w.events->Raycast({150, 150}), back);
    EXPECT_EQ(w.events->Raycast({50, 50}), nullptr);
    EXPECT_EQ(w.events->RaycastAll({350, 350}).size(), 2u);
    front->raycastTarget = false;  // a hint lets clicks through
    EXPECT_EQ(w.events->Raycast({350, 350}), back);
    front->raycastTarget = true;
    back->GetObject().SetAsLastSibling();  // sibling order is draw order
    EXPECT_EQ(w.events->Raycast({350, 350}), back);

    // A second root canvas, not a child of the first, so its sorting order decides between the two
    // whole canvases: 5 puts its image above Back at (150, 150), and -5 puts it below.
    Object* overlayRoot = w.world.Create("Overlay");
    auto* overlay = overlayRoot->AddBehaviour<Canvas>();
    overlayRoot->AddBehaviour<RectTransform>();
    overlay->sortingOrder = 5;
    Image* blur = w.AddImage("Blur", {0, 0, 200, 200}, overlayRoot);
    EXPECT_EQ(w.events->Raycast({150, 150}), blur);
    overlay->sortingOrder = -5;
    EXPECT_EQ(w.events->Raycast({150, 150}), back);
}

TEST(PointerRaycast, MasksClipHitsAndDrawing) {
    UiTestWorld w;
    Image* view = w.AddImage("View", {100, 100, 200, 200});
    view->GetObject().AddBehaviour<Mask>()->showMaskGraphic = false;
    // Row spans y 250 to 450 but its mask ends at 300, so 280 hits it and 400, though inside Row,
    // hits nothing.
    Image* row = w.AddImage("Row", {100, 250, 200, 200}, &view->GetObject());
    EXPECT_EQ(w.events->Raycast({150, 280}), row);
    EXPECT_EQ(w.events->Raycast({150, 400}), nullptr);  // outside the mask
    w.world.Step();
    const CameraRecord* cam = w.renderer->LastFrame().Camera("Main Camera");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->Find("View"), nullptr);  // the mask graphic is hidden
    const DrawRecord* r = cam->Find("Row");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->clipped);
    // The clip is the mask's own rectangle, 100 to 300, and not its overlap with the row.
    EXPECT_NEAR(r->clipRect.y, 100, 1e-3f);
    EXPECT_NEAR(r->clipRect.height, 200, 1e-3f);
}

// A world with one button that counts its clicks. The listener captures this, so the object must
// stay where it was built and not be copied or moved.
struct ButtonWorld : UiTestWorld {
    ButtonWorld() {
        image = AddImage("Play", {800, 400, 300, 100});
        button = image->GetObject().AddBehaviour<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        // Lets the new button go through one frame before a test sends it any input.
        world.Step();
    }
    Image* image;
    Button* button;
    int clicks = 0;
};

TEST(ButtonEvents, PointerClickAndPressFromCode) {
    ButtonWorld w;
    w.Click({900, 450});
    EXPECT_EQ(w.clicks, 1);
    // Down on the button, up elsewhere: no click.
    w.input->Push(InputEvent::MouseDown(0));
    w.world.Step();
    // The pointer was still over the button from Click when the mouse went down. Move and release
    // share one step, so they must be handled in the order pushed for the release to land outside.
    w.input->Push(InputEvent::MouseMove({100, 100}));
    w.input->Push(InputEvent::MouseUp(0));
    w.world.Step();
    EXPECT_EQ(w.clicks, 1);
    // Press skips the raycast and runs the listeners at once, so the count is right without a
    // step.
    w.events->Press(w.button->GetObject());
    EXPECT_EQ(w.clicks, 2);
    // A blocker drawn over the button takes the click.
    w.AddImage("Blocker", {0, 0, 1920, 1080});
    w.Click({900, 450});
    EXPECT_EQ(w.clicks, 2);
}

TEST(ButtonEvents, ListenersReplacedRemovedAndDisabled) {
    ButtonWorld w;
    int other = 0;
    // SetListener drops the listeners already there, including the one that counts clicks, and
    // returns an id for removing the new one.
    int id = w.button->SetListener([&] { ++other; });
    w.events->Press(w.button->GetObject());
    EXPECT_EQ(w.clicks, 0);
    EXPECT_EQ(other, 1);
    w.button->onClick.RemoveListener(id);
    w.events->Press(w.button->GetObject());
    EXPECT_EQ(other, 1);
    w.button->SetListener([&] { ++other; });
    // The listener is attached again first, so the unchanged count can only come from the button
    // being disabled.
    w.button->SetInteractable(false);
    w.Click({900, 450});
    EXPECT_EQ(other, 1);
}

TEST(ButtonEvents, TintFadesToEachStateInATenthOfASecond) {
    ButtonWorld w;
    // Set before the pointer arrives, so the fade heads for this colour from its first step.
    w.button->colors.highlightedColor = {0.5f, 0.5f, 0.5f, 1};
    w.input->Push(InputEvent::MouseMove({900, 450}));
    w.world.Step();
    EXPECT_TRUE(w.button->IsHighlighted());
    // Four steps in, the tint must lie strictly between its start and 0.5, which tells a fade from
    // a jump; four more steps must finish it.
    w.world.Step(3);
    EXPECT_GT(w.image->color.r, 0.55f);
    EXPECT_LT(w.image->color.r, 0.95f);
    w.world.Step(4);
    EXPECT_NEAR(w.image->color.r, 0.5f, 1e-4f);
    // The pointer is still over the button, so the disabled colour has to win over the highlighted
    // one.
    w.button->SetInteractable(false);
    w.world.Step(8);
    EXPECT_NEAR(w.image->color.a, w.button->colors.disabledColor.a, 1e-4f);
}

TEST(ButtonEvents, FingerDrivesThePointerToo) {
    ButtonWorld w;
    // Finger events carry their own position, so no move event comes first.
    w.input->Push(InputEvent::FingerDown(7, {900, 450}));
    w.world.Step();
    w.input->Push(InputEvent::FingerUp(7, {900, 450}));
    w.world.Step();
    EXPECT_EQ(w.clicks, 1);
}

TEST(Widgets, ToggleSliderDropdownAndScroll) {
    UiTestWorld w;
    auto* toggle = w.AddImage("Toggle", {100, 100, 60, 60})->GetObject().AddBehaviour<Toggle>();
    bool seen = false;
    toggle->onValueChanged.AddListener([&](bool on) { seen = on; });
    w.Click({130, 130});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(seen);

    auto* slider = w.AddImage("Slider", {400, 100, 400, 40})->GetObject().AddBehaviour<Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // (700 - 400) / 400 is 0.75 of the track, or 7.5 out of 10, which whole numbers round up to 8.
    w.Click({700, 120});
    EXPECT_EQ(slider->Value(), 8);

    Image* ddImage = w.AddImage("Dropdown", {1000, 600, 300, 60});
    auto* dd = ddImage->GetObject().AddBehaviour<Dropdown>();
    dd->AddOptions({"A", "B", "C"});
    w.Click({1100, 630});
    ASSERT_TRUE(dd->IsExpanded());
    ASSERT_EQ(dd->ListItems().size(), 3u);
    // Items are pressed by index, so the third sets value 2; the list is checked for closing after
    // the next step.
    w.events->Press(*dd->ListItems()[2]);
    EXPECT_EQ(dd->Value(), 2);
    w.world.Step();
    EXPECT_FALSE(dd->IsExpanded());
    dd->ClearOptions();
    EXPECT_TRUE(dd->options.empty());

    Image* view = w.AddImage("View", {100, 300, 300, 300});
    auto* scroll = view->GetObject().AddBehaviour<ScrollView>();
    Object* content = w.Box("Content", {100, 0, 300, 600}, &view->GetObject());
    auto* crt = content->Get<RectTransform>();
    // Hung from the view's top-left corner, so offset 0 lines up the two tops and a positive y
    // moves the content up. With the anchors together the size stays 300 x 600.
    crt->anchorMin = crt->anchorMax = crt->pivot = {0, 1};
    crt->anchoredPosition = {0, 0};
    scroll->content = crt;
    w.input->Push(InputEvent::MouseMove({200, 400}));
    w.input->Push(InputEvent::Wheel({0, -2}));
    w.world.Step();
    // Two notches down move the content 80 units. It is 600 tall in a 300 view, so 300 can be
    // scrolled and the position is 80 / 300.
    EXPECT_NEAR(crt->anchoredPosition.y, 80, 1e-3f);
    EXPECT_NEAR(scroll->NormalizedPosition(), 80.0f / 300, 1e-4f);
}

TEST(InputFieldTyping, CharacterLimitBackspaceAndEndEdit) {
    UiTestWorld w;
    Image* bg = w.AddImage("Field", {100, 100, 400, 60});
    auto* field = bg->GetObject().AddBehaviour<InputField>();
    Text* shown = w.AddText("Shown", {100, 100, 400, 60}, "");
    // The label covers the field exactly and would otherwise take the click meant for it.
    shown->raycastTarget = false;
    field->textComponent = shown;
    field->characterLimit = 5;
    std::vector<std::string> changes;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });

    w.input->Push(InputEvent::Typed("ignored"));
    w.world.Step();
    EXPECT_EQ(field->GetText(), "");  // not focused yet
    w.Click({200, 130});
    EXPECT_TRUE(field->IsFocused());
    w.input->Push(InputEvent::Typed("abcdefg"));
    w.world.Step();
    EXPECT_EQ(field->GetText(), "abcde");
    // Two backspaces and then one letter of two UTF-8 bytes: the text becomes four characters in
    // five bytes, and the next backspace must remove both bytes together.
    w.input->Push(InputEvent::Typed("\b\b\xC3\xA9"));
    w.world.Step();
    EXPECT_EQ(field->GetText(), "abc\xC3\xA9");
    field->Type("\b");
    EXPECT_EQ(field->GetText(), "abc");
    field->Type("<b>");
    // Three characters plus three would pass the limit of 5, so the last one is dropped. The field
    // has also turned markup off on its label, so typed tags show as text.
    EXPECT_EQ(field->GetText(), "abc<b");
    EXPECT_FALSE(shown->richText);
    // A newline ends the edit and is not added to the text, so the end listener and the last
    // change agree.
    field->Type("\n");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, "abc<b");
    EXPECT_EQ(changes.back(), "abc<b");
    field->Select();
    EXPECT_TRUE(field->IsFocused());
    w.Click({1500, 900});  // pressing elsewhere deselects
    EXPECT_FALSE(field->IsFocused());
    for (const auto& s : {"", "\b", "\b\b\b"}) {
        // Backspace on empty text must do nothing, however often it is repeated.
        field->SetText("");
        field->Type(s);
        EXPECT_EQ(field->GetText(), "");
    }
}

// Cursor state is static and outlives the test, so it is put back to the system cursor, unlocked
// and visible.
TEST(CursorState, HeadlessRecordsTextureLockAndVisibility) {
    Cursor::SetTexture("HandPointer", {5, 2});
    EXPECT_EQ(Cursor::TextureName(), "HandPointer");
    EXPECT_EQ(Cursor::HotSpot().x, 5);
    EXPECT_EQ(Cursor::HotSpot().y, 2);
    Cursor::RestoreSystemCursor();
    EXPECT_EQ(Cursor::TextureName(), "");
    Cursor::SetLocked(true);
    EXPECT_TRUE(Cursor::Locked());
    Cursor::SetLocked(false);
    Cursor::SetVisible(false);
    EXPECT_FALSE(Cursor::Visible());
    Cursor::SetVisible(true);
}

TEST(CanvasScaling, ReferenceResolutionAndConversions) {
    UiTestWorld w;
    w.renderer->SetScreenSize(1280, 720);
    // 1280 x 720 has the reference shape, so the canvas keeps its 1920 x 1080 units and just the
    // scale changes.
    EXPECT_NEAR(w.canvas->ScaleFactor(), 1280.0f / 1920, 1e-4f);
    EXPECT_NEAR(w.canvas->Size().x, 1920, 0.01f);
    EXPECT_NEAR(w.canvas->Size().y, 1080, 0.01f);
    w.renderer->SetScreenSize(1920, 1200);
    // Matching height gives a scale of 1200 / 1080, so the width becomes 1920 * 1080 / 1200 = 1728
    // units.
    w.canvas->matchWidthOrHeight = 1;
    EXPECT_NEAR(w.canvas->Size().y, 1080, 0.01f);
    EXPECT_NEAR(w.canvas->Size().x, 1728, 0.01f);
    Vec2 p{300, 200};
    Vec2 back = w.canvas->ScreenToCanvas(w.canvas->CanvasToScreen(p));
    EXPECT_NEAR(back.x, 300, 1e-2f);
    EXPECT_NEAR(back.y, 200, 1e-2f);
    // The camera sits at x = y = 0, so the canvas centre maps to the world origin and one
    // orthographic size up is the top edge.
    Vec3 world = w.canvas->CanvasToWorld({w.canvas->Size().x / 2, w.canvas->Size().y / 2});
    EXPECT_NEAR(world.x, 0, 1e-4f);
    EXPECT_NEAR(world.y, 0, 1e-4f);
    Vec2 c = w.canvas->WorldToCanvas({0, w.camera->orthographicSize, 0});
    EXPECT_NEAR(c.y, 1080, 1e-2f);

    Object* panel = w.Box("Panel", {0, 0, 10, 10});
    auto* rt = panel->Get<RectTransform>();
    // The margins apply on both sides: the height is 1080 - 2 * 10 = 1060.
    rt->Stretch({20, 10});
    Rect r = rt->CanvasRect();
    EXPECT_NEAR(r.x, 20, 1e-3f);
    EXPECT_NEAR(r.height, 1060, 1e-3f);
    // Pinned to the top-right corner by its own top-right corner, so the edges are 1728 - 10 and
    // 1080 - 5.
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->pivot = {1, 1};
    rt->sizeDelta = {100, 50};
    rt->anchoredPosition = {-10, -5};
    r = rt->CanvasRect();
    EXPECT_NEAR(r.xMax(), 1718, 1e-3f);
    EXPECT_NEAR(r.yMax(), 1075, 1e-3f);
}

}  // namespace
}  // namespace eng::testing
