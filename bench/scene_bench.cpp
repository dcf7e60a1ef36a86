// Each scene as the game opens it: the time to build it, its first frame, the worst and p99 of the
// next three seconds of frames, and the process's peak memory, headless and with the off-screen
// OpenGL renderer at the game's window size (each frame waits for the GPU). Every run is a child process of
// its own, so its peak is the scene's own. Targets: no frame over 16 ms once the scene shows; under 200 MB
// with GL.
//   SDL_VIDEODRIVER=offscreen ./build/default/scene_bench
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/GlWindow.h"

namespace {
constexpr int kLaterFrames = 180;

struct Figures {
    double loadMs = 0, firstFrameMs = 0, worstLaterMs = 0, p99LaterMs = 0;
    bool ok = false;
};

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// In the child: opens the scene as the game does and times it.
Figures RunScene(const char* scene, bool gl) {
    Figures f;
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    std::string data =
        (std::filesystem::temp_directory_path() / ("scene-bench-" + std::to_string(::getpid()))).string();
    eng::SetDataDir(data + "/");
    eng::AppOptions options;
    options.headless = !gl;
    options.scene = scene;
    std::unique_ptr<eng::GlWindow> window;
    if (gl) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return f;
        window = eng::GlWindow::Open("bench", options.width, options.height, false, false);
        if (!window) return f;
        eng::Platform::Get().SetWindow(window->Window());
    }
    eng::Platform::Get().SetHeadless(!gl);
    {
        eng::Engine engine;
        eng::RunEngineSetups(engine, options);
        auto start = std::chrono::steady_clock::now();
        engine.LoadSceneNow(scene);
        f.loadMs = Since(start);
        std::vector<double> later;
        for (int frame = 0; frame <= kLaterFrames; ++frame) {
            start = std::chrono::steady_clock::now();
            engine.Frame(1.0f / 60.0f);
            if (gl) glFinish();
            double ms = Since(start);
            if (frame == 0)
                f.firstFrameMs = ms;
            else
                later.push_back(ms);
        }
        std::sort(later.begin(), later.end());
        f.worstLaterMs = later.back();
        f.p99LaterMs = later[later.size() * 99 / 100];
        f.ok = true;
    }
    std::filesystem::remove_all(data);
    return f;
}

void BM_Scene(benchmark::State& state, const char* scene, bool gl) {
    for (auto _ : state) {
        int fds[2];
        if (::pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            if (gl) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
            SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
            Figures f = RunScene(scene, gl);
            ssize_t n = ::write(fds[1], &f, sizeof f);
            ::_exit(n == sizeof f ? 0 : 1);
        }
        ::close(fds[1]);
        Figures f;
        bool got = ::read(fds[0], &f, sizeof f) == sizeof f;
        ::close(fds[0]);
        int status = 0;
        rusage usage{};
        ::wait4(pid, &status, 0, &usage);
        if (!got || !f.ok) {
            state.SkipWithError(gl ? "the scene did not run (no OpenGL context?)" : "the scene did not run");
            return;
        }
        state.SetIterationTime(f.loadMs / 1000.0);
        state.counters["load_ms"] = f.loadMs;
        state.counters["first_frame_ms"] = f.firstFrameMs;
        state.counters["worst_later_ms"] = f.worstLaterMs;
        state.counters["p99_later_ms"] = f.p99LaterMs;
        state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
}

#define SCENE(id, name)                                     \
    BENCHMARK_CAPTURE(BM_Scene, id##_headless, name, false) \
        ->Iterations(1)                                     \
        ->UseManualTime()                                   \
        ->Unit(benchmark::kMillisecond);                    \
    BENCHMARK_CAPTURE(BM_Scene, id##_gl, name, true)        \
        ->Iterations(1)                                     \
        ->UseManualTime()                                   \
        ->Unit(benchmark::kMillisecond)

SCENE(title, "Title Screen");
SCENE(overworld, "Overworld");
SCENE(battle, "Battle");
SCENE(arcade, "Arcade");
SCENE(race, "Race");
}  // namespace

BENCHMARK_MAIN();
