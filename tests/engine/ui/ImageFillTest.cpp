// Filled images: how much of the rectangle each fill method covers, and from where.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestWorld.h"

namespace eng::testing {
namespace {
// What one image drew, reduced to its vertices and a signed area, so that a test can check shape
// and coverage without rendering a frame.
struct Fan {
    std::vector<Vec2> points;  // canvas units
    float area = 0;            // of the triangles, counted positive when wound anticlockwise
};
// Calls Image::Draw on a fresh list, so no world step is needed, and maps each vertex back to
// canvas units to compare it with the image's rectangle.
Fan Drawn(const UiTestWorld& ui, const Image& image) {
    DrawList list;
    list.Reset(ui.camera, {0, 0, 1}, {-1e4f, -1e4f, 2e4f, 2e4f}, 1);
    image.Draw(list);
    Fan fan;
    for (const DrawVertex& v : list.Vertices()) fan.points.push_back(ui.canvas->WorldToCanvas({v.x, v.y, 0}));
    const auto& ix = list.Indices();
    for (size_t i = 0; i + 2 < ix.size(); i += 3) {
        Vec2 a = fan.points[ix[i]], b = fan.points[ix[i + 1]], c = fan.points[ix[i + 2]];
        // Half the cross product of two edges: (0, 0), (100, 0), (100, 100) gives 0.5 * (100 * 100
        // - 100 * 0) = 5000. Triangles wound opposite ways cancel and overlapping ones count
        // twice, so a badly built fan misses the expected total.
        fan.area += 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return fan;
}
// Looks at vertices only, so a point inside a triangle or part-way along an edge is not found. The
// small tolerance absorbs rounding from the trip through world space.
bool Has(const Fan& fan, Vec2 p) {
    for (Vec2 q : fan.points)
        if (std::abs(q.x - p.x) < 0.05f && std::abs(q.y - p.y) < 0.05f) return true;
    return false;
}
}  // namespace

TEST(ImageFill, RadialFillsCoverTheSweptShareFromTheirPivot) {
    // A quarter of Radial90 sweeps 22.5 degrees, which cuts the far side of a 100-unit square at
    // about 41.4. The covered triangle is then 100 * 41.4 / 2, written as 50 * tan22 in the table.
    const float tan22 = std::tan(22.5f * kDegToRad) * 100;
    const struct {
        FillMethod method;
        bool clockwise, fromEnd;
        float amount;
        Rect rect;
        float area;
        Vec2 reaches;  // a point the fan's edge must hold
        Vec2 never;    // one it must not
    } cases[] = {
        // A square from its lower-left corner: up the left edge first, the diagonal at half.
        {FillMethod::Radial90, true, false, 0.5f, {0, 0, 100, 100}, 5000, {100, 100}, {100, 0}},
        {FillMethod::Radial90, true, false, 0.25f, {0, 0, 100, 100}, 50 * tan22, {0, 0}, {100, 0}},
        {FillMethod::Radial90, false, false, 0.25f, {0, 0, 100, 100}, 50 * tan22, {100, 0}, {0, 100}},
        {FillMethod::Radial90, true, true, 0.5f, {0, 0, 100, 100}, 5000, {100, 0}, {0, 100}},
        {FillMethod::Radial90, true, false, 1, {0, 0, 100, 100}, 10000, {100, 0}, {50, 50}},
        // A 200 x 100 bar from its bottom edge's middle: the left half first.
        {FillMethod::Radial180, true, false, 0.5f, {0, 0, 200, 100}, 10000, {0, 100}, {200, 100}},
        {FillMethod::Radial180, false, false, 0.5f, {0, 0, 200, 100}, 10000, {200, 100}, {0, 100}},
        {FillMethod::Radial180, true, true, 0.75f, {0, 0, 200, 100}, 15000, {0, 0}, {0, 100}},
        {FillMethod::Radial180, true, false, 1, {0, 0, 200, 100}, 20000, {200, 0}, {150, 50}},
        // From the centre, starting at the top: the right half at half.
        {FillMethod::Radial360, true, false, 0.5f, {0, 0, 100, 100}, 5000, {100, 100}, {0, 100}},
        {FillMethod::Radial360, false, false, 0.5f, {0, 0, 100, 100}, 5000, {0, 0}, {100, 100}},
        {FillMethod::Radial360, true, false, 1, {0, 0, 100, 100}, 10000, {0, 0}, {20, 70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.method) << " clockwise " << c.clockwise << " from end "
                                          << c.fromEnd << " amount " << c.amount);
        UiTestWorld ui;
        Image* image = ui.AddImage("Wipe", c.rect);
        image->type = ImageType::Filled;
        image->fillMethod = c.method;
        image->fillClockwise = c.clockwise;
        // For the half circle the expected figures put the pivot in the middle of the top edge:
        // clockwise at 0.75 covers the right half (10000) and the triangle down to (0, 0) (5000),
        // which leaves (0, 100) out.
        image->fillFromEnd = c.fromEnd;
        image->fillAmount = c.amount;
        Fan fan = Drawn(ui, *image);
        // The sign depends on the winding, which is not under test here, so only the size is
        // compared.
        EXPECT_NEAR(std::abs(fan.area), c.area, 0.5f);
        // A fan could have the right area and still spill over the edge, so each vertex is held to
        // the rectangle too.
        for (Vec2 q : fan.points) {
            EXPECT_GE(q.x, c.rect.xMin() - 0.05f);
            EXPECT_LE(q.x, c.rect.xMax() + 0.05f);
            EXPECT_GE(q.y, c.rect.yMin() - 0.05f);
            EXPECT_LE(q.y, c.rect.yMax() + 0.05f);
        }
        EXPECT_TRUE(Has(fan, c.reaches));
        // At full amount this point lies inside the rectangle, which rules out a stray vertex
        // there.
        EXPECT_FALSE(Has(fan, c.never));
    }
}

// A zero amount must give no vertices at all, not a fan of zero-width triangles.
TEST(ImageFill, AnEmptyFillDrawsNothing) {
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Radial90, FillMethod::Radial180}) {
        UiTestWorld ui;
        Image* image = ui.AddImage("Wipe", {0, 0, 100, 100});
        image->type = ImageType::Filled;
        image->fillMethod = m;
        image->fillAmount = 0;
        EXPECT_TRUE(Drawn(ui, *image).points.empty());
    }
}

}  // namespace eng::testing

namespace eng::testing {
// Both images cover the whole canvas, so a missing draw record cannot be put down to position.
// Alpha 0 drops the plain image, while the one with its own material stays, because a shader may
// show something whatever the tint's alpha is.
TEST(ImageFill, AFullyTransparentImageIsSkippedUnlessItsShaderMayShowIt) {
    UiTestWorld ui;
    Image* fade = ui.AddImage("Fade", {0, 0, 1920, 1080});
    fade->color = Color{0, 0, 0, 0};
    Image* blur = ui.AddImage("Blur", {0, 0, 1920, 1080});
    blur->color = Color{1, 1, 1, 0};
    blur->SetSharedMaterial(Material::Create("Custom/BLUR", "Menu Blur"));
    ui.world.Step();
    const CameraRecord* frame = ui.renderer->LastFrame().Camera("Main Camera");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Find("Fade"), nullptr);
    EXPECT_NE(frame->Find("Blur"), nullptr);

    // The smallest visible alpha is enough to bring the image back, and the changed field is
    // picked up by the next step.
    fade->color.a = 0.01f;
    ui.world.Step();
    EXPECT_NE(ui.renderer->LastFrame().Camera("Main Camera")->Find("Fade"), nullptr);
}
}  // namespace eng::testing
