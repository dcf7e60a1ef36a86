// The ride, ten headless minutes at stage 2 (the bike with its trailer, trapdoors and loops) and at
// stage 4 (the five-car coaster). Knocks crash no rider and the train never comes apart; a rider
// stuck for five seconds is lifted onto the track further on, so the track keeps being laid for the whole ten
// minutes. Reports mean and worst frame (target under 2 ms) and the object count early on, at the end and at
// its most.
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
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "trainings/health/HealthPro.h"

namespace {
void Ride(benchmark::State& state, int stage) {
    double worst = 0, total = 0;
    long frames = 0;
    size_t early = 0, end = 0, most = 0;
    float travelled = 0;
    int lifts = 0;
    for (auto _ : state) {
        eng::TestWorld world;
        auto& engine = world.GetEngine();
        bench_world::InstallTraining(world, {.seed = 66, .sound = true});
        TrainingDouble::Create(Skills::Skill::health, TrainingInfo::Type::pro, stage);
        HealthProParts parts = BuildHealthProWorld(engine, eng::CreateScreen(engine, {0, 0, 0, 1}));
        float best = 0;
        int bestFrame = 0;
        // The riders shrug off knocks and the train never comes apart, so one ride lasts the ten minutes.
        for (HealthProCrashRelay* relay : world->FindAll<HealthProCrashRelay>(true)) engine.Destroy(relay);
        if (parts.coaster) parts.coaster->deathExplosion.exploded = true;
        for (int f = 0; f < 60 * 600; ++f) {
            const auto t0 = std::chrono::steady_clock::now();
            world.Step(1);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (f > 0) worst = std::max(worst, ms);
            total += ms;
            ++frames;
            const size_t count = engine.ObjectCount();
            if (f == 600) early = count;
            most = std::max(most, count);
            end = count;
            if (parts.bike) parts.bike->dead = false;
            if (parts.coaster) parts.coaster->dead = false;
            // A rider stuck for five seconds is lifted onto the track a little further on.
            if (parts.controller->distance > best + 1) best = parts.controller->distance, bestFrame = f;
            if (f - bestFrame > 300) {
                eng::Object* set = parts.controller->GetObject().Parent()->Parent();
                for (eng::Object* o : set->Children())
                    if (auto* rb = o->Get<eng::Rigidbody2D>()) {
                        o->SetPosition(o->Position() + eng::Vec3{10, 8, 0});
                        rb->SetVelocity({});
                        rb->SetAngularVelocity(0);
                    }
                bestFrame = f;
                ++lifts;
            }
        }
        travelled = parts.controller->distance;
    }
    state.counters["mean_ms"] = total / static_cast<double>(frames);
    state.counters["worst_after_load_ms"] = worst;
    state.counters["objects_10s"] = static_cast<double>(early);
    state.counters["objects_end"] = static_cast<double>(end);
    state.counters["objects_most"] = static_cast<double>(most);
    state.counters["distance"] = travelled;
    state.counters["lifts"] = lifts;
}
void BM_RideBikeTenMinutes(benchmark::State& state) {
    Ride(state, 2);
}
void BM_RideCoasterTenMinutes(benchmark::State& state) {
    Ride(state, 4);
}
BENCHMARK(BM_RideBikeTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RideCoasterTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
