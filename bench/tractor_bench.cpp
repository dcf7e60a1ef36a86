// "Special Beginner", tractor stunts: ten headless minutes at stage 1 (crates falling onto the
// course) and at stage 4 (the fast tractor over the kickers), with a driver that keeps the tractor
// about level with the arrow keys. Reports mean and worst frame (target under 2 ms a frame
// headless), how far the tractor got, the crashes, and the object count ten seconds in, at its
// most and at the end (it must not grow without bound).
//   ./build/default/tractor_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "core/input/Input2.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "trainings/special/SpecialBeginner.h"

namespace {
double Ms(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

struct Run {
    eng::TestWorld world;
    eng::Input* input = nullptr;
    SpecialBeginnerParts parts;
    eng::Key held = eng::Key::None;

    explicit Run(int stage) {
        auto& engine = world.GetEngine();
        eng::AddRenderSystem(engine)->SetScreenSize(1280, 720);
        input = eng::Input::AddTo(engine);
        eng::AudioSystem::AddTo(engine);
        eng::InstallPhysics(engine);
        eng::AnimationSystem::Install(engine);
        eng::CameraShake::Install(engine);
        eng::StateResets::ResetAll();
        eng::GlobalRandom().Seed(17);
        Input2::Reset();
        TrainingDouble::Create(Skills::Skill::special, TrainingInfo::Type::beginner, stage);
        eng::ScreenSetup screen = eng::CreateScreen(engine, {0, 0, 0, 1});
        parts = BuildSpecialBeginnerWorld(engine, screen);
        world.Step(2);
    }
    // Leans back when the nose dips, forward when it rears up, and lets go in between.
    void Drive() {
        const float z = TractorWrapAngle(parts.tractor->GetObject().Rotation());
        eng::Key want = z > 18 ? eng::Key::RightArrow : z < -18 ? eng::Key::LeftArrow : eng::Key::None;
        if (want == held) return;
        if (held != eng::Key::None) input->Push(eng::InputEvent::KeyUp(held));
        if (want != eng::Key::None) input->Push(eng::InputEvent::KeyDown(want));
        held = want;
    }
};

void TenMinutes(benchmark::State& state, int stage) {
    double worst = 0, total = 0;
    long frames = 0, over2ms = 0;
    size_t objectsAtStart = 0, objectsAtEnd = 0, most = 0;
    int crashes = 0;
    float distance = 0;
    for (auto _ : state) {
        eng::Log::SetConsoleLevel(eng::LogLevel::Error);
        auto run = std::make_unique<Run>(stage);
        for (int f = 0; f < 60 * 600; ++f) {
            if (run->parts.tractor->ended) {
                // A crash: the next run starts where a retry would, on a fresh course.
                distance += run->parts.tractor->GetObject().Position().x;
                ++crashes;
                run = std::make_unique<Run>(stage);
            }
            run->Drive();
            auto t0 = std::chrono::steady_clock::now();
            run->world.Step(1);
            double ms = Ms(t0);
            worst = std::max(worst, ms);
            if (ms > 2) ++over2ms;
            total += ms;
            ++frames;
            if (f == 60 * 10) objectsAtStart = run->world.GetEngine().ObjectCount();
            most = std::max(most, run->world.GetEngine().ObjectCount());
        }
        distance += run->parts.tractor->GetObject().Position().x;
        objectsAtEnd = run->world.GetEngine().ObjectCount();
    }
    state.counters["mean_ms"] = total / static_cast<double>(frames);
    state.counters["worst_ms"] = worst;
    state.counters["frames_over_2ms"] = static_cast<double>(over2ms);
    state.counters["crashes"] = crashes;
    state.counters["distance"] = distance;
    state.counters["objects_start"] = static_cast<double>(objectsAtStart);
    state.counters["objects_most"] = static_cast<double>(most);
    state.counters["objects_end"] = static_cast<double>(objectsAtEnd);
}
void BM_TractorTenMinutesStage1(benchmark::State& state) {
    TenMinutes(state, 1);
}
void BM_TractorTenMinutesStage4(benchmark::State& state) {
    TenMinutes(state, 4);
}
BENCHMARK(BM_TractorTenMinutesStage1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TractorTenMinutesStage4)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
