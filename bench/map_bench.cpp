// A frame of the overworld with the big map open (the game paused under it, every icon of a
// cleared world placed, place names and the objective marker moved), next to a frame with only
// the mini-map; and a rebuild of the fog's 50 x 50 cover picture. The target: a big-map frame
// under 2 ms of simulated work.
#include <benchmark/benchmark.h>

#include "OverworldBenchWorld.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "overworld/OverworldVavo.h"
#include "overworld/map/MapCover.h"
#include "overworld/map/MapNew.h"
#include "profile/SaveData.h"

namespace {
struct MapScene {
    eng::TestWorld world;
    MapNew* map = nullptr;
    MapScene() {
        SaveData::currentSaveProfile = SaveData::SaveProfile();
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = p.openedMenu = true;
        p.currentObjectiveID = 1;
        p.overworldPosition = {0, -3, 0};
        p.clearedMapPixels.assign(MapNew::kCells, 1);  // every icon and name shows
        bench_world::OpenOverworld(world);
        map = MapNew::instance.Get();
    }
};

void BM_FrameWithTheBigMapOpen(benchmark::State& state) {
    MapScene scene;
    scene.map->OpenMap();
    scene.world.StepSeconds(1.2f);
    for (auto _ : state) scene.world.Step(1);
    state.counters["icons"] = static_cast<double>(scene.map->mapIcons.size());
}

void BM_FrameWithTheMiniMap(benchmark::State& state) {
    MapScene scene;
    for (auto _ : state) scene.world.Step(1);
}

void BM_FogCoverRebuild(benchmark::State& state) {
    MapScene scene;
    MapCover* cover = MapCover::instance.Get();
    for (auto _ : state) cover->UpdateMap();
}
}  // namespace

BENCHMARK(BM_FrameWithTheBigMapOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithTheMiniMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FogCoverRebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
