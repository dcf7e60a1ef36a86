// Ten headless minutes of "Strength Pro" at each stage, played by the keyboard bot the
// tests use; a lost run is retried. Reports the mean and the worst simulated frame (target: under
// 2 ms a frame), the dishes finished, and the most objects alive in the first minute and in the
// nine after it (ingredients, coins, balls, dishes and effects must not pile up with time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "../tests/trainings/strength/StrengthProBot.h"
#include "../tests/trainings/strength/StrengthProFixture.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"

namespace {
struct Kitchen : StrengthProWorld {
    StrengthProParts parts;
    StrengthProBot bot;

    explicit Kitchen(int stage) {
        eng::Sprites::Load("Ui/Spark");  // as the training frame does for the coin pick-up
        Build(stage, [&](eng::Engine& e, const eng::ScreenSetup& screen, eng::Object* hud) {
            parts = BuildStrengthProWorld(e, screen, hud);
        });
        bot.input = input;
    }
};

void BM_StrengthProTenMinutes(benchmark::State& state) {
    double worst = 0, worstInRun = 0, total = 0;
    long frames = 0;
    size_t mostEarly = 0, mostLate = 0;
    int runs = 0;
    double xp = 0;
    const int stage = static_cast<int>(state.range(0));
    for (auto _ : state) {
        eng::GlobalRandom().Seed(17);
        auto kitchen = std::make_unique<Kitchen>(stage);
        runs = 1;
        int runFrame = 0;
        for (int f = 0; f < 60 * 600; ++f, ++runFrame) {
            // A lost run is retried two seconds after the death, as the results' RETRY reloads it.
            if ((kitchen->run->lastEndDelay >= 0 || kitchen->run->endCalls > 0) && runFrame > 0) {
                xp += kitchen->run->xpAdded;
                kitchen.reset();
                kitchen = std::make_unique<Kitchen>(stage);
                ++runs;
                runFrame = 0;
            }
            kitchen->bot.Play(kitchen->world.GetEngine(), *kitchen->parts.player);
            const int coinsBefore = kitchen->run->coinsCollected;
            auto t0 = std::chrono::steady_clock::now();
            kitchen->world.Step(1);
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            worst = std::max(worst, ms);
            if (runFrame > 0) worstInRun = std::max(worstInRun, ms);
            total += ms;
            ++frames;
            const size_t alive = kitchen->world.GetEngine().ObjectCount();
            (f < 60 * 60 ? mostEarly : mostLate) = std::max(f < 60 * 60 ? mostEarly : mostLate, alive);
        }
        xp += kitchen->run->xpAdded;
    }
    state.counters["mean_ms"] = total / frames;
    state.counters["worst_ms"] = worst;
    state.counters["worst_after_load_ms"] = worstInRun;
    state.counters["runs"] = runs;
    state.counters["seconds_a_run"] = 600.0 / runs;
    state.counters["xp_a_minute"] = xp / 10;
    state.counters["objects_most_minute_1"] = static_cast<double>(mostEarly);
    state.counters["objects_most_minutes_2_10"] = static_cast<double>(mostLate);
}
BENCHMARK(BM_StrengthProTenMinutes)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
