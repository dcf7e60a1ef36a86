// A graphic turned or mirrored by its object's own angle and negative scale, about its pivot.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestWorld.h"

namespace eng::testing {
namespace {
// The drawn corners of one image in canvas units, in the order the quad gives them.
std::vector<Vec2> DrawnCorners(const UiTestWorld& ui, const Image& image) {
    DrawList list;
    list.Reset(ui.camera, {0, 0, 1}, {-1e4f, -1e4f, 2e4f, 2e4f}, 1);
    image.Draw(list);
    std::vector<Vec2> out;
    for (const DrawVertex& v : list.Vertices()) out.push_back(ui.canvas->WorldToCanvas({v.x, v.y, 0}));
    return out;
}
}  // namespace

TEST(GraphicTurnTest, ImagesTurnAndMirrorAboutTheirPivot) {
    const struct {
        float angle;
        Vec3 scale;
        Vec2 firstCorner;  // where the lower-left corner of the picture ends up
    } cases[] = {
        {0, {1, 1, 1}, {100, 100}},  {90, {1, 1, 1}, {175, 75}},  {-90, {1, 1, 1}, {125, 175}},
        {0, {-1, 1, 1}, {200, 100}}, {0, {1, -1, 1}, {100, 150}}, {180, {1, 1, 1}, {200, 150}},
    };
    for (const auto& c : cases) {
        UiTestWorld ui;
        Image* image = ui.AddImage("Arrow", {100, 100, 100, 50});
        image->GetObject().Get<RectTransform>()->pivot = {0.5f, 0.5f};
        image->GetObject().Get<RectTransform>()->anchoredPosition = {150, 125};
        image->GetObject().SetLocalRotation(c.angle);
        image->GetObject().SetLocalScale(c.scale);
        std::vector<Vec2> corners = DrawnCorners(ui, *image);
        ASSERT_EQ(corners.size(), 4u);
        SCOPED_TRACE(c.angle);
        EXPECT_NEAR(corners[0].x, c.firstCorner.x, 1e-2);
        EXPECT_NEAR(corners[0].y, c.firstCorner.y, 1e-2);
    }
}

// Mirrored about a pivot on its edge, the picture is drawn over the rectangle the pointer meets.
TEST(GraphicTurnTest, AMirroredImageWithAnEdgePivotDrawsOverItsOwnRectangle) {
    for (float pivotX : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(pivotX);
        UiTestWorld ui;
        Image* image = ui.AddImage("Arrow", {100, 100, 100, 50});
        auto* rect = image->GetObject().Get<RectTransform>();
        rect->pivot = {pivotX, 0.5f};
        image->GetObject().SetLocalScale({-1, 1, 1});
        const Rect r = rect->CanvasRect();
        float lo = 1e9f, hi = -1e9f;
        for (Vec2 p : DrawnCorners(ui, *image)) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
        EXPECT_NEAR(lo, r.xMin(), 1e-2);
        EXPECT_NEAR(hi, r.xMax(), 1e-2);
    }
}

}  // namespace eng::testing
