// "Special Pro", find the duck: the most crowded search (the four-row stand of 37 drawn ducks, the
// glass sweeping over them with its close-up camera) a frame at a time, headless and through the
// OpenGL renderer off-screen; and ten headless minutes at the last stage with a player who finds the
// wanted duck three seconds into every search. Reports mean and worst frame (target under 2 ms a
// frame headless), the draw calls of the crowd frame (duck parts share atlas pages, so a whole stand is a
// handful of calls) and the object count at the start and the end of the long run.
//   SDL_VIDEODRIVER=offscreen ./build/default/special_bench
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "TrainingBenchWorld.h"
#include "core/input/Input2.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/GlWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "trainings/special/SpecialPro.h"

namespace {
double Ms(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

struct Run {
    eng::TestWorld world;
    eng::Input* input = nullptr;
    SpecialVavoSpawn* spawn = nullptr;

    Run(int stage, bool gl, SDL_Window* window) {
        auto& engine = world.GetEngine();
        if (gl)
            eng::AddRenderSystem(engine, eng::RenderBackendKind::OpenGL, window)->SetScreenSize(1280, 720);
        else
            input = bench_world::InstallTraining(world,
                                                 {.seed = 11, .width = 1280, .height = 720, .sound = true});
        Input2::Reset();
        TrainingDouble::Create(Skills::Skill::special, TrainingInfo::Type::pro, stage);
        eng::ScreenSetup screen = eng::CreateScreen(engine, {0, 0, 0, 1});
        spawn = BuildSpecialProWorld(engine, screen, screen.canvas).spawn;
        world.Step(2);
    }
    size_t Ducks() const {
        size_t n = 0;
        for (const eng::ObjectRef& r : spawn->ducks) n += r.Get() ? 1 : 0;
        return n;
    }
    void Rebuild() {
        spawn->wait = true;
        spawn->waitTimer = 2.01f;
        spawn->loadUI = true;
        world.Step(1);
    }
};

void Crowd(benchmark::State& state, bool gl) {
    static std::unique_ptr<eng::GlWindow> window;
    if (gl && !window) window = eng::GlWindow::Open("special", 1280, 720, false, false);
    if (gl && !window) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    if (gl) window->MakeCurrent();
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    Run run(0, gl, gl ? window->Window() : nullptr);
    // The four-row stand: the most ducks any search draws.
    size_t most = 0;
    for (int tries = 0; tries < 200; ++tries) {
        run.Rebuild();
        most = std::max(most, run.Ducks());
        if (run.Ducks() >= run.spawn->positions[2].vavoPos.size()) break;
    }
    run.world.Step(150);  // the countdown is running
    eng::Object* glass = run.spawn->cursor.Get();
    double worst = 0, total = 0;
    long frames = 0;
    for (auto _ : state) {
        for (int f = 0; f < 300; ++f) {
            glass->SetPosition(
                {-8 + 16 * static_cast<float>(f % 150) / 150.0f, -3 + static_cast<float>(f % 4) * 2, -3});
            run.spawn->timer = 30;  // the search stays open
            auto t0 = std::chrono::steady_clock::now();
            run.world.Step(1);
            if (gl) glFinish();
            double ms = Ms(t0);
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        }
    }
    state.counters["ducks"] = static_cast<double>(run.Ducks());
    state.counters["mean_ms"] = total / static_cast<double>(frames);
    state.counters["worst_ms"] = worst;
    if (auto* rs = run.world.GetEngine().GetSystem<eng::RenderSystem>())
        state.counters["draw_calls"] = rs->Stats().batches;
}
void BM_FindTheDuckCrowdHeadless(benchmark::State& state) {
    Crowd(state, false);
}
void BM_FindTheDuckCrowdOpenGL(benchmark::State& state) {
    Crowd(state, true);
}
BENCHMARK(BM_FindTheDuckCrowdHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FindTheDuckCrowdOpenGL)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FindTheDuckTenMinutes(benchmark::State& state) {
    double worst = 0, worstAfterLoad = 0, total = 0;
    long frames = 0, over2ms = 0;
    size_t objectsAtStart = 0, objectsAtEnd = 0, most = 0;
    int finds = 0;
    for (auto _ : state) {
        eng::Log::SetConsoleLevel(eng::LogLevel::Error);
        Run run(4, false, nullptr);
        float searching = 0;
        for (int f = 0; f < 60 * 600; ++f) {
            SpecialVavoSpawn* s = run.spawn;
            searching = s->wait ? 0 : searching + 1.0f / 60;
            if (searching > 3 && !s->gameOver) {
                for (const eng::ObjectRef& r : s->ducks)
                    if (r.Get() && SpecialVavoSpawn::IsWantedName(r.Get()->name, s->whichVavo)) {
                        eng::Vec3 p = r.Get()->Position();
                        s->cursor.Get()->SetPosition({p.x, p.y, -3});
                    }
                run.input->Push(f % 2 == 0 ? eng::InputEvent::KeyDown(eng::Key::Space)
                                           : eng::InputEvent::KeyUp(eng::Key::Space));
            } else if (f % 2 == 0) {
                run.input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
            }
            auto t0 = std::chrono::steady_clock::now();
            run.world.Step(1);
            double ms = Ms(t0);
            worst = std::max(worst, ms);
            if (f > 0) worstAfterLoad = std::max(worstAfterLoad, ms);
            if (f > 0 && ms > 2) ++over2ms;
            total += ms;
            ++frames;
            if (f == 60 * 10) objectsAtStart = run.world.GetEngine().ObjectCount();
            most = std::max(most, run.world.GetEngine().ObjectCount());
        }
        objectsAtEnd = run.world.GetEngine().ObjectCount();
        finds = run.spawn->finds;
    }
    state.counters["finds"] = finds;
    state.counters["mean_ms"] = total / static_cast<double>(frames);
    state.counters["worst_ms"] = worst;
    state.counters["worst_after_load_ms"] = worstAfterLoad;
    state.counters["frames_over_2ms"] = static_cast<double>(over2ms);
    state.counters["objects_start"] = static_cast<double>(objectsAtStart);
    state.counters["objects_end"] = static_cast<double>(objectsAtEnd);
    state.counters["objects_most"] = static_cast<double>(most);
}
BENCHMARK(BM_FindTheDuckTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
