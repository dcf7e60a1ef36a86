// Ten headless minutes of "Flying Pro" at the hardest stage, played by the scripted player of the
// tests. A fall puts the duck back on the newest cliff, so one course runs the whole time: pieces
// laid ahead and cleared behind, cannons with their aim dots, pads, swings and coins. Reports the
// mean and the worst simulated frame (target: under 2 ms) and the objects alive at each minute's
// end, which must not keep growing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "../tests/trainings/flying/FlyingProBot.h"
#include "TrainingBenchWorld.h"
#include "core/behaviours/CameraFollow.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "trainings/flying/FlyingPro.h"

namespace {
// Back on its feet at the start of the newest cliff, as if the run went on.
void Revive(FlyingProVavo& duck, TerrainBuilder& course, eng::Object& camera) {
    eng::Object* last = course.LastPiece();
    const eng::Vec3 at = last ? last->Position() + eng::Vec3{2, 2.4f, 0} : duck.GetObject().Position();
    duck.GetObject().SetPosition(at);
    duck.GetObject().SetRotation(0);
    duck.state = "running";
    duck.rotation = 0;
    duck.currentCannon = {};
    duck.hadCannon = false;
    duck.rb->SetVelocity({0, 0});
    duck.rb->SetAngularVelocity(0);
    duck.rb->SetFreezeRotation(true);
    if (auto* follow = camera.Get<SmoothFollow>()) follow->overrideOn = false;
}

void BM_FlyingProTenMinutes(benchmark::State& state) {
    double worst = 0, worstLater = 0, total = 0;
    long frames = 0;
    size_t firstMinute = 0, lastMinute = 0, most = 0;
    int falls = 0, shots = 0;
    for (auto _ : state) {
        eng::TestWorld world;
        auto& engine = world.GetEngine();
        eng::Input* input = bench_world::InstallTraining(world, {.seed = 13, .width = 1920, .height = 1080});
        TrainingDouble::Create(Skills::Skill::flying, TrainingInfo::Type::pro, 4, 1);
        FlyingProParts parts = BuildFlyingProWorld(engine, eng::CreateScreen(engine, {0, 0, 0, 1}));
        float stuck = 0, lastBest = 0;
        for (int f = 0; f < 60 * 600; ++f) {
            FlyingProVavo& duck = *parts.duck;
            // A fall, or a duck that has gained nothing for 8 s, starts over on the newest cliff.
            if (duck.bestX > lastBest + 1) lastBest = duck.bestX, stuck = 0;
            stuck += 1.0f / 60;
            if ((duck.state == "falling" || stuck > 8 ||
                 (duck.hadCannon && duck.GetObject().Position().y < -25)) &&
                f % 30 == 0) {
                Revive(duck, *parts.course, *parts.camera);
                ++falls;
                stuck = 0;
            }
            shots += flying_pro_test::PlayFrame(engine, duck, *input);
            auto t0 = std::chrono::steady_clock::now();
            world.Step(1);
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            worst = std::max(worst, ms);
            if (f >= 3600) worstLater = std::max(worstLater, ms);
            total += ms;
            ++frames;
            if (f % 3600 == 3599) {
                size_t n = engine.ObjectCount();
                if (f == 3599) firstMinute = n;
                lastMinute = n;
                most = std::max(most, n);
                if (std::getenv("FLYINGPRO_BENCH_MINUTES"))
                    std::printf("minute %d: %zu objects\n", f / 3600 + 1, n);
            }
            if (std::getenv("FLYINGPRO_BENCH_SLOW") && ms > 2)
                std::printf("frame %d: %.2f ms (%s)\n", f, ms, duck.state.c_str());
        }
    }
    state.counters["mean_ms"] = total / static_cast<double>(frames);
    state.counters["worst_ms"] = worst;
    state.counters["worst_after_minute_1_ms"] = worstLater;
    state.counters["objects_minute_1"] = static_cast<double>(firstMinute);
    state.counters["objects_minute_10"] = static_cast<double>(lastMinute);
    state.counters["objects_most"] = static_cast<double>(most);
    state.counters["falls"] = falls;
    state.counters["shots"] = shots;
}
BENCHMARK(BM_FlyingProTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
