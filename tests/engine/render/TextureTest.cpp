/*
 * Exercises textures created at run time, render textures and deferred textures without drawing
 * anything. Pixel arrays are laid out row by row from the bottom, and reads go through that same
 * rule. Wrong input is expected to log a message and still leave a usable texture, so those tests
 * check both the log and the texture.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

TEST(RunTimeTextures, FiftyByFiftyCellsByRowFromTheBottom) {
    auto t = Texture::Create(50, 50, "Fog");
    EXPECT_EQ(t->GetPixel32(10, 10), (Color32{0, 0, 0, 0}));
    std::vector<Color32> cells(2500, Color32{0, 0, 0, 126});
    // The index is x + width * y, so this is cell (3, 2), and the read of (2, 3) below catches
    // swapped axes.
    cells[3 + 50 * 2] = {0, 0, 0, 129};
    uint32_t version = t->Version();
    t->SetPixels32(cells);
    t->Apply();
    EXPECT_GT(t->Version(), version);
    EXPECT_EQ(t->GetPixel32(3, 2).a, 129);
    EXPECT_EQ(t->GetPixel32(2, 3).a, 126);
    t->SetPixel(49, 49, {1, 0, 0, 1});
    EXPECT_EQ(t->GetPixel32(49, 49), (Color32{255, 0, 0, 255}));
    // Clamped at the edges, blended in between.
    EXPECT_EQ(t->GetPixel32(80, -4), t->GetPixel32(49, 0));
    auto pair = Texture::FromPixels(2, 1, {{0, 0, 0, 255}, {255, 255, 255, 255}}, true);
    // Halfway between the black and the white texel lies about 0.5.
    EXPECT_NEAR(pair->GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 0.01f);
}

TEST(RunTimeTextures, WrongInputLogsAndKeepsTheTexture) {
    TestWorld world;
    auto t = Texture::Create(4, 4, "Small");
    t->SetPixels32(std::vector<Color32>(3));
    EXPECT_TRUE(world.Logged("SetPixels expected 16 colours, got 3"));
    auto locked = Texture::FromPixels(2, 2, std::vector<Color32>(4, Color32{9, 9, 9, 9}), false, "Locked");
    // The pixels given were 9, so clear black shows that an unreadable texture does not hand them
    // out.
    EXPECT_EQ(locked->GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(world.Logged("Texture \"Locked\" is not readable"));
    auto zero = Texture::Create(0, -3, "Empty");
    EXPECT_EQ(zero->Width(), 1);
    EXPECT_TRUE(world.Logged("needs a positive size"));
}

TEST(RenderTextures, CountedUntilReleasedOrGone) {
    int before = RenderTexture::LiveCount();
    auto a = RenderTexture::Create(128, 128, 24, "Portrait");
    {
        auto b = RenderTexture::Create(512, 512);
        EXPECT_EQ(RenderTexture::LiveCount(), before + 2);
    }
    EXPECT_EQ(RenderTexture::LiveCount(), before + 1);
    a->Release();
    EXPECT_FALSE(a->IsCreated());
    EXPECT_EQ(RenderTexture::LiveCount(), before);
    // A second Release must not count the same texture down twice.
    a->Release();
    EXPECT_EQ(RenderTexture::LiveCount(), before);
}

// Pixels made on demand: a texture nothing samples never makes them; one started ahead makes them
// off the game thread; a readable one keeps them once made.
TEST(DeferredTextures, MakeTheirPixelsOnlyWhenNeeded) {
    struct Case {
        const char* name;
        bool startNow, readable;
    } cases[] = {{"made when read", false, false}, {"made ahead", true, false}, {"readable", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Atomic because the maker may run on another thread when it is started ahead.
        std::atomic<int> made = 0;
        auto t = Texture::Deferred(
            3, 2,
            [&made] {
                ++made;
                std::vector<Color32> px(6, Color32{10, 20, 30, 255});
                // Index 5 is the last texel, x 2 and y 1 in a texture 3 wide.
                px[5] = {1, 2, 3, 4};
                return px;
            },
            c.startNow, c.readable, "Deferred");
        EXPECT_EQ(t->Width(), 3);
        // A texture started ahead may have run its maker already or not, so there is no fixed
        // count to expect here.
        if (!c.startNow) EXPECT_EQ(made, 0) << "nothing read it yet";
        EXPECT_EQ(t->Pixels32().size(), 6u);
        EXPECT_EQ(t->Pixels32()[5], (Color32{1, 2, 3, 4}));
        EXPECT_EQ(made, 1);
        if (c.readable) EXPECT_EQ(t->GetPixel32(2, 1), (Color32{1, 2, 3, 4}));
    }
    // A maker that gives the wrong count is logged and padded, never read past.
    Log::ClearRecent();
    auto bad = Texture::Deferred(
        4, 4, [] { return std::vector<Color32>(3); }, false, false, "Short");
    EXPECT_EQ(bad->Pixels32().size(), 16u);
    EXPECT_TRUE(Log::Contains("\"Short\" was made with 3 pixels"));
}

}  // namespace
}  // namespace eng
