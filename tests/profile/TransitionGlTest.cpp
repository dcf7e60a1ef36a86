// The wipes drawn by OpenGL off-screen, probed mid-way: the slider's panel over half the screen,
// the spotlight's round hole, the heart for "Credits" and the shift wipe's two pictures.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "TransitionFixture.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/render/GlWindow.h"

namespace {
using namespace transition_test;
using eng::Color32;
using Type = Transition::Type;

// The window size is also the size of the pictures read back: At turns screen fractions into
// pixels with these two numbers.
constexpr int kWidth = 960, kHeight = 540;
const eng::Color kGreen{0.1f, 0.8f, 0.2f, 1}, kBlue{0.1f, 0.3f, 0.9f, 1};

// The four colour checks leave room for small drawing differences but exclude one another, so a
// pixel can pass only one. The green scene comes out near 26, 204, 51, well inside its limits.
bool IsGreen(Color32 c) {
    return c.g > 150 && c.r < 90 && c.b < 110;
}
bool IsBlue(Color32 c) {
    return c.b > 170 && c.r < 90 && c.g < 130;
}
bool IsNight(Color32 c) {
    return c.r < 45 && c.g < 40 && c.b < 70;
}
bool IsOrange(Color32 c) {
    return c.r > 230 && c.g > 130 && c.b < 120;
}

// Members are destroyed in reverse order, so the window outlives the world drawn through it, and
// scenes puts the registry back last.
class TransitionGl : public ::testing::Test {
  protected:
    void SetUp() override {
        // The final 0 keeps a value already set in the environment, so another video driver can be
        // chosen from outside.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window = eng::GlWindow::Open("test", kWidth, kHeight, false, false);
        ASSERT_NE(window, nullptr) << "no off-screen OpenGL context";
        eng::StateResets::ResetAll();
        world = std::make_unique<eng::TestWorld>();
        renderer = eng::AddRenderSystem(world->GetEngine(), eng::RenderBackendKind::OpenGL, window->Window());
        eng::Input::AddTo(world->GetEngine());
        eng::InstallPlatformFakes(world->GetEngine());
        eng::AddMemoryPreferences(world->GetEngine());
        scenes.Add("Wipe Green", [](eng::Engine& e) { eng::CreateScreen(e, kGreen); });
        scenes.Add("Credits", [](eng::Engine& e) { eng::CreateScreen(e, kBlue); });
        world->LoadScene("Wipe Green");
        world->Step();
    }
    void TearDown() override {
        // The world goes first, while the window its renderer was given still exists.
        world.reset();
        eng::StateResets::ResetAll();
    }
    // Draws the current frame and reads it back; points are given in screen fractions from the top left.
    void Shoot(const char* name) {
        // The process id keeps test runs at the same time from overwriting each other's pictures.
        std::string path = (std::filesystem::temp_directory_path() /
                            ("wipe-" + std::string(name) + "-" + std::to_string(getpid()) + ".png"))
                               .string();
        ASSERT_TRUE(renderer->SaveScreenshot(path));
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr);
        if (png) SDL_FreeSurface(png);
        // RGBA32 fixes the byte order in memory as red, green, blue, alpha whatever format the
        // file loads as; At reads the bytes in that order.
        png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!std::getenv("DUCK_KEEP_SCREENSHOTS")) std::filesystem::remove(path);
    }
    // Needs a picture from Shoot first. The centre, 0.5 by 0.5, is pixel 480, 270, and a fraction
    // of 1 is clamped to the last column or row. Rows are stepped by pitch because they may be
    // padded.
    Color32 At(float fx, float fy) const {
        int x = std::clamp(static_cast<int>(fx * kWidth), 0, kWidth - 1);
        int y = std::clamp(static_cast<int>(fy * kHeight), 0, kHeight - 1);
        const uint8_t* p = static_cast<const uint8_t*>(png->pixels) + y * png->pitch + 4 * x;
        return {p[0], p[1], p[2], p[3]};
    }
    ~TransitionGl() override {
        if (png) SDL_FreeSurface(png);
    }

    SceneStandIns scenes;
    std::unique_ptr<eng::GlWindow> window;
    std::unique_ptr<eng::TestWorld> world;
    eng::RenderSystem* renderer = nullptr;
    SDL_Surface* png = nullptr;
};

