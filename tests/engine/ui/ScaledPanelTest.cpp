/*
 * Checks how the scale of a parent object reaches the rectangles and text of its children. Each
 * test builds a small hierarchy on the shared UI world, sets local scales and reads the layout
 * back at once, with no world step between.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"

namespace eng::testing {
namespace {

TEST(ScaledPanel, ChildrenAndTheirTextShrinkAndMoveWithTheirPanel) {
    UiTestWorld ui;
    Object* panel = ui.Box("Panel", {400, 200, 800, 400});  // centre (800, 400)
    auto* rt = panel->Get<RectTransform>();
    rt->pivot = {0.5f, 0.5f};
    // Moving the pivot from the corner to the centre would shift the panel, so half its size is
    // added to keep it in place.
    rt->anchoredPosition += Vec2{400, 200};
    Object* card = ui.world.GetEngine().CreateObject("Card", panel);
    auto* cardRect = card->AddBehaviour<RectTransform>();
    cardRect->anchoredPosition = {200, 0};
    cardRect->sizeDelta = {100, 60};
    auto* label = card->AddBehaviour<Text>();
    label->text = "Quack";
    label->fontSize = 40;
    // Measured while the scale is still 1, as the base for the scaled sizes below.
    const float fullHeight = label->LineHeight();
    const float fullWidth = label->PreferredWidth();

    for (float s : {1.0f, 0.5f, 0.25f}) {
        SCOPED_TRACE(s);
        panel->SetLocalScale({s, s, 1});
        Rect r = cardRect->CanvasRect();
        EXPECT_NEAR(r.width, 100 * s, 1e-3);
        EXPECT_NEAR(r.height, 60 * s, 1e-3);
        // Offsets are in the panel's units, so they shrink towards the panel's pivot.
        EXPECT_NEAR(r.x + r.width / 2, 800 + 200 * s, 1e-3);
        EXPECT_NEAR(r.y + r.height / 2, 400, 1e-3);
        EXPECT_NEAR(label->LineHeight(), fullHeight * s, fullHeight * 0.08f);
        EXPECT_NEAR(label->PreferredWidth(), fullWidth * s, fullWidth * 0.08f);
    }
}

TEST(ScaledPanel, ScalesOfNestedPanelsMultiply) {
    UiTestWorld ui;
    Object* outer = ui.Box("Outer", {0, 0, 1000, 1000});
    Object* inner = ui.world.GetEngine().CreateObject("Inner", outer);
    inner->AddBehaviour<RectTransform>();
    Object* leaf = ui.world.GetEngine().CreateObject("Leaf", inner);
    auto* leafRect = leaf->AddBehaviour<RectTransform>();
    outer->SetLocalScale({0.5f, 0.5f, 1});
    inner->SetLocalScale({0.5f, 2, 1});
    // 0.5 * 0.5 and 0.5 * 2, multiplied per axis; these powers of two are exact in floating point,
    // so exact comparison works.
    EXPECT_EQ(leafRect->ParentScale(), (Vec2{0.25f, 1}));
    // The canvas's own scale is never part of it.
    ui.canvas->GetObject().SetLocalScale({3, 3, 1});
    EXPECT_EQ(leafRect->ParentScale(), (Vec2{0.25f, 1}));
}

}  // namespace
}  // namespace eng::testing
