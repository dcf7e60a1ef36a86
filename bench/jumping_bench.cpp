// The jumping trainings, ten headless minutes each at the last stage: the tower with a player who
// jumps twice a second, and the shaft with a player who steers for the ice below. The duck shrugs
// off its deaths so the climb and the fall go on for the whole ten minutes. Reports mean and worst
// frame (target under 2 ms) and the object count early on, at the end and at its most.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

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
#include "trainings/jumping/JumpingBeginner.h"
#include "trainings/jumping/JumpingPro.h"

namespace {
double Ms(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Running totals for one benchmark. Call Frame once per simulated frame with its index, then
// Report once at the end; Report divides by the frame count, so at least one Frame must have come
// first.
struct Figures {
    double worst = 0, worstAfterLoad = 0, worstAfterFirstMinute = 0, total = 0;
    long frames = 0, over2ms = 0;
    size_t objectsAtStart = 0, objectsAtEnd = 0, most = 0;

    void Frame(eng::TestWorld& world, int f) {
        // The clock brackets the step alone, so pushing input, choosing a target and counting
        // objects are not charged to the frame.
        auto t0 = std::chrono::steady_clock::now();
        world.Step(1);
        const double ms = Ms(t0);
        worst = std::max(worst, ms);
        if (f > 0) worstAfterLoad = std::max(worstAfterLoad, ms);  // frame 0 rasterises the art
        if (f > 0 && ms > 2) ++over2ms;
        // At 60 frames a second this leaves out frames 0 to 3600, so a spike here comes from the
        // settled run and not from warming up.
        if (f > 60 * 60) worstAfterFirstMinute = std::max(worstAfterFirstMinute, ms);
        total += ms;
        ++frames;
        const size_t count = world.GetEngine().ObjectCount();
        // Frame 600 is ten seconds in. Comparing this count with the one at the end shows whether
        // objects pile up over the run.
        if (f == 600) objectsAtStart = count;
        most = std::max(most, count);
        objectsAtEnd = count;
    }
    void Report(benchmark::State& state) const {
        // The mean still includes frame 0 and its loading cost, unlike the after-load worst and
        // the over-2 ms count.
        state.counters["mean_ms"] = total / static_cast<double>(frames);
        state.counters["worst_ms"] = worst;
        state.counters["worst_after_load_ms"] = worstAfterLoad;
        state.counters["worst_after_1min_ms"] = worstAfterFirstMinute;
        state.counters["frames_over_2ms"] = static_cast<double>(over2ms);
        state.counters["objects_10s"] = static_cast<double>(objectsAtStart);
        state.counters["objects_end"] = static_cast<double>(objectsAtEnd);
        state.counters["objects_most"] = static_cast<double>(most);
    }
};

eng::Input* Install(eng::TestWorld& world, Skills::Skill skill, TrainingInfo::Type type, uint64_t seed) {
    auto& engine = world.GetEngine();
    eng::Input* input = bench_world::InstallTraining(world, {.seed = seed, .sound = true});
    TrainingDouble::Create(skill, type, 4);
    // Loaded before the frame loop starts, so this load is not timed as part of a frame; the
    // result is not needed here.
    eng::Sprites::Load("Ui/Spark");
    return input;
}

void BM_JumpingBeginnerTenMinutes(benchmark::State& state) {
    Figures figures;
    float height = 0;
    for (auto _ : state) {
        eng::TestWorld world;
        eng::Input* input = Install(world, Skills::Skill::jumping, TrainingInfo::Type::beginner, 59);
        JumpingBeginnerParts parts =
            BuildJumpingBeginnerWorld(world.GetEngine(), eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1}));
        for (int f = 0; f < 60 * 600; ++f) {
            // Pressed on frames 0, 30, 60 and released one frame later, which makes two separate
            // taps a second. Without the release the key would simply stay held.
            if (f % 30 == 0) input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
            if (f % 30 == 1) input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
            JumpingBeginnerVavo* duck = parts.player;
            // The death is left to run until its timer passes half a second, then the flags and
            // the rotation are put back so the climb can resume.
            if (duck->dead && duck->deathTimer > 0.5f) {
                duck->dead = false;
                duck->doOnce2 = true;
                duck->GetObject().SetRotation(0);
            }
            figures.Frame(world, f);
        }
        // Read inside the loop body because the world is destroyed when the iteration ends.
        height = parts.player->xpPosition.y;
    }
    figures.Report(state);
    state.counters["height_climbed"] = height;
}
// One iteration is already a whole ten-minute run, so the library must not pick a repeat count.
// Its own time also covers building the world; the per-frame results are in the counters.
BENCHMARK(BM_JumpingBeginnerTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_JumpingProTenMinutes(benchmark::State& state) {
    Figures figures;
    float depth = 0;
    for (auto _ : state) {
        eng::TestWorld world;
        eng::Input* input = Install(world, Skills::Skill::jumping, TrainingInfo::Type::pro, 114);
        JumpingProParts parts =
            BuildJumpingProWorld(world.GetEngine(), eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1}));
        // Remembers which arrow is down between frames, so key events are sent only when the
        // choice changes.
        eng::Key held = eng::Key::None;
        for (int f = 0; f < 60 * 600; ++f) {
            eng::Object& duck = parts.player->GetObject();
            // Steer for the nearest ice block below.
            float target = 0, best = 1e9f;
            // Keeps the smallest positive drop among floors that still have an ice block. With the
            // duck at y -10 and floors at -8, -12 and -16, the drops are -2, 2 and 6, so the floor
            // at -12 wins. If none qualifies, the target stays at x 0.
            for (IceBlockSpawn* floor : world->FindAll<IceBlockSpawn>()) {
                eng::Object* ice = floor->iceBlock.Get();
                const float below = duck.Position().y - floor->GetObject().Position().y;
                if (ice && below > 0 && below < best) best = below, target = ice->Position().x;
            }
            const float dx = target - duck.Position().x;
            // The 0.6 dead band stops the duck flipping between left and right when nearly lined
            // up: dx 0.5 presses nothing, dx 1.2 presses right.
            const eng::Key want = dx > 0.6f    ? eng::Key::RightArrow
                                  : dx < -0.6f ? eng::Key::LeftArrow
                                               : eng::Key::None;
            if (want != held) {
                // The old key goes up before the new one goes down, so both arrows are never held
                // together.
                if (held != eng::Key::None) input->Push(eng::InputEvent::KeyUp(held));
                if (want != eng::Key::None) input->Push(eng::InputEvent::KeyDown(want));
                held = want;
            }
            // The flag is static and outlives any one world. Clearing it before each step also
            // drops a value left over from earlier.
            if (JumpingProVavo::dead) JumpingProVavo::dead = false;
            figures.Frame(world, f);
        }
        // The fall runs towards negative y, so the sign is flipped: y -500 reports a depth of 500.
        depth = -parts.player->GetObject().Position().y;
    }
    figures.Report(state);
    state.counters["depth"] = depth;
}
BENCHMARK(BM_JumpingProTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