TEST_F(TransitionGl, SliderCoversFromTheRight) {
    Transition::ToScene("Credits", Type::slider, 1);
    world->Step(2 + 36);  // a little over half-way in
    Shoot("slider");
    // The panel's edge only has to lie between the two points, so the exact easing does not
    // matter, but a panel entering from the left would swap the colours.
    EXPECT_TRUE(IsGreen(At(0.1f, 0.5f)));
    EXPECT_TRUE(IsOrange(At(0.9f, 0.5f)));
}

TEST_F(TransitionGl, SpotlightHoleIsRoundAndTheHeartIsAHeart) {
    // The picture's y runs downwards, so this point is at 0.27 of the height. The round hole, 840
    // units wide, reaches 420 / 1080 = 0.39 above the centre and includes it; the heart's dip
    // leaves it dark.
    const float notch[2] = {0.5f, 0.5f - 0.23f};  // just above the centre, where the heart dips
    for (bool heart : {false, true}) {
        Transition::ToScene(heart ? "Credits" : "", Type::spotlight, 0.5f);
        TransitionOverlay* overlay = Transition::transitionObject->Get<TransitionOverlay>();
        world->Step(2);  // the overlay opens the hole wide on its first frame
        // Step until the hole is about three times its own size: 840 of the 1080 canvas units.
        ASSERT_TRUE(world->StepUntil([&] { return overlay->spotlight->LocalScale().x <= 3; }, 300));
        Shoot(heart ? "heart" : "spotlight");
        EXPECT_TRUE(IsGreen(At(0.5f, 0.5f))) << "the scene shows through the middle";
        EXPECT_TRUE(IsNight(At(0.02f, 0.5f))) << "dark round the hole";
        EXPECT_TRUE(IsNight(At(0.5f, 0.02f)));
        if (heart) {
            EXPECT_TRUE(IsNight(At(notch[0], notch[1]))) << "the dip between the heart's lobes";
            EXPECT_TRUE(IsGreen(At(0.5f - 0.07f, notch[1]))) << "a lobe";
        } else {
            EXPECT_TRUE(IsGreen(At(notch[0], notch[1])));
        }
        // The wipe is run to its end and the green scene loaded again, so the second shape starts
        // from the same state as the first.
        ASSERT_TRUE(world->StepUntil([] { return !Transition::isTransitioning; }, 600));
        world->LoadScene("Wipe Green");
        world->Step();
    }
}

TEST_F(TransitionGl, ShiftSlidesTheOldPictureOutAndTheNewOneIn) {
    Transition::ToScene("Credits", Type::shiftRight, 1);
    // The overlay survives the scene change, so this pointer is still used after "Credits" has
    // loaded.
    TransitionOverlay* overlay = Transition::transitionObject->Get<TransitionOverlay>();
    world->Step(2 + 30);
    Shoot("shift-out");
    EXPECT_TRUE(IsGreen(At(0.05f, 0.5f))) << "the old picture, sliding left";
    EXPECT_TRUE(IsOrange(At(0.95f, 0.5f))) << "the cover following it";
    // The new picture can only come in once its scene is active, so the load is awaited before the
    // position.
    ASSERT_TRUE(world->StepUntil([&] { return world->GetEngine().ActiveSceneName() == "Credits"; }, 300));
    ASSERT_TRUE(world->StepUntil(
        [&] {
            // The strip moves left, so its x falls: with a width of 1920 the wait ends below
            // -2880. The seam between the cover and the new picture then lies between the two
            // points probed next.
            return overlay->shift->Get<eng::RectTransform>()->anchoredPosition.x < -1.5f * overlay->Width();
        },
        300));
    Shoot("shift-in");
    EXPECT_TRUE(IsOrange(At(0.05f, 0.5f))) << "the cover, leaving";
    EXPECT_TRUE(IsBlue(At(0.95f, 0.5f))) << "the new picture, coming in";
}

}  // namespace
