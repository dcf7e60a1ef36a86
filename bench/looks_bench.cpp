// The duck redraw: a rig with autoUpdate redraws every frame, so a full redraw must stay a matter of
// sprite and colour swaps. The target: 100 dressed rigs redrawn in well under 1 ms.
#include <benchmark/benchmark.h>

#include "engine/testing/TestWorld.h"
#include "looks/VavoRig.h"

namespace {
void BM_FullRedrawOfADressedDuck(benchmark::State& state) {
    eng::TestWorld world;
    vavo::RigOptions options;
    options.isPlayer = false;
    options.withController = false;
    VavoGraphics* rig = vavo::CreateRig(world.GetEngine(), nullptr, options);
    VavoAppearance look;
    look.hatID = 3;
    look.costumeID = 4;
    look.hairID = 5;
    rig->SetAppearance(look);
    int turn = 0;
    for (auto _ : state) {
        rig->direction = (++turn & 1) ? VavoGraphics::Direction::east : VavoGraphics::Direction::west;
        rig->UpdateGraphics(false);
    }
}
BENCHMARK(BM_FullRedrawOfADressedDuck);

void BM_FrameOfHundredAutoUpdatingDucks(benchmark::State& state) {
    eng::TestWorld world;
    vavo::RigOptions options;
    options.isPlayer = false;
    options.withController = false;
    for (int i = 0; i < 100; ++i) {
        VavoGraphics* rig = vavo::CreateRig(world.GetEngine(), nullptr, options);
        VavoAppearance look;
        look.hatID = 1 + i % 30;
        look.costumeID = 1 + (i * 7) % 30;
        rig->SetAppearance(look);
        rig->autoUpdate = true;
        rig->blink = false;
    }
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameOfHundredAutoUpdatingDucks);
}  // namespace

BENCHMARK_MAIN();
