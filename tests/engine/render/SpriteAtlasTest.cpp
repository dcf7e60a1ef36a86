/*
 * Packs small sprites into shared atlas pages and checks what comes back: shape, pixels, page
 * count and batch count. Marked builds sprites whose texels encode their own position, so a packed
 * texel can be traced to its source. Deferred textures with a counting maker show when pixels are
 * made, kept or dropped. The last test sends packed sprites through RenderTestWorld to see them
 * share one draw call.
 */
#include <gtest/gtest.h>

#include "RenderTestWorld.h"
#include "engine/render/SpriteAtlas.h"

namespace eng::testing {
namespace {

// A sprite of its own w x h texture, every texel telling where it came from.
std::shared_ptr<Sprite> Marked(const std::string& name, int w, int h, uint8_t tag) {
    std::vector<Color32> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.push_back({uint8_t(x), uint8_t(y), tag, 255});
    auto s = Sprite::Create(Texture::FromPixels(w, h, std::move(px), false, name), {0, 0, float(w), float(h)},
                            {0.25f, 0.75f}, 8, {1, 2, 1, 2}, name);
    return s;
}

TEST(SpriteAtlas, PackedSpritesKeepTheirShapeAndPixelsWithEdgesRepeated) {
    SpriteAtlas atlas("Parts", 64, 2);
    auto a = atlas.Pack("a", Marked("a", 6, 4, 1));
    auto b = atlas.Pack("b", Marked("b", 5, 7, 2));
    ASSERT_EQ(atlas.PageCount(), 1u);
    EXPECT_EQ(a->texture, atlas.Page(0));
    EXPECT_EQ(b->texture, atlas.Page(0));
    EXPECT_EQ(a->Size(), (Vec2{6 / 8.0f, 4 / 8.0f}));
    EXPECT_EQ(a->pivot, (Vec2{0.25f, 0.75f}));
    EXPECT_EQ(a->border, (Vec4{1, 2, 1, 2}));
    EXPECT_EQ(a->name, "a");
    EXPECT_FALSE(a->rect.Overlaps(b->rect));

    const Texture& page = *atlas.Page(0);
    for (const auto& [s, tag] : {std::pair{a, 1}, std::pair{b, 2}}) {
        int x0 = int(s->rect.x), y0 = int(s->rect.y), w = int(s->rect.width), h = int(s->rect.height);
        // Runs two texels past the sprite on each side, matching the padding of 2. At x = -1 the
        // clamp gives 0, the first column.
        for (int y = -2; y < h + 2; ++y)
            for (int x = -2; x < w + 2; ++x) {
                Color32 c = page.GetPixel32(x0 + x, y0 + y);
                // Inside: the source texel; in the padding: the nearest edge texel.
                EXPECT_EQ(c.r, std::clamp(x, 0, w - 1)) << tag << " at " << x << "," << y;
                EXPECT_EQ(c.g, std::clamp(y, 0, h - 1)) << tag << " at " << x << "," << y;
                EXPECT_EQ(c.b, tag);
            }
    }
    // The tag differs this time, so getting the first sprite back shows that the key decides and
    // the new pixels are ignored.
    EXPECT_EQ(atlas.Pack("a", Marked("a", 6, 4, 9)), a) << "a key packs once";
}

// A whole image read from a file lives on the page once packed: its own copy of the pixels goes
// (and comes back, made again, if it is drawn alone). A sheet's part leaves the sheet as it is.
TEST(SpriteAtlas, PackedFileImagesLetGoOfTheirOwnPixels) {
    int made = 0;
    auto file = [&made](int w, int h) {
        return Texture::Deferred(
            w, h,
            [&made, w, h] {
                ++made;
                return std::vector<Color32>(static_cast<size_t>(w) * h, Color32{7, 8, 9, 255});
            },
            false, false, "File");
    };
    SpriteAtlas atlas("Parts", 64, 2);
    auto whole = Sprite::Create(file(4, 4), 8);
    auto packed = atlas.Pack("whole", whole);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(whole->texture->HasPixelsInMemory());
    EXPECT_EQ(packed->texture->GetPixel32(int(packed->rect.x), int(packed->rect.y)), (Color32{7, 8, 9, 255}));
    EXPECT_EQ(whole->texture->Pixels32()[0], (Color32{7, 8, 9, 255}));
    // Packing made them once and dropped them, so this read had to run the maker again.
    EXPECT_EQ(made, 2);

    auto sheet = file(8, 4);
    atlas.Pack("left", Sprite::Create(sheet, {0, 0, 4, 4}, {0.5f, 0.5f}, 8));
    atlas.Pack("right", Sprite::Create(sheet, {4, 0, 4, 4}, {0.5f, 0.5f}, 8));
    // The first part must not drop the sheet's pixels, since the second part still reads them. The
    // count goes from 2 to 3, one run for both.
    EXPECT_TRUE(sheet->HasPixelsInMemory());
    EXPECT_EQ(made, 3) << "a sheet is drawn once for all its parts";
}

TEST(SpriteAtlas, FullPagesOpenAnotherAndMisfitsComeBackAsTheyAre) {
    SpriteAtlas atlas("Parts", 32, 1);
    // A 14 texel sprite plus 1 of padding on both sides takes 16, so a page holds 2 x 2 and the
    // fifth sprite needs a second page.
    for (int i = 0; i < 5; ++i) atlas.Pack("s" + std::to_string(i), Marked("s", 14, 14, uint8_t(i)));
    EXPECT_EQ(atlas.PageCount(), 2u) << "four 16 x 16 cells fill a 32 x 32 page";

    // At 40 wide it cannot fit a 32 page, so the same sprite comes back and is not counted as
    // packed.
    auto big = Marked("big", 40, 8, 0);
    EXPECT_EQ(atlas.Pack("big", big), big);
    auto target = Sprite::Create(RenderTexture::Create(8, 8), 8);
    EXPECT_EQ(atlas.Pack("target", target), target);
    EXPECT_EQ(atlas.Pack("none", nullptr), nullptr);
    EXPECT_EQ(atlas.PackedCount(), 5u);
}

TEST(SpriteAtlas, PartsFromOnePageDrawInOneCall) {
    RenderTestWorld w;
    SpriteAtlas atlas("Parts", 64, 2);
    // Interleaved as the parts of two ducks are: body, eye, body, eye.
    auto body = Marked("body", 8, 8, 1), eye = Marked("eye", 4, 4, 2);
    std::vector<SpriteRenderer*> parts;
    for (int i = 0; i < 4; ++i)
        parts.push_back(w.AddSprite("part " + std::to_string(i), {float(i), 0, 0}, i, i % 2 ? eye : body));
    // Neighbours in draw order use different textures, and the sorting order i forbids regrouping
    // them, so no two can share a batch.
    EXPECT_EQ(w.Frame().batches, 4);

    auto packedBody = atlas.Pack("body", body), packedEye = atlas.Pack("eye", eye);
    for (size_t i = 0; i < parts.size(); ++i) parts[i]->sprite = i % 2 ? packedEye : packedBody;
    const CameraRecord& frame = w.Frame();
    EXPECT_EQ(frame.batches, 1);
    ASSERT_NE(frame.Find("part 1"), nullptr);
    EXPECT_EQ(frame.Find("part 1")->area.width, 4 / 8.0f) << "same size on screen";
}

}  // namespace
}  // namespace eng::testing
