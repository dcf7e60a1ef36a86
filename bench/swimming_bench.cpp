// "Swimming Beginner": the bay's spring water alone (the widest surface the scene uses, with a duck's
// dive and leap every second), and ten headless minutes of the whole scene at the last stage with a
// player who keeps turning up into leaps. Reports mean and worst step or frame (target under 2 ms a
// frame) and the object count at the start and the end of the long run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "TrainingBenchWorld.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/CameraShake.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "training/water/PhysicalWater.h"
#include "training/water/WaterLooks.h"
#include "trainings/swimming/SwimmingBeginner.h"

namespace {
double Ms(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_SwimmingWaterStep(benchmark::State& state) {
    eng::TestWorld world;
    auto& engine = world.GetEngine();
    eng::AddRenderSystem(engine);
    eng::InstallPhysics(engine);
    eng::CreateScreen(engine, {0, 0, 0, 1});
    WaterLook look;  // as wide as the bay of the beginner swim
    look.width = 100;
    look.height = 40;
    look.collider = false;
    PhysicalWater* water = BuildWater(engine, look, {-50, -40, 0});
    world.Step(2);
    double worst = 0, worstAfterFirst = 0, total = 0;
    long steps = 0;
    for (auto _ : state) {
        for (int i = 0; i < 600; ++i) {
            if (i % 60 == 0) water->CreateWave({static_cast<float>(i % 97) - 48, 0, 0}, 0.8f, false);
            if (i % 60 == 30) water->CreateWave({static_cast<float>(i % 89) - 44, 0, 0}, -0.5f, true);
            auto t0 = std::chrono::steady_clock::now();
            water->PhysicsStep(1.0f / 60);
            double ms = Ms(t0);
            worst = std::max(worst, ms);
            if (steps > 0)
                worstAfterFirst = std::max(worstAfterFirst, ms);  // the first step sizes the buffers
            total += ms;
            ++steps;
        }
    }
    state.counters["segments"] = water->segments;
    state.counters["mean_ms"] = total / static_cast<double>(steps);
    state.counters["worst_ms"] = worst;
    state.counters["worst_after_first_ms"] = worstAfterFirst;
}
BENCHMARK(BM_SwimmingWaterStep)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SwimmingBeginnerTenMinutes(benchmark::State& state) {
    double worst = 0, worstAfterLoad = 0, total = 0;
    long frames = 0;
    size_t objectsAtStart = 0, objectsAtEnd = 0, most = 0;
    long over2ms = 0;
    for (auto _ : state) {
        eng::TestWorld world;
        auto& engine = world.GetEngine();
        eng::Input* input = bench_world::InstallTraining(world, {.seed = 11, .sound = true});
        TrainingDouble::Create(Skills::Skill::swimming, TrainingInfo::Type::beginner, 4);
        eng::Sprites::Load("Ui/Spark");
        eng::ScreenSetup screen = eng::CreateScreen(engine, {0, 0, 0, 1});
        BuildSwimmingBeginnerWorld(engine, screen, screen.canvas);
        for (int f = 0; f < 60 * 600; ++f) {
            // Hold left for half a second in every two: the duck loops up into a leap and back down.
            if (f % 120 == 0) input->Push(eng::InputEvent::KeyDown(eng::Key::LeftArrow));
            if (f % 120 == 30) input->Push(eng::InputEvent::KeyUp(eng::Key::LeftArrow));
            auto t0 = std::chrono::steady_clock::now();
            world.Step(1);
            double ms = Ms(t0);
            worst = std::max(worst, ms);
            if (f > 0) worstAfterLoad = std::max(worstAfterLoad, ms);  // frame 0 rasterises the art
            if (f > 0 && ms > 2) ++over2ms;
            total += ms;
            ++frames;
            if (f == 60) objectsAtStart = engine.ObjectCount();
            most = std::max(most, engine.ObjectCount());
        }
        objectsAtEnd = engine.ObjectCount();
    }
    state.counters["mean_ms"] = total / static_cast<double>(frames);
    state.counters["worst_ms"] = worst;
    state.counters["worst_after_load_ms"] = worstAfterLoad;
    state.counters["frames_over_2ms"] = static_cast<double>(over2ms);
    state.counters["objects_start"] = static_cast<double>(objectsAtStart);
    state.counters["objects_end"] = static_cast<double>(objectsAtEnd);
    state.counters["objects_most"] = static_cast<double>(most);
}
BENCHMARK(BM_SwimmingBeginnerTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
