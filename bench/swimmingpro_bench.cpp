// Ten headless minutes of "Swimming Pro" at the hardest stage: the duck swims in long loops, turning
// left for a third of a second in every second, while torpedoes come once a second (the floored
// interval), sharks every 15 s and mines every 40 units. A hit brings the duck back a second later,
// so one run goes the whole time. Reports the mean and the worst simulated frame (target: under
// 2 ms) and the objects alive at each minute's end, which must not keep growing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "TrainingBenchWorld.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingDouble.h"
#include "trainings/swimming/SwimmingPro.h"

namespace {
void Revive(VavoTorpedoSwimming& duck) {
    duck.dead = false;
    VavoTorpedoSwimming::gameOver = false;
    if (VavoGraphics* g = duck.vavoAnimation.Get()) g->animationSpeed = 1;
    if (eng::Rigidbody2D* rb = duck.rb.Get()) {
        rb->SetDrag(0);
        rb->SetAngularDrag(0);
        rb->SetAngularVelocity(0);
    }
}

void BM_SwimmingProTenMinutes(benchmark::State& state) {
    double worst = 0, worstAfterLoad = 0, worstLater = 0, total = 0;
    long frames = 0;
    size_t firstMinute = 0, lastMinute = 0, most = 0, torpedoesMost = 0;
    int hits = 0;
    for (auto _ : state) {
        eng::TestWorld world;
        auto& engine = world.GetEngine();
        eng::Input* input = bench_world::InstallTraining(world, {.seed = 13, .width = 1920, .height = 1080});
        TrainingDouble::Create(Skills::Skill::swimming, TrainingInfo::Type::pro, 4, 1);
        SwimmingProParts parts = BuildSwimmingProWorld(engine, eng::CreateScreen(engine, {0, 0, 0, 1}));
        for (int f = 0; f < 60 * 600; ++f) {
            if (parts.player->dead && f % 60 == 0) {
                Revive(*parts.player);
                ++hits;
            }
            if (f % 60 == 0) input->Push(eng::InputEvent::KeyDown(eng::Key::LeftArrow));
            if (f % 60 == 20) input->Push(eng::InputEvent::KeyUp(eng::Key::LeftArrow));
            auto t0 = std::chrono::steady_clock::now();
            world.Step(1);
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            worst = std::max(worst, ms);
            if (f > 0) worstAfterLoad = std::max(worstAfterLoad, ms);  // frame 0 rasterises the art
            // By the second minute every hazard's art has been drawn once.
            if (f >= 3600) worstLater = std::max(worstLater, ms);
            total += ms;
            ++frames;
            if (f % 3600 == 3599) {
                size_t n = engine.ObjectCount();
                if (f == 3599) firstMinute = n;
                lastMinute = n;
                most = std::max(most, n);
                torpedoesMost = std::max(torpedoesMost, engine.FindAll<TorpedoScript>().size());
                fprintf(stderr, "minute %d: %zu objects, %zu torpedoes, %zu sharks, %zu mines\n",
                        f / 3600 + 1, n, engine.FindAll<TorpedoScript>().size(),
                        engine.FindAll<SharkMovement>().size(), engine.FindAll<MineCollision>().size());
            }
        }
    }
    state.counters["mean_ms"] = total / static_cast<double>(frames);
    state.counters["worst_ms"] = worst;
    state.counters["worst_after_load_ms"] = worstAfterLoad;
    state.counters["worst_after_minute_1_ms"] = worstLater;
    state.counters["objects_minute_1"] = static_cast<double>(firstMinute);
    state.counters["objects_minute_10"] = static_cast<double>(lastMinute);
    state.counters["objects_most"] = static_cast<double>(most);
    state.counters["torpedoes_most"] = static_cast<double>(torpedoesMost);
    state.counters["hits"] = hits;
}
BENCHMARK(BM_SwimmingProTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
