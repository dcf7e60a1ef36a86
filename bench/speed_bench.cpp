// One headless minute of "Speed Beginner" at the hardest stage: a player who taps the right lane
// about three times a second and climbs every ladder. Reports the mean and the worst simulated
// frame (target: under 2 ms a frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "TrainingBenchWorld.h"
#include "core/audio/SoundPlayers.h"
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
#include "trainings/speed/SpeedBeginner.h"

namespace {
void BM_SpeedBeginnerMinute(benchmark::State& state) {
    double worst = 0, worstAfterLoad = 0, total = 0;
    long frames = 0;
    for (auto _ : state) {
        eng::TestWorld world;
        auto& engine = world.GetEngine();
        eng::Input* input = bench_world::InstallTraining(world, {.seed = 11});
        TrainingDouble::Create(Skills::Skill::speed, TrainingInfo::Type::beginner, 4);
        eng::Sprites::Load("Ui/Spark");  // as the training frame does for the coin pick-up
        SpeedBeginnerParts parts = BuildSpeedBeginnerWorld(engine, eng::CreateScreen(engine, {0, 0, 0, 1}));
        for (int f = 0; f < 3600; ++f) {
            VavoPlatformChange* p = parts.player;
            if (f % 20 == 0 && !p->gameOver) {
                int lane = p->keyToPress != -1 ? p->keyToPress : p->previousKeyToPress;
                const SpeedStage& s = SpeedStageFor(p->levelCode);
                float x = (s.bandEdges[lane - 1] + s.bandEdges[lane]) / 2 * input->ScreenWidth();
                input->Push(eng::InputEvent::MouseMove({x, input->ScreenHeight() * 0.5f}));
                input->Push(eng::InputEvent::MouseDown(0));
            } else if (f % 20 == 1 && p->keyToPress != -1) {
                input->Push(eng::InputEvent::MouseUp(0));
            }
            auto t0 = std::chrono::steady_clock::now();
            world.Step(1);
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            worst = std::max(worst, ms);
            if (f > 0) worstAfterLoad = std::max(worstAfterLoad, ms);  // frame 0 rasterises the art
            total += ms;
            ++frames;
        }
    }
    state.counters["mean_ms"] = total / frames;
    state.counters["worst_ms"] = worst;
    state.counters["worst_after_load_ms"] = worstAfterLoad;
}
BENCHMARK(BM_SpeedBeginnerMinute)->Unit(benchmark::kMillisecond)->Iterations(2);
}  // namespace

BENCHMARK_MAIN();
