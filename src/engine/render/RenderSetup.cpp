// Gives the game binary its renderer: OpenGL in a window or off-screen, the null renderer headless.
#include <SDL.h>
#include "engine/data/AssetStore.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/app/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {
[[maybe_unused]] const bool g_renderSetup = [] {
    RegisterOwnFormat("Sprites/");  // sprite sidecars (pivot, pixels per unit, sheets)
    AddEngineSetup([](Engine& engine, const AppOptions& options) {
        if (options.headless || !Platform::Get().Window()) {
            AddRenderSystem(engine, RenderBackendKind::Null)->SetScreenSize(options.width, options.height);
            return;
        }
        // The art is drawn for a 1080-line screen; rasterise it for the window's own height.
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(Platform::Get().Window(), &w, &h);
        Sprites::SetRasterScale(std::clamp(static_cast<float>(h) / 1080.0f, 0.5f, 2.0f));
        Sprites::SetRasteriseAhead(true);
        AddRenderSystem(engine, RenderBackendKind::OpenGL);
    });
    return true;
}();
}  // namespace
}  // namespace eng
