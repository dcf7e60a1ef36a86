// Ten headless minutes of "Speed Pro" at the hardest stage, played by the scripted runner of the
// tests. A crash puts the duck back on the newest roof, so one course runs the whole time: the
// pieces laid ahead and cleared behind, the coins, crates and their planks. Reports the mean and
// the worst simulated frame (target: under 2 ms) and the objects alive at each minute's end, which
// must not keep growing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "../tests/trainings/speed/SpeedProBot.h"
#include "TrainingBenchWorld.h"
#include "core/behaviours/Keepers.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "trainings/speed/SpeedPro.h"

namespace {
// Back on its feet at the start of the newest roof, as if the run went on.
void Revive(SpeedProVavoNew& duck, TerrainBuilder& terrain) {
    eng::Object* last = terrain.LastPiece();
    eng::Vec3 at = last ? last->Position() + eng::Vec3{1, 2, 0} : duck.GetObject().Position();
    duck.dead = false;
    duck.smoothVelocity = 10;
    duck.sliding = duck.jumping = false;
    duck.speed = std::min(duck.speed, 30.0f);
    duck.GetObject().SetPosition(at);
    duck.GetObject().SetRotation(0);
    duck.oldX = at.x;
    auto* rb = duck.GetObject().Get<eng::Rigidbody2D>();
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
    rb->SetFreezeRotation(true);
    if (eng::Object* s = duck.shadow.Get()) s->SetActive(true);
}

void BM_SpeedProTenMinutes(benchmark::State& state) {
    double worst = 0, worstAfterLoad = 0, worstLater = 0, total = 0;
    long frames = 0;
    size_t firstMinute = 0, lastMinute = 0, most = 0;
    int crashes = 0;
    for (auto _ : state) {
        eng::TestWorld world;
        auto& engine = world.GetEngine();
        eng::Input* input = bench_world::InstallTraining(world, {.seed = 13, .width = 1920, .height = 1080});
        TrainingDouble::Create(Skills::Skill::speed, TrainingInfo::Type::pro, 4, 1);
        SpeedProParts parts = BuildSpeedProWorld(engine, eng::CreateScreen(engine, {0, 0, 0, 1}));
        speedpro_test::SpeedProBot bot(*input, *parts.player, *parts.terrain);
        for (int f = 0; f < 60 * 600; ++f) {
            if (parts.player->dead && f % 60 == 0) {
                Revive(*parts.player, *parts.terrain);
                ++crashes;
            }
            bot.Frame();
            auto t0 = std::chrono::steady_clock::now();
            world.Step(1);
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            worst = std::max(worst, ms);
            if (f > 0) worstAfterLoad = std::max(worstAfterLoad, ms);  // frame 0 rasterises the art
            // By the second minute every piece's art has been drawn once.
            if (f >= 3600) worstLater = std::max(worstLater, ms);
            total += ms;
            ++frames;
            if (f % 3600 == 3599) {
                size_t n = engine.ObjectCount();
                if (f == 3599) firstMinute = n;
                lastMinute = n;
                most = std::max(most, n);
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
    state.counters["crashes"] = crashes;
}
BENCHMARK(BM_SpeedProTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
