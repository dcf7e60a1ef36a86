// Ten headless minutes of "Endurance Pro" on each course (the park, the cliff, the harder park, the
// sea and the sky), with nobody holding the shield: every hazard that reaches the duck knocks it out,
// and the duck is stood up again a second later so one run goes the whole time. Reports the mean and
// the worst simulated frame (target: under 2 ms) and the objects alive at each minute's end, which
// must not keep growing.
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
#include "trainings/endurance/EndurancePro.h"

namespace {
void Revive(EnduranceProParts& parts, int stage) {
    EnduranceProVavo::vavoDead = false;
    EnduranceVavoFly::vavoDead = false;
    EnduranceProVavo::fallTimer = 0;
    EnduranceProVavo::state =
        stage == 3 ? EnduranceProVavo::State::swimming : EnduranceProVavo::State::running;
    eng::Object& o = parts.duck->GetObject();
    if (stage < 4) parts.duck->SetEnabled(true);
    parts.fly->SetEnabled(true);
    if (auto* capsule = o.Get<eng::CapsuleCollider2D>()) capsule->SetEnabled(true);
    if (auto* rb = o.Get<eng::Rigidbody2D>()) {
        rb->SetAngularVelocity(0);
        rb->SetFreezeRotation(stage < 4);
        rb->SetGravityScale(stage < 4 ? 3.0f : 0.0f);
    }
    o.SetRotation(0);
    if (VavoGraphics* g = parts.duck->vavoGraphics.Get()) g->hurt = false;
}

void BM_EnduranceProTenMinutes(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    double worst = 0, worstLater = 0, total = 0;
    long frames = 0;
    size_t firstMinute = 0, lastMinute = 0, most = 0;
    int knockouts = 0;
    for (auto _ : state) {
        eng::TestWorld world;
        auto& engine = world.GetEngine();
        bench_world::InstallTraining(world, {.seed = 17, .width = 1920, .height = 1080});
        TrainingDouble::Create(Skills::Skill::endurance, TrainingInfo::Type::pro, stage, 1);
        EnduranceProParts parts = BuildEnduranceProWorld(engine, eng::CreateScreen(engine, {0, 0, 0, 1}));
        int downFor = 0;
        eng::Vec3 downAt;
        for (int f = 0; f < 60 * 600; ++f) {
            downFor = EnduranceProVavo::vavoDead || !parts.fly->Enabled() ? downFor + 1 : 0;
            if (downFor == 1) downAt = parts.duck->GetObject().Position();
            if (downFor >= 60) {
                // Back where it was hit: a knocked-out climber or swimmer would fall away for good.
                parts.duck->GetObject().SetPosition(downAt);
                if (auto* rb = parts.duck->GetObject().Get<eng::Rigidbody2D>()) rb->SetVelocity({0, 0});
                Revive(parts, stage);
                downFor = 0;
                ++knockouts;
            }
            auto t0 = std::chrono::steady_clock::now();
            world.Step(1);
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            worst = std::max(worst, ms);
            if (f >= 3600) worstLater = std::max(worstLater, ms);  // every hazard's art drawn once by then
            total += ms;
            ++frames;
            if (f % 3600 == 3599) {
                size_t n = engine.ObjectCount();
                if (f == 3599) firstMinute = n;
                lastMinute = n;
                most = std::max(most, n);
                fprintf(stderr,
                        "stage %d minute %d: %zu objects, %zu balls, %zu birds, %zu pieces, duck at (%.0f, "
                        "%.0f)\n",
                        stage, f / 3600 + 1, n, engine.FindAll<TennisBallScript>().size(),
                        engine.FindAll<BirdFlyAnimation>().size(),
                        parts.cliff->currentPieces.size() - static_cast<size_t>(parts.cliff->removed),
                        parts.duck->GetObject().Position().x, parts.duck->GetObject().Position().y);
            }
        }
    }
    state.counters["mean_ms"] = total / static_cast<double>(frames);
    state.counters["worst_ms"] = worst;
    state.counters["worst_after_minute_1_ms"] = worstLater;
    state.counters["objects_minute_1"] = static_cast<double>(firstMinute);
    state.counters["objects_minute_10"] = static_cast<double>(lastMinute);
    state.counters["objects_most"] = static_cast<double>(most);
    state.counters["knockouts"] = knockouts;
}
BENCHMARK(BM_EnduranceProTenMinutes)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
