// The overworld duck's path search on the first region's map: a long clear walk, a direction
// pressed into a wall (the search runs its full 200 expansions every frame the key is held) and a
// click on open water it cannot reach. The target: each search well under 1 ms, so a held key
// against a wall never costs a frame.
#include <benchmark/benchmark.h>

#include "OverworldBenchWorld.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"

namespace {
struct Region {
    eng::TestWorld world;
    OverworldVavo* duck = nullptr;
    Region() {
        SaveData::currentSaveProfile = SaveData::SaveProfile();
        bench_world::OpenOverworld(world, eng::LogLevel::Warning);
        duck = OverworldVavo::instance.Get();
    }
};

void Search(benchmark::State& state, eng::Vec2 from, eng::Vec2 to) {
    Region region;
    region.duck->TeleportToPosition(from, false);
    region.world.Step(1);
    for (auto _ : state) {
        region.duck->mouseClickPosition = to;
        benchmark::DoNotOptimize(region.duck->GetInstructionsToPoint(eng::Vec3(to, 0)));
        region.duck->animationInstructions.clear();
        region.duck->alreadyHit = true;
    }
}

void BM_PathAcrossTheNest(benchmark::State& state) {
    Search(state, {-18, -17}, {18, -17});
}
void BM_PathRoundTheFountain(benchmark::State& state) {
    Search(state, {0, -3}, {-3, 15});
}
void BM_DirectionIntoAHedge(benchmark::State& state) {
    Search(state, {-19, -17}, {-20, -17});
}
void BM_ClickOnOpenWater(benchmark::State& state) {
    Search(state, {-3, 16.5f}, {-3, 18});
}
}  // namespace

BENCHMARK(BM_PathAcrossTheNest);
BENCHMARK(BM_PathRoundTheFountain);
BENCHMARK(BM_DirectionIntoAHedge);
BENCHMARK(BM_ClickOnOpenWater);
BENCHMARK_MAIN();
