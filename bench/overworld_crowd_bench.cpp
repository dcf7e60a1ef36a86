// The overworld's frame with a crowd: 200 and 800 extra characters standing round the duck on top of
// the region's own, headless. Every frame each one's rig is placed and drawn, so this is where world
// placements and draw lists show. Target: 800 extra under 2 ms at p99.
#include <benchmark/benchmark.h>

#include "OverworldBenchWorld.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "story/OverworldNPCs.h"

namespace {
void BM_OverworldWithACrowd(benchmark::State& state) {
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    eng::TestWorld world;
    bench_world::OpenOverworld(world);
    eng::Vec3 at =
        OverworldVavo::instance.Get() ? OverworldVavo::instance.Get()->GetObject().Position() : eng::Vec3{};
    eng::Object* crowd = world.Create("Crowd");
    const int extra = static_cast<int>(state.range(0));
    for (int i = 0; i < extra; ++i) {
        OverworldNPCs::Placement p;
        p.id = 100000 + i;
        p.name = "Walker " + std::to_string(i);
        p.position =
            at + eng::Vec3{static_cast<float>(i % 40) * 0.8f - 16, static_cast<float>(i / 40) * 0.8f - 8, 0};
        OverworldNPCs::Create(world.GetEngine(), p, crowd);
    }
    world.Step(30);
    std::vector<double> ms;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.Step();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}
BENCHMARK(BM_OverworldWithACrowd)->Arg(0)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->Iterations(300);
}  // namespace

BENCHMARK_MAIN();
