// The developer page and the diagnostics drawn by OpenGL off-screen at 16:9 and 4:3; with
// DUCK_KEEP_SCREENSHOTS set the pictures stay in the temp folder to be looked at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "devtools/menu/DebugMenu.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/GlWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"

namespace {

// One picture to take. The page stays empty for scenes that are drawn as they load.
struct Shot {
    const char* scene;
    int width, height;
    const char* page = "";  // "stats" or "clear" opens that page of the developer menu
};

class DebugMenuGl : public ::testing::TestWithParam<Shot> {};

TEST_P(DebugMenuGl, DrawsThePage) {
    const Shot shot = GetParam();
    // The last argument of 0 keeps a driver already chosen in the environment. This has to come
    // before the window is opened, since SDL picks its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto window = eng::GlWindow::Open("test", shot.width, shot.height, false, false);
    ASSERT_NE(window, nullptr) << "no off-screen OpenGL context";
    // Clears static state left by earlier tests before the world is built; the same call at the
    // end does so for the tests that follow.
    eng::StateResets::ResetAll();
    {
        // The inner block destroys the world and its renderer while the window, declared outside,
        // still exists, and before the second reset.
        eng::TestWorld world;
        auto* renderer =
            eng::AddRenderSystem(world.GetEngine(), eng::RenderBackendKind::OpenGL, window->Window());
        eng::Input::AddTo(world.GetEngine())->SetScreenSize(shot.width, shot.height);
        eng::InstallPlatformFakes(world.GetEngine());
        eng::AddMemoryPreferences(world.GetEngine());
        world.LoadScene(shot.scene);
        world.Step(2);
        // The diagnostics scene need not contain a DebugMenu, so a missing one is skipped. Opening
        // "clear" shows the question without confirming it.
        if (DebugMenu* menu = world->FindFirst<DebugMenu>()) {
            if (std::string(shot.page) == "stats") menu->ShowStats();
            if (std::string(shot.page) == "clear") menu->ClearSave();
        }
        world.Step(20);
        // Scene, page and size make the name unique, for example DebugMenustats-1920x1080.png, so
        // kept pictures do not overwrite each other.
        const std::string path = (std::filesystem::temp_directory_path() /
                                  (std::string(shot.scene) + shot.page + "-" + std::to_string(shot.width) +
                                   "x" + std::to_string(shot.height) + ".png"))
                                     .string();
        // Must stop the test on failure, because file_size throws if no file was written.
        ASSERT_TRUE(renderer->SaveScreenshot(path));
        EXPECT_GT(std::filesystem::file_size(path), 10'000u);  // a drawn page, not a flat colour
        if (!std::getenv("DUCK_KEEP_SCREENSHOTS")) std::filesystem::remove(path);
    }
    eng::StateResets::ResetAll();
}

INSTANTIATE_TEST_SUITE_P(Sizes, DebugMenuGl,
                         ::testing::Values(Shot{"DebugMenu", 1920, 1080}, Shot{"DebugMenu", 1024, 768},
                                           Shot{"DebugDiagnostics", 1920, 1080},
                                           Shot{"DebugDiagnostics", 1024, 768},
                                           Shot{"DebugMenu", 1920, 1080, "stats"},
                                           Shot{"DebugMenu", 1024, 768, "clear"}),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                             // GoogleTest requires unique names made of letters, digits and
                             // underscores, so the hyphen of the file name becomes an underscore.
                             // The page is part of it because DebugMenu appears twice at each
                             // size.
                             return std::string(info.param.scene) + info.param.page + "_" +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
