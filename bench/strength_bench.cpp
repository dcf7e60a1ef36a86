// Ten headless minutes of "Strength Beginner" at the shoes stage, played by the keyboard bot the
// tests use; a lost run is retried. Reports the mean and the worst simulated frame (target: under
// 2 ms a frame), the pile reached, and the most objects alive apart from the pile in the first minute
// and in the nine after it (the sky, markers, coins and lost pieces must not pile up with time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "../tests/trainings/strength/StrengthBot.h"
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
// Objects alive that are not part of a caught piece (each piece is itself and its trigger).
size_t ObjectsBesidesThePile(const eng::Engine& engine) {
    size_t pile = 0;
    for (TrayPosition* t : engine.FindAll<TrayPosition>(true))
        if (t->haveJoint) pile += 2;
    return engine.ObjectCount() - pile;
}

// One run of the gym at the shoes stage, with the framework's stand-in around it.
struct Gym {
    eng::TestWorld world;
    eng::Input* input = nullptr;
    TrainingDouble* run = nullptr;
    StrengthBeginnerParts parts;
    StrengthBot bot;

    Gym() {
        auto& engine = world.GetEngine();
        eng::AddRenderSystem(engine)->SetScreenSize(1920, 1080);
        input = eng::Input::AddTo(engine);
        eng::InstallPhysics(engine);
        eng::AnimationSystem::Install(engine);
        eng::CameraShake::Install(engine);
        run = TrainingDouble::Create(Skills::Skill::strength, TrainingInfo::Type::beginner, 2);
        eng::Sprites::Load("Ui/Spark");  // as the training frame does for the coin pick-up
        eng::ScreenSetup screen = eng::CreateScreen(engine, {0, 0, 0, 1});
        parts = BuildStrengthBeginnerWorld(engine, screen, screen.canvas);
        bot.input = input;
    }
};

void BM_StrengthBeginnerTenMinutes(benchmark::State& state) {
    double worst = 0, worstInRun = 0, total = 0;
    long frames = 0;
    size_t mostEarly = 0, mostLate = 0;
    int pile = 0, runs = 0;
    for (auto _ : state) {
        eng::GlobalRandom().Seed(17);
        auto gym = std::make_unique<Gym>();
        runs = 1;
        int runFrame = 0;
        for (int f = 0; f < 60 * 600; ++f, ++runFrame) {
            // A lost run is retried, as the results' RETRY reloads the scene.
            if (gym->run->endCalls > 0) {
                gym.reset();
                gym = std::make_unique<Gym>();
                ++runs;
                runFrame = 0;
            }
            if (!TrayPosition::gameOver) gym->bot.Play(gym->world.GetEngine(), *gym->parts.player);
            pile = std::max(pile, TrayPosition::stackCount);
            auto t0 = std::chrono::steady_clock::now();
            gym->world.Step(1);
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            worst = std::max(worst, ms);
            if (runFrame > 0) worstInRun = std::max(worstInRun, ms);  // a run's first frame builds it
            total += ms;
            ++frames;
            const size_t alive = ObjectsBesidesThePile(gym->world.GetEngine());
            (f < 60 * 60 ? mostEarly : mostLate) = std::max(f < 60 * 60 ? mostEarly : mostLate, alive);
        }
    }
    state.counters["mean_ms"] = total / frames;
    state.counters["worst_ms"] = worst;
    state.counters["worst_after_load_ms"] = worstInRun;
    state.counters["most_pieces_stacked"] = pile;
    state.counters["runs"] = runs;
    state.counters["objects_most_minute_1"] = static_cast<double>(mostEarly);
    state.counters["objects_most_minutes_2_10"] = static_cast<double>(mostLate);
}
BENCHMARK(BM_StrengthBeginnerTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
