#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/input/Input.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UI.h"

namespace eng {
namespace {

// The interface sample drawn by OpenGL off-screen, saved as a PNG and read back at telling points
// given in canvas units from the top-left corner of the 1920 x 1080 reference layout.
TEST(UiSampleScreenshot, ProbesWidgetsTextAndMask) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    constexpr int kWidth = 960, kHeight = 540;
    auto window = GlWindow::Open("test", kWidth, kHeight, false, false);
    ASSERT_NE(window, nullptr) << "no off-screen OpenGL context";
    auto world = std::make_unique<TestWorld>();
    RenderSystem* renderer = AddRenderSystem(world->GetEngine(), RenderBackendKind::OpenGL, window->Window());
    Input::AddTo(world->GetEngine());
    PointerEvents::AddTo(world->GetEngine());
    world->LoadScene("UISample");
    world->Step(30);

    std::string path =
        (std::filesystem::temp_directory_path() / ("ui-sample-" + std::to_string(getpid()) + ".png"))
            .string();
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
    ASSERT_EQ(png->w, kWidth);

    Canvas* canvas = nullptr;
    for (Canvas* c : Canvas::All())
        if (c->renderMode == CanvasRenderMode::ScreenSpaceCamera) canvas = c;
    ASSERT_NE(canvas, nullptr);
    auto probe = [&](float x, float yFromTop) {
        Vec2 s = canvas->CanvasToScreen({x, canvas->Size().y - yFromTop});
        int px = std::clamp(static_cast<int>(s.x), 0, png->w - 1);
        int py = std::clamp(png->h - 1 - static_cast<int>(s.y), 0, png->h - 1);
        const uint8_t* p = static_cast<const uint8_t*>(png->pixels) + py * png->pitch + 4 * px;
        return Color32{p[0], p[1], p[2], p[3]};
    };
    auto count = [&](Rect area, const std::function<bool(Color32)>& want) {
        int n = 0;
        for (float y = area.y; y < area.yMax(); y += 2)
            for (float x = area.x; x < area.xMax(); x += 2) n += want(probe(x, y)) ? 1 : 0;
        return n;
    };

    Color32 header = probe(1200, 80);
    EXPECT_LT(header.r, 90);
    EXPECT_LT(header.b, 120);
    Color32 play = probe(712, 288);
    EXPECT_GT(play.r, 220);
    EXPECT_GT(play.g, 120);
    EXPECT_LT(play.g, 190);
    EXPECT_LT(play.b, 110);
    // The white caption "Play" is drawn from the glyph atlas over the orange.
    EXPECT_GT(count({760, 262, 140, 50}, [](Color32 c) { return c.r > 240 && c.g > 235 && c.b > 230; }), 10);
    Color32 check = probe(722, 392);
    EXPECT_GT(check.g, check.r + 50);
    Color32 fill = probe(900, 476);
    EXPECT_GT(fill.b, fill.r + 60);
    // The prize list runs on below its view; the mask cuts it off there.
    Color32 belowView = probe(300, 793);
    EXPECT_GT(belowView.r, 245);
    EXPECT_LT(belowView.b, 249);
    // The typing line: dark letters at its start, none yet in its transparent tail.
    auto dark = [](Color32 c) { return c.r < 120 && c.g < 120; };
    EXPECT_GT(count({1344, 690, 150, 40}, dark), 10);
    EXPECT_EQ(count({1660, 690, 150, 40}, dark), 0);
    SDL_FreeSurface(png);
    world.reset();
    window.reset();
}

}  // namespace
}  // namespace eng
