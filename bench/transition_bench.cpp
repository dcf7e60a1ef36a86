// What a scene change costs on the game thread, headless: making the overlay from its template
// (art cached after the first), one frame of a running wipe, and a whole slider wipe with no load.
// The target: the overlay in well under a frame (16 ms), a wipe frame in well under 1 ms.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

namespace {
struct World {
    World() {
        eng::Log::SetConsoleLevel(eng::LogLevel::Error);
        eng::AddRenderSystem(world.GetEngine());
        eng::InstallPlatformFakes(world.GetEngine());
        eng::AddMemoryPreferences(world.GetEngine());
        eng::CreateScreen(world.GetEngine(), eng::Color::Black());
        Transition::Reset();
    }
    ~World() { Transition::Reset(); }
    eng::TestWorld world;
};

void BM_MakeOverlay(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        eng::Object* overlay = eng::Templates::Instantiate("Transition");
        benchmark::DoNotOptimize(overlay);
        w.world->DestroyImmediate(overlay);
    }
}
BENCHMARK(BM_MakeOverlay)->Unit(benchmark::kMicrosecond);

void BM_WipeFrame(benchmark::State& state) {
    World w;
    Transition::ToScene("", Transition::Type::spotlight, 0.001f);
    w.world.Step(3);
    for (auto _ : state) w.world.Step();
}
BENCHMARK(BM_WipeFrame)->Unit(benchmark::kMicrosecond);

void BM_WholeSliderWipe(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        Transition::ToScene("");
        w.world.StepUntil([] { return !Transition::isTransitioning; }, 600);
    }
}
BENCHMARK(BM_WholeSliderWipe)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
