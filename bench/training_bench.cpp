// The training frame's costs: building its canvas (instructions, results, upgrade screen) when a
// training scene loads, and one running frame with XP reported every physics step.
#include <benchmark/benchmark.h>

#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"

namespace {

void BM_BuildTrainingFrame(benchmark::State& state) {
    eng::TestWorld world;
    eng::AddRenderSystem(world.GetEngine())->SetScreenSize(1920, 1080);
    eng::CreateScreen(world.GetEngine(), eng::Color::White());
    for (auto _ : state) {
        TrainingGame* game = CreateTrainingFrame(world.GetEngine(), "Speed Beginner");
        benchmark::DoNotOptimize(game);
        // The frame is torn down with the clock stopped, so only the building is timed and each
        // iteration starts without the frame of the one before.
        state.PauseTiming();
        world->DestroyImmediate(&game->GetObject());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildTrainingFrame)->Unit(benchmark::kMicrosecond);

void BM_RunningFrameWithXP(benchmark::State& state) {
    // The current profile is static and outlives the world, so it is set to a fresh one here and
    // again at the end. Otherwise one benchmark's state could carry over into the next.
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    eng::TestWorld world;
    eng::AddRenderSystem(world.GetEngine())->SetScreenSize(1920, 1080);
    eng::CreateScreen(world.GetEngine(), eng::Color::White());
    TrainingGame* game = CreateTrainingFrame(world.GetEngine(), "Speed Beginner");
    // The game is marked as started by hand and the time scale set to 1 after the frame is built.
    // One untimed step then follows before the measured ones.
    game->started = true;
    world.SetTimeScale(1);
    world.Step();
    for (auto _ : state) {
        TrainingGame::AddXP(0.05f);
        world.Step();
    }
    SaveData::currentSaveProfile = SaveData::SaveProfile();
}
BENCHMARK(BM_RunningFrameWithXP)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
