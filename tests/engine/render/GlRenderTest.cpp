/*
 * Draws small scenes through the OpenGL renderer and compares pixels read back with the colours
 * they should give. The fixture opens a window, builds a world and ties a renderer to both. A
 * typical test then adds a camera and sprites, calls Step to draw, and probes world points with
 * At, which reads the screen and maps the point through the main camera, so that camera must exist
 * first. Two tests swap in a new world and renderer half way, while the window stays open until
 * TearDown.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/GlWindow.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

// Real pixels through the OpenGL back end, off-screen. The window outlives the world, so the
// renderer frees its GPU objects while the context is still there.
class GlWorld : public ::testing::Test {
  protected:
    static constexpr int kWidth = 640, kHeight = 360;
    void SetUp() override {
        // The final 0 keeps a driver already set in the environment, so another one can be chosen
        // from outside. SDL reads the variable when its video part starts, so this comes before
        // the window opens.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window_ = GlWindow::Open("test", kWidth, kHeight, false, false);
        // A failed ASSERT ends SetUp. GoogleTest then skips the test body but still calls
        // TearDown, where resetting an empty pointer does nothing.
        ASSERT_NE(window_, nullptr) << "no off-screen OpenGL context";
        world_ = std::make_unique<TestWorld>();
        renderer_ = AddRenderSystem(world_->GetEngine(), RenderBackendKind::OpenGL, window_->Window());
        ASSERT_EQ(renderer_->Kind(), RenderBackendKind::OpenGL);
    }
    void TearDown() override {
        world_.reset();
        window_.reset();
    }
    Camera* AddCamera(Color background) {
        Object* o = world_->Create("Main Camera");
        o->tag = "MainCamera";
        o->SetPosition({0, 0, -10});
        auto* c = o->AddBehaviour<Camera>();
        c->backgroundColor = background;
        return c;
    }
    // The default sprite is 2 by 2 white pixels at 2 pixels per unit, so it is one unit wide, size
    // is the side in world units, and color shows unchanged. A sprite passed in is scaled as well:
    // 4 pixels at 1 per unit with size 1 give 4 units. Without one, a new texture is made per
    // call, so a test that counts batches passes a shared sprite.
    SpriteRenderer* AddSquare(const std::string& name, Vec3 at, float size, Color color,
                              std::shared_ptr<Sprite> sprite = nullptr) {
        Object* o = world_->Create(name);
        o->SetPosition(at);
        o->SetLocalScale({size, size, 1});
        auto* r = o->AddBehaviour<SpriteRenderer>();
        if (!sprite) {
            sprite =
                Sprite::Create(Texture::FromPixels(2, 2, std::vector<Color32>(4, Color32{255, 255, 255, 255}),
                                                   false, "White"),
                               2);
        }
        r->sprite = sprite;
        r->color = color;
        return r;
    }
    // The screen's pixel at a world point of the main camera.
    Color32 At(Vec2 world) {
        std::vector<Color32> px;
        int w = 0, h = 0;
        // EXPECT and not ASSERT, because GoogleTest's fatal checks need a function that returns
        // void.
        EXPECT_TRUE(renderer_->ReadScreen(px, w, h));
        Vec3 s = Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
        // A point outside the view is moved to the nearest edge pixel.
        int x = std::clamp(static_cast<int>(s.x), 0, w - 1), y = std::clamp(static_cast<int>(s.y), 0, h - 1);
        // Rows run upward like the y of WorldToScreenPoint, so there is no flip. In the 640 by 360
        // window, pixel (320, 180) is entry 180 * 640 + 320 = 115520.
        return px[static_cast<size_t>(y) * w + x];
    }
    // Declared before the world, so plain member destruction also takes the world first.
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<TestWorld> world_;
    // Goes away with the world, so it must be assigned again whenever world_ is replaced.
    RenderSystem* renderer_ = nullptr;
};

// Compares red, green and blue separately and leaves alpha out. The tolerance absorbs rounding
// between float colours and bytes.
MATCHER_P2(Near, expected, tolerance, "") {
    return std::abs(int(arg.r) - int(expected.r)) <= tolerance &&
           std::abs(int(arg.g) - int(expected.g)) <= tolerance &&
           std::abs(int(arg.b) - int(expected.b)) <= tolerance;
}

TEST_F(GlWorld, SortedTintedSpritesInOneDrawCall) {
    AddCamera({0, 0, 0, 1});
    auto sheet = Sprite::Create(Texture::FromPixels(1, 1, {Color32{255, 255, 255, 255}}, false, "Sheet"), 1);
    // Ten rows of 50: i = 0 lies at (-6, -4), a point probed below, and i = 499 at (6.25, -2.2),
    // clear of the empty probe at (7, 4).
    for (int i = 0; i < 500; ++i)
        AddSquare("Filler", {-6.0f + (i % 50) * 0.25f, -4.0f + (i / 50) * 0.2f, 0}, 0.2f,
                  {0.2f, 0.2f, 0.8f, 1}, sheet);
    // Order 1 lifts both squares above the fillers. Between equals depth decides: seen from z -10,
    // Front at z 0 is nearer than Back at z 1. Back covers x -1 to 1 and Front 0 to 2, so at 0.5
    // both are present and green must win.
    AddSquare("Back", {0, 0, 1}, 2, {1, 0, 0, 1}, sheet)->sortingOrder = 1;
    AddSquare("Front", {1, 0, 0}, 2, {0, 1, 0, 1}, sheet)->sortingOrder = 1;
    world_->Step();
    EXPECT_EQ(renderer_->Stats().batches, 1);
    EXPECT_THAT(At({-0.5f, 0}), Near(Color32{255, 0, 0, 255}, 2));
    EXPECT_THAT(At({0.5f, 0}), Near(Color32{0, 255, 0, 255}, 2));
    // The filler tint in bytes: 0.2 * 255 = 51 and 0.8 * 255 = 204.
    EXPECT_THAT(At({-6, -4}), Near(Color32{51, 51, 204, 255}, 2));
    EXPECT_THAT(At({7, 4}), Near(Color32{0, 0, 0, 255}, 2));
}

TEST_F(GlWorld, BrokenShaderLogsAndDrawsWithTheDefault) {
    AddCamera({0, 0, 0, 1});
    // The name stays registered after this test ends, which is why the loop over Shader::Names()
    // further down skips the Test/ prefix.
    Shader::Register({"Test/Broken", "void main() { this is not a shader; }"});
    auto* r = AddSquare("Square", {}, 4, {1, 1, 0, 1});
    r->SetMaterial(Material::Create("Test/Broken"));
    world_->Step();
    EXPECT_TRUE(world_->Logged("Shader \"Test/Broken\" failed to compile"));
    EXPECT_THAT(At({0, 0}), Near(Color32{255, 255, 0, 255}, 2));
}

TEST_F(GlWorld, OnDemandCameraIntoARenderTextureShownOnAQuad) {
    AddCamera({0, 0, 0, 1});
    // At x 100 the subject is far from where the main camera looks, so red at the origin can come
    // only by way of the render texture.
    Object* po = world_->Create("Portrait Camera");
    po->SetPosition({100, 0, -10});
    auto* portrait = po->AddBehaviour<Camera>();
    portrait->backgroundColor = {0, 1, 0, 1};
    portrait->orthographicSize = 2;
    portrait->targetTexture = RenderTexture::Create(64, 64, 24, "Portrait");
    // Disabled, so that the picture comes from the explicit Render call below.
    portrait->SetEnabled(false);
    AddSquare("Subject", {100, 0, 0}, 1, {1, 0, 0, 1});
    // Counted once the portrait's own target exists, so releasing that target must give live - 1.
    int live = RenderTexture::LiveCount();
    portrait->Render();

    std::vector<Color32> px;
    ASSERT_TRUE(renderer_->ReadTexture(*portrait->targetTexture, px));
    // The index is row * 64 + column: (32, 32) is the middle, where the subject stands, and (2, 2)
    // is near a corner, where the background shows.
    EXPECT_THAT(px[32 * 64 + 32], Near(Color32{255, 0, 0, 255}, 2));
    EXPECT_THAT(px[2 * 64 + 2], Near(Color32{0, 255, 0, 255}, 2));

    auto* quad = world_->Create("Quad")->AddBehaviour<MeshRenderer>();
    quad->mesh = Mesh::Quad(4, 4);
    quad->SetMaterial(Material::Create());
    quad->GetMaterial().SetMainTexture(portrait->targetTexture);
    world_->Step();
    EXPECT_THAT(At({0, 0}), Near(Color32{255, 0, 0, 255}, 2));
    // The quad spans -2 to 2, so this point is near its upper left corner and shows the portrait's
    // background.
    EXPECT_THAT(At({-1.8f, 1.8f}), Near(Color32{0, 255, 0, 255}, 2));

    portrait->targetTexture->Release();
    EXPECT_EQ(RenderTexture::LiveCount(), live - 1);
    // The RenderTexture object still exists after Release, but there are no pixels left to read.
    EXPECT_FALSE(renderer_->ReadTexture(*portrait->targetTexture, px));
}

TEST_F(GlWorld, RunTimeTextureShowsNewPixelsAfterApply) {
    AddCamera({0, 0, 0, 1});
    auto tex = Texture::Create(2, 2, "Cells");
    tex->filterMode = FilterMode::Point;
    tex->SetPixels32(std::vector<Color32>(4, Color32{255, 0, 0, 255}));
    tex->Apply();
    // Two texels at 0.5 per unit, scaled by 4, make 16 units, so one texel is 8 units wide. The
    // probes lie just 0.5 from the seam between texels, where linear filtering would mix
    // neighbours; hence the Point filter.
    AddSquare("Cells", {}, 4, Color::White(), Sprite::Create(tex, 0.5f));
    world_->Step();
    EXPECT_THAT(At({0.5f, 0.5f}), Near(Color32{255, 0, 0, 255}, 2));
    tex->SetPixel32(1, 1, {0, 0, 255, 255});
    world_->Step();
    EXPECT_THAT(At({0.5f, 0.5f}), Near(Color32{255, 0, 0, 255}, 2));  // not applied yet
    tex->Apply();
    world_->Step();
    EXPECT_THAT(At({0.5f, 0.5f}), Near(Color32{0, 0, 255, 255}, 2));
    EXPECT_THAT(At({-0.5f, -0.5f}), Near(Color32{255, 0, 0, 255}, 2));
}

// A change applied as a rectangle reaches the GPU there and nowhere else; a second back end (a new
// context) gets the whole texture, and a file texture that dropped its pixels makes them again.
TEST_F(GlWorld, ChangedRectanglesUploadAloneAndDroppedPixelsComeBack) {
    AddCamera({0, 0, 0, 1});
    auto tex = Texture::Create(4, 4, "Cells");
    tex->filterMode = FilterMode::Point;
    tex->SetPixels32(std::vector<Color32>(16, Color32{255, 0, 0, 255}));
    tex->Apply();
    // Four texels at one per unit span -2 to 2, so texel (3, 3) is centred on (1.5, 1.5) and texel
    // (0, 0) on (-1.5, -1.5).
    AddSquare("Cells", {}, 1, Color::White(), Sprite::Create(tex, 1));
    world_->Step();
    // Both corners change in memory, but only the upper right is applied as changed.
    tex->SetPixel32(3, 3, {0, 0, 255, 255});
    tex->SetPixel32(0, 0, {0, 255, 0, 255});
    tex->Apply(3, 3, 1, 1);
    world_->Step();
    EXPECT_THAT(At({1.5f, 1.5f}), Near(Color32{0, 0, 255, 255}, 2));
    EXPECT_THAT(At({-1.5f, -1.5f}), Near(Color32{255, 0, 0, 255}, 2));  // not part of the change
    // The green was written to memory earlier; this call names its rectangle, and the next Step
    // uploads it.
    tex->Apply(0, 0, 1, 1);
    world_->Step();
    EXPECT_THAT(At({-1.5f, -1.5f}), Near(Color32{0, 255, 0, 255}, 2));

    int made = 0;
    // The function makes the pixels on demand and made counts its runs: one for the first
    // renderer, one more for the second, since the pixels are dropped after upload.
    auto file = Texture::Deferred(
        2, 2,
        [&made] {
            ++made;
            return std::vector<Color32>(4, Color32{255, 255, 0, 255});
        },
        false, false, "File");
    file->filterMode = FilterMode::Point;
    AddSquare("File", {6, 0, 0}, 1, Color::White(), Sprite::Create(file, 1));
    world_->Step();
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(file->HasPixelsInMemory()) << "uploaded pixels of a file texture are dropped";
    EXPECT_THAT(At({6, 0}), Near(Color32{255, 255, 0, 255}, 2));
    // A new world with a renderer of its own uploads both again, from memory and from the file.
    world_.reset();
    world_ = std::make_unique<TestWorld>();
    // The old renderer went with the old world, so renderer_ must be set before At is used again.
    // tex and file survive because the test holds them itself.
    renderer_ = AddRenderSystem(world_->GetEngine(), RenderBackendKind::OpenGL, window_->Window());
    AddCamera({0, 0, 0, 1});
    AddSquare("Cells", {}, 1, Color::White(), Sprite::Create(tex, 1));
    AddSquare("File", {6, 0, 0}, 1, Color::White(), Sprite::Create(file, 1));
    world_->Step();
    EXPECT_EQ(made, 2);
    EXPECT_THAT(At({1.5f, 1.5f}), Near(Color32{0, 0, 255, 255}, 2));
    EXPECT_THAT(At({-1.5f, -1.5f}), Near(Color32{0, 255, 0, 255}, 2));
    EXPECT_THAT(At({6, 0}), Near(Color32{255, 255, 0, 255}, 2));
}

TEST_F(GlWorld, MaskedSpriteShowsOnlyInsideItsMask) {
    AddCamera({0, 0, 0, 1});
    Object* mo = world_->Create("Mask");
    mo->SetPosition({-1, 0, 0});
    // The one-unit mask, doubled and centred on x -1, covers x -2 to 0 and y -1 to 1. Inside
    // covers -2 to 2 both ways, so (1, 0) is on the sprite but off the mask and shows the black
    // background.
    mo->SetLocalScale({2, 2, 1});
    auto* mask = mo->AddBehaviour<SpriteMask>();
    mask->sprite = Sprite::Create(Texture::FromPixels(1, 1, {Color32{255, 255, 255, 255}}, false), 1);
    auto* inside = AddSquare("Inside", {}, 4, {1, 1, 1, 1});
    inside->maskInteraction = MaskInteraction::VisibleInsideMask;
    auto* outside = AddSquare("Outside", {0, 3, 0}, 2, {0, 0, 1, 1});
    outside->maskInteraction = MaskInteraction::VisibleOutsideMask;
    // Now 4 by 2 units around (0, 3), so it covers y 2 to 4, wholly above the mask, and must show
    // at (1, 3.5).
    outside->GetObject().SetLocalScale({4, 2, 1});
    world_->Step();
    EXPECT_THAT(At({-1, 0}), Near(Color32{255, 255, 255, 255}, 2));
    EXPECT_THAT(At({1, 0}), Near(Color32{0, 0, 0, 255}, 2));
    EXPECT_THAT(At({1, 3.5f}), Near(Color32{0, 0, 255, 255}, 2));
}

TEST_F(GlWorld, PostEffectDesaturatesAndDarkensTheRim) {
    AddCamera({1, 0.5f, 0, 1});
    auto* post = world_->Create("Post")->AddBehaviour<PostEffect>();
    post->saturation = -100;
    world_->Step();
    Color32 centre = At({0, 0});
    // The background has red 255 and blue 0, so they can meet only if the colour was taken out.
    EXPECT_NEAR(centre.r, centre.b, 2);
    post->saturation = 0;
    post->vignetteIntensity = 1;
    world_->Step();
    // With saturation back at 0 the centre is the plain background, 0.5 * 255 rounding to 128. At
    // the rim red must fall from 255 to under 140.
    EXPECT_THAT(At({0, 0}), Near(Color32{255, 128, 0, 255}, 3));
    EXPECT_LT(At({-8.8f, -4.9f}).r, 140);
}

TEST_F(GlWorld, EveryBuiltInShaderCompilesAndDraws) {
    AddCamera({0.2f, 0.4f, 0.6f, 1});
    std::vector<std::string> names = Shader::Names();
    // With an empty list the log checks below would pass without a single shader drawn.
    ASSERT_GE(names.size(), 14u);
    float x = -8;
    for (const std::string& name : names) {
        // rfind from position 0 is a prefix test. A broken shader left in the registry would
        // otherwise put the very message in the log that must be absent.
        if (name.rfind("Test/", 0) == 0) continue;  // made by other tests
        auto* r = AddSquare(name, {x, 0, 0}, 1, Color::White());
        r->SetMaterial(Material::Create(name));
        x += 1.1f;
    }
    world_->Step(2);
    EXPECT_FALSE(world_->Logged("failed to compile"));
    EXPECT_FALSE(world_->Logged("OpenGL reported error"));
}

TEST_F(GlWorld, CaveDarknessOpensAroundItsLightsAndFogAroundClearedCells) {
    AddCamera({1, 1, 1, 1});
    auto* dark = AddSquare("Dark", {-4, 0, 0}, 8, {0, 0, 0.1f, 0.9f});
    dark->SetMaterial(Material::Create("Custom/CaveDarkness"));
    dark->GetMaterial().SetVectorArray("_Lights", std::vector<Vec4>(50));
    // Replaces the 50 zero entries with a single one, matching _LightCount. Its first two numbers
    // are the point (-5, 1) probed below.
    dark->GetMaterial().SetVectorArray("_Lights", {{-5, 1, 1 - 1.5f, 10 - 10}});
    dark->GetMaterial().SetFloat("_LightCount", 1);

    auto cells = Texture::Create(50, 50, "Cover");
    std::vector<Color32> px(2500, Color32{0, 0, 0, 126});
    // Cells are stored row by row from the bottom as x + 50 * y, so rows 0 to 24 are entries 0 to
    // 1249.
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 50; ++x) px[x + 50 * y] = {0, 0, 0, 129};  // the bottom half is cleared
    cells->SetPixels32(px);
    cells->Apply();
    // The square spans y -3 to 3. Probe y -2 is a sixth of the way up, about row 8 and cleared; y
    // 2 is five sixths up, about row 41 and covered.
    auto* fog = AddSquare("Fog", {4, 0, 0}, 6, Color::White());
    fog->SetMaterial(Material::Create("Custom/FogCover"));
    fog->GetMaterial().SetTexture("_Pixels", cells);
    fog->GetMaterial().SetVector("_VavoPosition", {0.4f, 0.4f, 0, 0});
    world_->Step();

    EXPECT_GT(At({-5, 1}).r, 200);                                   // under the light
    // The cover's alpha of 0.9 leaves about a tenth of the white background, roughly 25.
    EXPECT_LT(At({-1, -3}).r, 60);                                   // far from it
    EXPECT_THAT(At({4, -2}), Near(Color32{255, 255, 255, 255}, 3));  // cleared: the background
    Color32 covered = At({4, 2});
    EXPECT_LT(covered.r, 235);
    EXPECT_GT(covered.b, covered.r);
}

TEST_F(GlWorld, WithoutAWindowTheScreenIsAnOffScreenTarget) {
    world_ = std::make_unique<TestWorld>();
    // The fixture's world and renderer are gone by now. With no window to take a size from,
    // SetScreenSize decides what ReadScreen reports.
    renderer_ = AddRenderSystem(world_->GetEngine(), RenderBackendKind::OpenGL, nullptr);
    renderer_->SetScreenSize(200, 100);
    AddCamera({1, 0, 0, 1});
    world_->Step();
    std::vector<Color32> px;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer_->ReadScreen(px, w, h));
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
    EXPECT_THAT(px[50 * 200 + 100], Near(Color32{255, 0, 0, 255}, 2));
    // The effect has to reach this target too: red starts at 255 and green at 0, and they must
    // come out equal.
    world_->Create("Post")->AddBehaviour<PostEffect>()->saturation = -100;
    world_->Step();
    ASSERT_TRUE(renderer_->ReadScreen(px, w, h));
    EXPECT_NEAR(px[50 * 200 + 100].r, px[50 * 200 + 100].g, 2);
}

// The sample scene, saved as a PNG off-screen and read back at a few telling points.
TEST_F(GlWorld, RenderSampleScreenshotProbes) {
    world_->LoadScene("RenderSample");
    world_->Step(30);
    // The process id keeps test runs going on at the same time from sharing one file.
    std::string path =
        (std::filesystem::temp_directory_path() / ("render-sample-" + std::to_string(getpid()) + ".png"))
            .string();
    ASSERT_TRUE(renderer_->SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // The loaded surface may have another pixel layout. RGBA32 fixes the byte order as red, green,
    // blue, alpha on any machine, which probe relies on.
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
    ASSERT_EQ(png->w, kWidth);
    Camera* cam = Camera::Main();
    ASSERT_NE(cam, nullptr);
    // Reads the saved picture and not the live screen. Nothing is clamped here, unlike in At, so
    // the points must lie in view.
    auto probe = [&](Vec2 world) {
        Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
        int x = static_cast<int>(s.x), y = png->h - 1 - static_cast<int>(s.y);  // PNG rows run top down
        // Rows are pitch bytes apart, which can be more than 4 * w because of padding.
        const uint8_t* p = static_cast<const uint8_t*>(png->pixels) + y * png->pitch + 4 * x;
        return Color32{p[0], p[1], p[2], p[3]};
    };
    auto luma = [](Color32 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };

    // Kept as the brightness the corner is compared with at the end.
    Color32 sky = probe({3.4f, -0.3f});
    EXPECT_GT(sky.b, 200);
    EXPECT_GT(sky.b, sky.r + 60);
    // The portrait camera's lavender (redder than green, unlike the sky), through its render
    // texture on the framed quad.
    Color32 portrait = probe({4.75f, 2.5f});
    EXPECT_GT(portrait.r, portrait.g);
    EXPECT_GT(portrait.b, portrait.g + 20);
    // Sunny's yellow body; where Sunny's and Sky's heads overlap, the nearer Sky (blue) wins.
    Color32 sunny = probe({-6.03f, -2.88f});
    EXPECT_GT(sunny.r, 190);
    EXPECT_LT(sunny.b, 120);
    Color32 overlap = probe({-5.72f, -2.25f});
    EXPECT_GT(overlap.b, overlap.r + 30);
    // The coin's shine shows inside the coin and is cut off just outside it.
    Vec2 coin{-6.6f, 1.1f}, along{0.469f, 0.883f}, swept{0.055f, 0};
    // along has length 1, so 0.3 and 0.75 are distances in world units from the coin point, in the
    // same direction.
    Color32 shineInside = probe(coin + along * 0.3f + swept);
    Color32 shineOutside = probe(coin + along * 0.75f + swept);
    EXPECT_GT(luma(shineInside), 200);
    EXPECT_GT(shineOutside.b, shineOutside.r + 40);
    EXPECT_LT(luma(shineOutside), luma(shineInside) - 30);
    // The vignette darkens the corners.
    EXPECT_LT(luma(probe({-8.85f, 4.95f})), luma(sky) - 25);
    SDL_FreeSurface(png);
}

}  // namespace
}  // namespace eng
