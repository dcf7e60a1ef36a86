/*
 * Loads sprites from SVG and PNG files, with JSON sidecars for settings, and checks sizes, pixels,
 * cache behaviour and the fallback for broken input. The fixture points the asset root at a
 * temporary folder, and its tests write their files there before they load them. Asset root,
 * sprite cache and raster scale are process-wide, so TearDown resets them for the tests that
 * follow. Failed loads show up as the Missing marker and as logged messages.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetPaths.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

// A throw-away assets folder; the real one comes back afterwards.
class SpriteFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = AssetRoot();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root_ = fs::temp_directory_path() / ("sprites-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Sprites");
        SetAssetRoot(root_.string());
        // A sprite cached under the old root must not answer for a name in this folder.
        Sprites::ClearCache();
    }
    void TearDown() override {
        Sprites::ClearCache();
        Sprites::SetRasterScale(1);
        SetAssetRoot(saved_);
        fs::remove_all(root_);
    }
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root_ / "Sprites" / relative) << text;
    }
    TestWorld world_;
    fs::path root_;
    std::string saved_;
};

const char* kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
  <rect x="0" y="0" width="20" height="20" fill="#FF0000"/>
  <rect x="20" y="0" width="20" height="20" fill="#0000FF"/>
</svg>)";

TEST_F(SpriteFiles, SvgRasterisedAtTheRasterScaleWithItsSidecar) {
    Write("Flag.svg", kSquare);
    Write("Flag.json", R"({"pixelsPerUnit": 20, "pivot": [0, 1], "readable": true})");
    // Set before Load, since it decides the pixel size: 40 x 20 becomes 80 x 40.
    Sprites::SetRasterScale(2);
    auto s = Sprites::Load("Flag");
    EXPECT_EQ(s->texture->Width(), 80);
    EXPECT_EQ(s->texture->Height(), 40);
    EXPECT_FLOAT_EQ(s->Size().x, 2);  // 40 units at 20 per unit, whatever the raster scale
    EXPECT_FLOAT_EQ(s->Size().y, 1);
    EXPECT_EQ(s->pivot, (Vec2{0, 1}));
    EXPECT_EQ(s->texture->GetPixel32(5, 5).r, 255);
    // The blue half starts at x 40 once the image is 80 wide.
    EXPECT_EQ(s->texture->GetPixel32(75, 35).b, 255);
    EXPECT_EQ(Sprites::Load("Flag"), s);
}

TEST_F(SpriteFiles, SheetSpritesByNameAndPngRowsFromTheBottom) {
    Write("Pair.svg", kSquare);
    Write("Pair.json", R"({"sprites": [{"name": "Red", "rect": [0, 0, 20, 20]},
                                       {"name": "Blue", "rect": [20, 0, 20, 20], "pivot": [0.5, 0]}]})");
    auto sheet = Sprites::LoadSheet("Pair");
    ASSERT_EQ(sheet.size(), 2u);
    EXPECT_EQ(Sprites::Load("Pair:Blue")->rect.x, 20);
    EXPECT_EQ(Sprites::Load("Pair:Blue")->pivot.y, 0);
    EXPECT_EQ(Sprites::Load("Pair:Green"), Sprites::Missing());
    EXPECT_TRUE(world_.Logged("has no sprite named \"Green\""));

    // Top row red, bottom row green: row 0 of the texture is the bottom one.
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 1, 2, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint8_t*>(png->pixels);
    const uint8_t rows[8] = {255, 0, 0, 255, 0, 255, 0, 255};
    // Copied row by row because a surface row may take more bytes, its pitch, than the 4 used
    // here.
    for (int y = 0; y < 2; ++y) std::copy(rows + 4 * y, rows + 4 * y + 4, px + y * png->pitch);
    IMG_SavePNG(png, (root_ / "Areas.png").string().c_str());
    SDL_FreeSurface(png);
    auto areas = Sprites::LoadTexture("Areas", true);
    EXPECT_EQ(areas->GetPixel32(0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(areas->GetPixel32(0, 1), (Color32{255, 0, 0, 255}));
}

TEST_F(SpriteFiles, BrokenFilesLogAndGiveTheMissingMarker) {
    Write("Broken.svg", "<svg this is not finished");
    Write("NoSize.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)");
    Write("Odd.svg", kSquare);
    // The closing brace is missing, so the whole sidecar fails to parse and the sprite gets the
    // defaults: 40 pixels at 100 per unit is 0.4.
    Write("Odd.json", R"({"pixelsPerUnit": "lots", "pivot": 3)");
    Write("Odder.svg", kSquare);
    // This one parses, so its entries are judged one by one: both are reported, and pixelsPerUnit
    // falls back to 100.
    Write("Odder.json", R"({"pixelsPerUnit": -4, "border": [1, 2]})");
    EXPECT_EQ(Sprites::Load("Nowhere/Duck"), Sprites::Missing());
    EXPECT_TRUE(world_.Logged("Sprite \"Nowhere/Duck\" not found"));
    EXPECT_EQ(Sprites::Load("Broken"), Sprites::Missing());
    EXPECT_EQ(Sprites::Load("NoSize"), Sprites::Missing());
    EXPECT_TRUE(world_.Logged("expected an <svg> root with width and height or a viewBox"));
    EXPECT_EQ(Sprites::Load("../outside"), Sprites::Missing());
    auto odd = Sprites::Load("Odd");
    EXPECT_TRUE(world_.Logged("expected a JSON object with sprite settings"));
    EXPECT_FLOAT_EQ(odd->Size().x, 0.4f);  // defaults: 100 per unit
    auto odder = Sprites::Load("Odder");
    EXPECT_TRUE(world_.Logged("\"pixelsPerUnit\" should be a positive number"));
    EXPECT_TRUE(world_.Logged("\"border\" should be [left, bottom, right, top]"));
    EXPECT_FLOAT_EQ(odder->pixelsPerUnit, 100);
    EXPECT_EQ(Sprites::LoadTexture("Nothing/Here"), Sprites::Missing()->texture);
}

TEST_F(SpriteFiles, UnusedImagesLeaveTheCache) {
    Write("Keep.svg", kSquare);
    Write("Drop.svg", kSquare);
    auto keep = Sprites::Load("Keep");
    // The result is not held, so nothing outside the cache refers to Drop, while keep still holds
    // the other sprite.
    Sprites::Load("Drop");
    EXPECT_EQ(Sprites::CachedCount(), 2u);
    Sprites::UnloadUnused();
    EXPECT_EQ(Sprites::CachedCount(), 1u);
    EXPECT_EQ(Sprites::Load("Keep"), keep);
}

// Uses no fixture, so it reads the real asset root, which TearDown must have put back if the file
// tests ran first.
TEST(SampleSprites, DuckLoadsFromTheGameAssets) {
    auto duck = Sprites::Load("Samples/Duck");
    ASSERT_NE(duck, Sprites::Missing());
    EXPECT_NEAR(duck->Size().x, 2.4f, 0.02f);
    EXPECT_NEAR(duck->pivot.y, 0.04f, 1e-4f);
}

}  // namespace
}  // namespace eng
