// N sprites a frame drawn off-screen two ways in the same run: through the engine (objects with sprite
// renderers, sorted and batched by our OpenGL back end) and through SDL2's own SDL_Renderer, with the
// same 32-pixel star sprite at the same places on a 1280x720 target. Each frame waits for the GPU to
// finish, so both figures include the drawing itself.
//   SDL_VIDEODRIVER=offscreen ./build/default/render_bench
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Render.h"

namespace {
// Placements and StarSprite give both sides the same input; Ours and SdlRenderer each draw it once
// per iteration and then wait for the GPU. Each side opens its window on first use and keeps it in
// a static for later runs, so that setup stays outside the timed loop. main starts SDL before any
// benchmark runs, since the windows are opened inside them.
constexpr int kWidth = 1280, kHeight = 720, kSpritePixels = 32;

struct Placement {
    float x, y, angle;  // pixels from the lower left, degrees
    eng::Color tint;
};

std::vector<Placement> Placements(int n) {
    // The fixed seed makes every call return the same list for the same n, which is what lets the
    // two sides be compared.
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), a(0, 360), c(0.5f, 1);
    std::vector<Placement> out(n);
    // Values in braces are evaluated left to right, so the random draws always go x, y, angle,
    // then the three tint channels.
    for (auto& p : out) p = {x(rng), y(rng), a(rng), {c(rng), c(rng), c(rng), 1}};
    return out;
}

std::shared_ptr<eng::Sprite> StarSprite() {
    static std::shared_ptr<eng::Sprite> star = [] {
        eng::Sprites::SetRasterScale(kSpritePixels / 100.0f);
        auto s = eng::Sprites::Load("Samples/Star");
        // With 32 pixels to the unit, a 32-pixel star is one world unit wide, the same scale Ours
        // uses for positions.
        s->pixelsPerUnit = kSpritePixels;
        return s;
    }();
    return star;
}

void Ours(benchmark::State& state, bool tintedAndTurned) {
    // A failed open is kept as well: the static stays null and every later run is skipped.
    static std::unique_ptr<eng::GlWindow> window = eng::GlWindow::Open("ours", kWidth, kHeight, false, false);
    if (!window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    // The SDL side has a context of its own and may have run in between, so ours is made current
    // again before any GL call.
    window->MakeCurrent();
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    {
        eng::Engine engine;
        eng::AddRenderSystem(engine, eng::RenderBackendKind::OpenGL, window->Window());
        eng::Object* camObject = engine.CreateObject("Camera");
        // The camera sits at (20, 11.25), half of 1280x720 divided by 32, and its half height is
        // 11.25 units. World (0, 0) therefore falls on the lower left corner, and a placement at x
        // = 640 lands at 20 units, mid-screen.
        camObject->SetPosition({kWidth / 2.0f / kSpritePixels, kHeight / 2.0f / kSpritePixels, -10});
        camObject->AddBehaviour<eng::Camera>()->orthographicSize = kHeight / 2.0f / kSpritePixels;
        auto star = StarSprite();
        for (const Placement& p : Placements(static_cast<int>(state.range(0)))) {
            eng::Object* o = engine.CreateObject("Star");
            o->SetPosition({p.x / kSpritePixels, p.y / kSpritePixels, 0});
            auto* r = o->AddBehaviour<eng::SpriteRenderer>();
            r->sprite = star;
            if (tintedAndTurned) {
                o->SetLocalRotation(p.angle);
                r->color = p.tint;
            }
        }
        for (auto _ : state) {
            engine.Frame(1.0f / 60.0f);
            glFinish();
        }
        auto* rs = engine.GetSystem<eng::RenderSystem>();
        state.counters["draw_calls"] = rs->Stats().batches;
    }
    // One item is one sprite, so the reported rate is sprites per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A null renderer marks a failed setup, and star is then null too, so test renderer before using
// either.
struct SdlSide {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* star = nullptr;
};

SdlSide& Sdl() {
    static SdlSide side = [] {
        SdlSide s;
        s.window = SDL_CreateWindow("sdl", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        for (const char* driver : {"opengl", "opengles2"}) {
            // SDL reads the hint when it creates a renderer, so it must be set before each try.
            // Both choices draw through OpenGL, which the glFinish in SdlRenderer relies on.
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
            s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
            if (s.renderer) break;
        }
        if (!s.renderer) return s;
        // The same pixels as our sprite, top row first as SDL wants them.
        auto sprite = StarSprite();
        const auto& px = sprite->texture->Pixels32();
        int w = sprite->texture->Width(), h = sprite->texture->Height();
        s.star = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        std::vector<eng::Color32> flipped(px.size());
        // Turns the rows upside down: with h = 32, row 0 of the copy comes from row 31 of the
        // sprite.
        for (int y = 0; y < h; ++y)
            std::copy_n(&px[static_cast<size_t>(h - 1 - y) * w], w, &flipped[static_cast<size_t>(y) * w]);
        SDL_UpdateTexture(s.star, nullptr, flipped.data(), w * 4);
        SDL_SetTextureBlendMode(s.star, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(s.star, SDL_ScaleModeLinear);  // filtered like ours
        return s;
    }();
    return side;
}

void SdlRenderer(benchmark::State& state, bool tintedAndTurned) {
    SdlSide& s = Sdl();
    if (!s.renderer) {
        state.SkipWithError("no SDL_Renderer");
        return;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(s.renderer, &info);
    state.SetLabel(info.name);
    std::vector<Placement> placements = Placements(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        SDL_SetRenderDrawColor(s.renderer, 48, 76, 120, 255);
        SDL_RenderClear(s.renderer);
        for (const Placement& p : placements) {
            // A placement is the sprite's centre with y up, while SDL wants the top left corner
            // with y down: (100, 50) becomes (84, 654).
            SDL_FRect dst{p.x - kSpritePixels / 2.0f, kHeight - p.y - kSpritePixels / 2.0f, kSpritePixels,
                          kSpritePixels};
            if (tintedAndTurned) {
                // The tint is state of the texture, not of one draw, so it is set before each
                // copy; 0.5 becomes 127. It also stays on the shared star afterwards, so the plain
                // runs are registered ahead of the tinted one.
                SDL_SetTextureColorMod(s.star, Uint8(p.tint.r * 255), Uint8(p.tint.g * 255),
                                       Uint8(p.tint.b * 255));
                // SDL turns clockwise for positive angles, hence the minus sign; the null centre
                // means turning about the middle of dst.
                SDL_RenderCopyExF(s.renderer, s.star, nullptr, &dst, -p.angle, nullptr, SDL_FLIP_NONE);
            } else {
                SDL_RenderCopyF(s.renderer, s.star, nullptr, &dst);
            }
        }
        // SDL may still hold queued draws; without the flush glFinish could return before they
        // were even sent.
        SDL_RenderFlush(s.renderer);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Ours(benchmark::State& state) {
    Ours(state, false);
}
void BM_SdlRenderer(benchmark::State& state) {
    SdlRenderer(state, false);
}
void BM_Ours_TintedTurned(benchmark::State& state) {
    Ours(state, true);
}
void BM_SdlRenderer_TintedTurned(benchmark::State& state) {
    SdlRenderer(state, true);
}

BENCHMARK(BM_Ours)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlRenderer)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ours_TintedTurned)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlRenderer_TintedTurned)->Arg(5000)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    // The 0 keeps a driver already set in the environment. SDL_Init picks the video driver, so
    // this has to come first.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
