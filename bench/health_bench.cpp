// Fork throwing, ten headless minutes at the last stage with a thrower who taps whenever a fork is
// ready. A lost fork or a blown bomb is shrugged off (a fresh fork, a fresh target) so the run goes on
// for the whole ten minutes. Reports mean and worst frame (target under 2 ms) and the object count
// early on, at the end and at its most.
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
#include "trainings/health/HealthBeginner.h"

namespace {
double Ms(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_HealthBeginnerTenMinutes(benchmark::State& state) {
    double worst = 0, worstAfterLoad = 0, total = 0;
    long frames = 0, over2ms = 0, losses = 0;
    size_t objectsAtStart = 0, objectsAtEnd = 0, most = 0;
    int cleared = 0;
    for (auto _ : state) {
        eng::TestWorld world;
        auto& engine = world.GetEngine();
        eng::Input* input = bench_world::InstallTraining(world, {.seed = 64, .sound = true});
        TrainingDouble::Create(Skills::Skill::health, TrainingInfo::Type::beginner, 4);
        HealthBeginnerParts parts =
            BuildHealthBeginnerWorld(engine, eng::CreateScreen(engine, {0, 0, 0, 1}), nullptr);
        using Collision = ProjectilePrefabTriggerCollision;
        int waiting = 0;
        for (int f = 0; f < 60 * 600; ++f) {
            if (f % 20 == 0 && !parts.thrower->dontShoot)
                input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
            if (f % 20 == 1) input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
            // A fork lost on the blocker or off the top leaves the thrower waiting: hand it a new one.
            waiting = parts.thrower->dontShoot ? waiting + 1 : 0;
            if (Collision::youLose || !parts.spawner->Enabled() || waiting > 120) {
                waiting = 0;
                ++losses;
                Collision::youLose = false;
                if (!parts.spawner->Enabled()) {
                    parts.spawner->SetEnabled(true);
                    parts.spawner->NewFruit();
                }
                parts.thrower->NewProjectile();
            }
            const int before = FruitSpawn::fruitsDestroyed;
            auto t0 = std::chrono::steady_clock::now();
            world.Step(1);
            const double ms = Ms(t0);
            cleared += std::max(0, FruitSpawn::fruitsDestroyed - before);
            worst = std::max(worst, ms);
            if (f > 0) worstAfterLoad = std::max(worstAfterLoad, ms);
            if (f > 0 && ms > 2) ++over2ms;
            total += ms;
            ++frames;
            const size_t count = engine.ObjectCount();
            if (f == 600) objectsAtStart = count;
            most = std::max(most, count);
            objectsAtEnd = count;
        }
    }
    state.counters["mean_ms"] = total / static_cast<double>(frames);
    state.counters["worst_ms"] = worst;
    state.counters["worst_after_load_ms"] = worstAfterLoad;
    state.counters["frames_over_2ms"] = static_cast<double>(over2ms);
    state.counters["objects_10s"] = static_cast<double>(objectsAtStart);
    state.counters["objects_end"] = static_cast<double>(objectsAtEnd);
    state.counters["objects_most"] = static_cast<double>(most);
    state.counters["targets_cleared"] = cleared;
    state.counters["losses"] = static_cast<double>(losses);
}
BENCHMARK(BM_HealthBeginnerTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
