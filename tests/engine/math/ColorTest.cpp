/*
 * Checks colour conversion to and from 8-bit, hex and HSV forms, and the evaluation of gradients.
 * Float colours may exceed 1 and are clamped only on the way to 8 bits or when HSV conversion is
 * told to. Gradients keep colour keys and alpha keys in two separate lists, each evaluated on its
 * own.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace {
using namespace eng;

TEST(Color, EightBitRoundsHalvesToEvenAndClamps) {
    // 0.5 x 255 = 127.5, which goes to the even 128.
    EXPECT_EQ(ToColor32({1, 0.5f, 0, 1}), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(ToHexRgb(ToColor32({1, 0.5f, 0, 1})), "FF8000");
    // Each channel is clamped to 0..1 before scaling: -1 gives 0, and 2 and 1.5 give 255. In
    // between, 0.25 x 255 = 63.75 rounds to 64.
    EXPECT_EQ(ToColor32({-1, 2, 0.25f, 1.5f}), (Color32{0, 255, 64, 255}));
    EXPECT_EQ(ToHexRgb({255, 255, 255, 0}), "FFFFFF");
}

TEST(Color, AlphaAboveOneIsKept) {
    Color c{0.2f, 0.4f, 0.6f, 1.5f};
    EXPECT_FLOAT_EQ(c.a, 1.5f);
    EXPECT_FLOAT_EQ(c.WithAlpha(2.0f).a, 2.0f);
    EXPECT_FLOAT_EQ(Color::LerpUnclamped(c, Color::Clear(), 0).a, 1.5f);
}

TEST(Color, ParsesHexWithOrWithoutHashAndAlpha) {
    EXPECT_EQ(ParseHexColor("00ff80"), (Color32{0, 255, 128, 255}));
    EXPECT_EQ(ParseHexColor("#00FF80AA"), (Color32{0, 255, 128, 170}));
    EXPECT_FALSE(ParseHexColor("00ff8"));
    EXPECT_FALSE(ParseHexColor("00fg80"));
    EXPECT_FALSE(ParseHexColor(""));
}

TEST(Color, HsvConversionsRoundTrip) {
    // Hue is a fraction of a full turn, so orange at 30 degrees is 1/12. For the last row, s =
    // (0.6 - 0.4) / 0.6 = 1/3 and h = (0.55 - 0.4) / 0.2 / 6 = 0.125.
    struct Case {
        Color rgb;
        float h, s, v;
    } cases[] = {
        {{1, 0, 0}, 0, 1, 1},
        {{0, 1, 0}, 1.0f / 3, 1, 1},
        {{0, 0, 1}, 2.0f / 3, 1, 1},
        {{1, 0.5f, 0}, 1.0f / 12, 1, 1},
        {{0.5f, 0.5f, 0.5f}, 0, 0, 0.5f},
        {{1, 0, 1}, 5.0f / 6, 1, 1},
        {{0.6f, 0.55f, 0.4f}, 0.1250000f, 1.0f / 3, 0.6f},
    };
    for (const auto& c : cases) {
        Hsv hsv = RgbToHsv(c.rgb);
        EXPECT_NEAR(hsv.h, c.h, 1e-5) << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b;
        EXPECT_NEAR(hsv.s, c.s, 1e-5);
        EXPECT_NEAR(hsv.v, c.v, 1e-5);
        Color back = HsvToRgb(hsv);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5);
    }
    // A red with a trace of blue lies just before the full turn; its hue must stay below 1.
    EXPECT_LT(RgbToHsv({1, 0, 0.0001f}).h, 1.0f);
    // The last argument decides whether a value above 1 survives: true keeps 2, false clamps it to
    // 1.
    Color bright = HsvToRgb(0, 0, 2.0f, true);
    EXPECT_FLOAT_EQ(bright.r, 2.0f);
    EXPECT_FLOAT_EQ(HsvToRgb(0, 0, 2.0f, false).r, 1.0f);
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    // Alpha runs from 1 at time 0 to 0 at time 0.5 and then holds, so it is 0.5 at time 0.25
    // whatever the colour keys do.
    Gradient g({{{1, 0, 0}, 0}, {{0, 0, 1}, 1}}, {{1, 0}, {0, 0.5f}});
    Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-6);
    EXPECT_NEAR(mid.b, 0.5f, 1e-6);
    EXPECT_NEAR(mid.a, 0.0f, 1e-6);
    EXPECT_NEAR(g.Evaluate(0.25f).a, 0.5f, 1e-6);
    EXPECT_EQ(g.Evaluate(-1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.Evaluate(2), (Color{0, 0, 1, 0}));
}

TEST(Gradient, FixedModeStepsAndEmptyIsOpaqueWhite) {
    // Fixed mode takes the colour of the first key at or after the time: 0.5 gives the green key
    // at 0.75, and exactly 0.25 still gives red. With no alpha keys, alpha is 1.
    Gradient g({{{1, 0, 0}, 0.25f}, {{0, 1, 0}, 0.75f}}, {}, Gradient::Mode::Fixed);
    EXPECT_EQ(g.Evaluate(0.5f), (Color{0, 1, 0, 1}));
    EXPECT_EQ(g.Evaluate(0.25f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

}  // namespace
