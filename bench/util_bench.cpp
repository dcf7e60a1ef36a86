// The camera look-ups that behaviours make every frame: the cached main camera, and the UI camera,
// which is searched for below the main camera on every call. The target: both far under 1 us with a
// camera rig of a few dozen objects, so a hundred callers a frame cost nothing worth counting.
#include <benchmark/benchmark.h>

#include "core/ui/AlignToSide.h"
#include "core/util/CameraFinder.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"

namespace {

struct Rig {
    Rig() {
        eng::AddRenderSystem(world.GetEngine());
        eng::Object* main = world.Create("Main Camera");
        main->tag = "MainCamera";
        main->AddBehaviour<eng::Camera>();
        for (int i = 0; i < 40; ++i) world.Create("Prop", main);  // shake rigs, effects, listeners
        world.Create("UI Camera", main)->AddBehaviour<eng::Camera>();
    }
    ~Rig() { CameraFinder::currentCamera.Reset(); }
    eng::TestWorld world;
};

void BM_MainCamera(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) benchmark::DoNotOptimize(CameraFinder::main());
}
BENCHMARK(BM_MainCamera);

void BM_UiCamera(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) benchmark::DoNotOptimize(CameraFinder::ui());
}
BENCHMARK(BM_UiCamera);

// A frame with a hundred aligners kept in place every frame.
void BM_FrameWithAligners(benchmark::State& state) {
    Rig rig;
    for (int i = 0; i < 100; ++i) {
        auto* a = rig.world.Create("Aligned")->AddBehaviour<AlignToSide>();
        a->side = static_cast<AlignToSide::Side>(i % 6);
        a->update = true;
        a->uiCamera = i % 2 == 0;
    }
    for (auto _ : state) rig.world.Step();
}
BENCHMARK(BM_FrameWithAligners);

}  // namespace

BENCHMARK_MAIN();
