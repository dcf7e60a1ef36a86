// The per-frame cost of input: a frame's refresh with two pads, and a frame's worth of the named
// lookups the game's input layer makes (it reads buttons and axes by name many times a frame).
#include <benchmark/benchmark.h>

#include "engine/input/Input.h"
#include "engine/testing/TestWorld.h"

namespace {

eng::Input* Setup(eng::TestWorld& world) {
    eng::Input* input = eng::Input::AddTo(world.GetEngine());
    input->PlayScriptText(
        "0 pad connect 0 PS \"Pad One\"\n0 pad connect 1 XBOX \"Pad Two\"\n0 pad axis 0 leftx 0.7\n");
    world.Step();
    return input;
}

void BM_InputFrameRefresh(benchmark::State& state) {
    eng::TestWorld world;
    eng::Input* input = Setup(world);
    for (auto _ : state) {
        input->Push(eng::InputEvent::PadButtonChange(0, eng::PadButton::A, true));
        input->BeginFrame();
    }
}
BENCHMARK(BM_InputFrameRefresh);

void BM_NamedLookupsPerFrame(benchmark::State& state) {
    eng::TestWorld world;
    eng::Input* input = Setup(world);
    for (auto _ : state) {
        int hits = 0;
        for (int i = 0; i < 10; ++i) {
            hits += input->GetButtonDown("Fire1") + input->GetButton("Fire3") +
                    input->GetKeyDown("joystick button 9");
            hits += input->GetAxis("Horizontal") > 0.5f;
            hits += input->GetAxis("Axis 7") > 0.5f;
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_NamedLookupsPerFrame);

}  // namespace

BENCHMARK_MAIN();
