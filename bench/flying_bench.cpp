// "Flying Beginner": ten headless minutes of the whole course at the last stage (pads of every kind,
// loose coins, rivals), flown by a scripted player who dives at the pads ahead while below a ceiling.
// A duck that crashes is put back in the sky, so the course keeps going for the whole ten minutes.
// Reports mean and worst frame (target under 2 ms a frame) and the object count over the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/testing/PlaySystems.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "training/TrainingDouble.h"
#include "trainings/flying/FlyingBeginner.h"

namespace {
double Ms(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Presses when the nearest pad ahead lies where the dive will come down, while the duck is low
// enough that the bounce keeps it in view.
bool WantsDive(eng::Engine& engine, const FlyingBeginnerVavoV3& duck) {
    using State = FlyingBeginnerVavoV3::State;
    if (duck.state != State::flying && duck.state != State::hovering) return false;
    const eng::Vec3 at = duck.GetObject().Position();
    if (at.y > 9) return false;
    eng::Object* pad = nullptr;
    engine.ForEachObject([&](eng::Object& o) {
        if (o.IsDestroyed() || o.Parent() || !flying::Has(o.name, "Pad") || o.name == "Jump Pad Spawner")
            return;
        const float dx = o.Position().x - at.x;
        if (dx > 0 && (!pad || dx < pad->Position().x - at.x)) pad = &o;
    });
    if (!pad) return false;
    const float drop = std::max(at.y - pad->Position().y - 1.1f, 0.2f);
    const float g = 9.81f * 4 * duck.multiplier;
    const float v = -duck.rb->Velocity().y;
    const float lead = duck.xSpeed * (-v + std::sqrt(v * v + 2 * g * drop)) / g;
    return std::fabs(pad->Position().x - at.x - lead) < 0.5f;
}

void Revive(FlyingBeginnerVavoV3& duck) {
    eng::Object& o = duck.GetObject();
    o.layer = 0;
    for (eng::Object* child : o.Children()) child->layer = 0;
    o.SetPosition({o.Position().x, flying::kDuckStartY, 0});
    o.SetRotation(0);
    duck.rb->SetFreezeRotation(true);
    duck.rb->SetVelocity({duck.xSpeed, 0});
    duck.rb->SetAngularVelocity(0);
    duck.state = FlyingBeginnerVavoV3::State::flying;
    duck.SetEnabled(true);
}

void BM_FlyingBeginnerTenMinutes(benchmark::State& state) {
    double worst = 0, worstAfterLoad = 0, worstAfterMinute = 0, total = 0;
    long frames = 0, over2ms = 0, crashes = 0;
    size_t objectsAtStart = 0, objectsAtEnd = 0, most = 0;
    for (auto _ : state) {
        eng::TestWorld world;
        auto& engine = world.GetEngine();
        eng::Input* input = eng::InstallPlaySystems(engine).input;
        eng::AudioSystem::AddTo(engine);
        eng::GlobalRandom().Seed(11);
        TrainingDouble::Create(Skills::Skill::flying, TrainingInfo::Type::beginner, 4);
        FlyingBeginnerParts parts = BuildFlyingBeginnerWorld(engine, eng::CreateScreen(engine, {0, 0, 0, 1}));
        FlyingBeginnerVavoV3* duck = parts.player;
        int downFrames = 0;
        for (int f = 0; f < 60 * 600; ++f) {
            input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
            if (WantsDive(engine, *duck)) input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
            if (duck->GetObject().layer == flying::kFallenLayer && ++downFrames > 90) {
                Revive(*duck);
                downFrames = 0;
                ++crashes;
            }
            auto t0 = std::chrono::steady_clock::now();
            world.Step(1);
            double ms = Ms(t0);
            worst = std::max(worst, ms);
            if (f > 0) worstAfterLoad = std::max(worstAfterLoad, ms);  // frame 0 rasterises the art
            if (f > 0 && ms > 2) ++over2ms;
            if (f > 3600)
                worstAfterMinute = std::max(worstAfterMinute, ms);  // every sprite drawn once by then
            total += ms;
            ++frames;
            if (f == 60) objectsAtStart = engine.ObjectCount();
            most = std::max(most, engine.ObjectCount());
        }
        objectsAtEnd = engine.ObjectCount();
        state.counters["distance"] = duck->GetObject().Position().x;
    }
    state.counters["mean_ms"] = total / static_cast<double>(frames);
    state.counters["worst_ms"] = worst;
    state.counters["worst_after_load_ms"] = worstAfterLoad;
    state.counters["worst_after_first_minute_ms"] = worstAfterMinute;
    state.counters["frames_over_2ms"] = static_cast<double>(over2ms);
    state.counters["crashes"] = static_cast<double>(crashes);
    state.counters["objects_start"] = static_cast<double>(objectsAtStart);
    state.counters["objects_end"] = static_cast<double>(objectsAtEnd);
    state.counters["objects_most"] = static_cast<double>(most);
}
BENCHMARK(BM_FlyingBeginnerTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
