// The cost of a headless race frame: the scene "Race" on an NPC's course with its rivals, the
// countdown over, stepped at 1/60 s. Reports the mean and the worst frame over the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "competitions/Race.h"
#include "competitions/RaceProps.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UI.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

namespace {
// Each iteration builds a fresh world, puts the static race, save and transition state back to a
// known start, and steps past the countdown with the timer paused. It then times 600 frames one by
// one. Total, worst and frame count run on across the iterations, so the counters describe all of
// them together.
void BM_RaceFrame(benchmark::State& state) {
    const int course = static_cast<int>(state.range(0));
    double worst = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::TestWorld world;
        auto& e = world.GetEngine();
        eng::AddRenderSystem(e)->SetScreenSize(1280, 720);
        eng::Input::AddTo(e);
        eng::PointerEvents::AddTo(e);
        eng::InstallPhysics(e);
        eng::AnimationSystem::Install(e);
        eng::CameraShake::Install(e);
        eng::AddMemoryPreferences(e);
        // These statics outlive the world, so they are set before the scene loads; otherwise the
        // second iteration would start from what the first left behind.
        SaveData::currentSaveProfile = SaveData::SaveProfile();
        Transition::isTransitioning = false;
        Race::raceToLoad.reset();
        Race::mainNPCID = course;
        Race::mainNPCStats = {};
        world.LoadScene("Race");
        world.StepUntil([] { return !Countdown::waitToStartRace; }, 600);
        state.ResumeTiming();
        for (int i = 0; i < 600; ++i) {
            // Every frame gets its own clock reading, because the library's timer gives only a sum
            // and could not show the slowest frame.
            auto start = std::chrono::steady_clock::now();
            world.Step();
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        }
        state.PauseTiming();
        Race::raceToLoad.reset();
        state.ResumeTiming();
    }
    state.counters["mean_ms"] = frames ? total / frames : 0;
    state.counters["worst_ms"] = worst;
}
// Two iterations of 600 frames give 1200 samples for each course.
BENCHMARK(BM_RaceFrame)->Arg(12)->Arg(83)->Iterations(2)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
