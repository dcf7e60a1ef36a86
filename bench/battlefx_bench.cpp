// The battle's per-hit work: resolving a hit is plain sums and must stay far below a microsecond;
// ten floating numbers on screen (a three-hit special, both ducks, a heal) may add at most 0.1 ms to
// a frame over the same screen without them.
#include <benchmark/benchmark.h>

#include "competitions/BattleAnimation.h"
#include "competitions/BattleDamage.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"

namespace {
void BM_ResolveHit(benchmark::State& state) {
    VavoStats stats;
    stats.SetLevels(40);
    VavoAppearance look;
    look.weaponID = 13, look.hatID = 4, look.costumeID = 6;
    BattleDamage::Fighter player = BattleDamage::Fighter::Opponent(stats, look, 200, 200);
    BattleDamage::Fighter enemy = BattleDamage::Fighter::Opponent(stats, look, 200, 200);
    BattleDamage::Attack attack;
    attack.element = Items::Element::ice;
    eng::Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(BattleDamage::ResolveHit(enemy, player, attack, random));
}
BENCHMARK(BM_ResolveHit);

void FrameWithNumbers(benchmark::State& state, size_t numbers) {
    eng::TestWorld world;
    eng::AddRenderSystem(world.GetEngine());
    eng::CreateScreen(world.GetEngine(), eng::Color::Black());
    for (auto _ : state) {
        state.PauseTiming();
        if (world->FindAll<Damage>().size() < numbers)
            for (int i = 0; i < 10; ++i)
                Damage::Spawn(world.GetEngine())
                    ->Init(i, {i % 2 ? 3.0f : -3.0f, 1, 0}, Items::Element::fire, i == 0);
        state.ResumeTiming();
        world.Step(1);
    }
}
void BM_FrameOfTenFloatingNumbers(benchmark::State& state) {
    FrameWithNumbers(state, 10);
}
BENCHMARK(BM_FrameOfTenFloatingNumbers);

void BM_FrameOfTheSameScreenWithoutNumbers(benchmark::State& state) {
    FrameWithNumbers(state, 0);
}
BENCHMARK(BM_FrameOfTheSameScreenWithoutNumbers);
}  // namespace

BENCHMARK_MAIN();
