// A frame of the whole overworld in the Old Mine with the dark overlay up and 50 lights registered
// (the mine's lanterns and glows, the duck's own light and extra lanterns up to the limit), on the
// null renderer. The target: under 2 ms a frame.
#include <benchmark/benchmark.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "overworld/OverworldVavo.h"
#include "overworld/props/CaveLighting.h"
#include "profile/SaveData.h"

namespace {
void BM_CaveFrameWithFiftyLights(benchmark::State& state) {
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    auto& p = SaveData::currentSaveProfile;
    p.completedTutorial = p.openedMenu = true;
    p.currentObjectiveID = 6;
    p.overworldPosition = {-110, 72, 0};
    eng::TestWorld world;
    eng::Input::AddTo(world.GetEngine());
    eng::AddRenderSystem(world.GetEngine());
    eng::AnimationSystem::Install(world.GetEngine());
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    world.LoadScene("Overworld");
    world.StepSeconds(1);
    DarkRoom* room = DarkRoom::instance.Get();
    int extra = 0;
    while (room && room->lightSources.size() < DarkRoom::kMaxLights) {
        eng::Object* o = world.Create("Extra Lantern");
        o->SetPosition(
            {-110.0f + static_cast<float>(extra % 3) - 1, 62.0f + static_cast<float>(extra) * 0.8f, 0});
        o->AddBehaviour<CaveLight>()->range = 2;
        ++extra;
        world.Step(1);
    }
    for (auto _ : state) world.Step(1);
    state.counters["lights"] = room ? room->ShaderLightCount() : 0;
}
}  // namespace

BENCHMARK(BM_CaveFrameWithFiftyLights)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
