// The frame loop's own cost: objects with one trivial behaviour each, and running routines.
#include <benchmark/benchmark.h>

#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {
class Spin : public Behaviour {
  public:
    // One float update per frame keeps the behaviour's own work tiny, so the measured time is
    // mostly the engine's per-object cost.
    void Update() override { angle += 1.5f * Time::deltaTime(); }
    float angle = 0;
};

class Idle : public Behaviour {};

// Never finishes, so the number of live routines stays constant while frames are timed. The
// coroutine keeps the raw pointer across every suspension, so the int must outlive the last
// resume.
Routine Ticker(int* counter) {
    for (;;) {
        co_await NextFrame();
        ++*counter;
    }
}

void BM_FrameWithUpdates(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    TestWorld world;
    for (int i = 0; i < objects; ++i) world.Create("Spinner")->AddBehaviour<Spin>();
    // An untimed frame first, so one-off first-frame work stays out of the measurement.
    world.Step();
    for (auto _ : state) world.Step();
    // Rate plus invert yields seconds per object per frame: 10000 objects over 100 iterations in
    // 0.1 s gives 1e-7, which is 100 ns.
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(objects) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithRoutines(benchmark::State& state) {
    const int routines = static_cast<int>(state.range(0));
    TestWorld world;
    int counter = 0;
    auto* host = world.Create("Host")->AddBehaviour<Idle>();
    for (int i = 0; i < routines; ++i) host->StartRoutine(Ticker(&counter));
    world.Step();
    for (auto _ : state) world.Step();
    state.counters["ns_per_routine"] =
        benchmark::Counter(static_cast<double>(routines) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameMixed(benchmark::State& state) {
    // Uses the same loads as the two benchmarks above, so its frame time can be set against their
    // sum.
    TestWorld world;
    int counter = 0;
    for (int i = 0; i < 10000; ++i) world.Create("Spinner")->AddBehaviour<Spin>();
    auto* host = world.Create("Host")->AddBehaviour<Idle>();
    for (int i = 0; i < 1000; ++i) host->StartRoutine(Ticker(&counter));
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameMixed)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
