// Portraits and the designer. A title screen or a leaderboard page makes a dozen portraits at once,
// so one small portrait should cost well under a millisecond to make; a page of twelve live
// portraits should keep a frame under 2 ms; the designer's frame (option highlighting over 33
// cards, the slider, an auto-redrawn preview) well under 1 ms.
#include <benchmark/benchmark.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/AvatarGenerator.h"
#include "looks/VavoCreate.h"
#include "overworld/Door.h"

namespace {
AvatarGenerator* Element(eng::Engine& e, eng::Object* canvas) {
    eng::Object* o = e.CreateObject("Portrait", canvas);
    o->layer = eng::kUiLayer;
    o->AddBehaviour<eng::RectTransform>();
    o->AddBehaviour<eng::RawImage>();
    auto* g = o->AddBehaviour<AvatarGenerator>();
    g->small = true;
    return g;
}

void BM_GenerateSmallPortrait(benchmark::State& state) {
    eng::TestWorld world;
    eng::AddRenderSystem(world.GetEngine());
    eng::AnimationSystem::Install(world.GetEngine());
    eng::ScreenSetup screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
    AvatarGenerator* g = Element(world.GetEngine(), screen.canvas);
    VavoAppearance look;
    look.hatID = 4;
    look.costumeID = 6;
    int n = 0;
    for (auto _ : state) {
        g->Generate(look, false, false);
        // Destroyed portraits leave at the end of a frame.
        if (++n % 16 == 0) world.Step();
    }
}
BENCHMARK(BM_GenerateSmallPortrait);

void BM_FrameOfTwelveLivePortraits(benchmark::State& state) {
    eng::TestWorld world;
    eng::AddRenderSystem(world.GetEngine());
    eng::AnimationSystem::Install(world.GetEngine());
    eng::ScreenSetup screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
    for (int i = 0; i < 12; ++i) {
        VavoAppearance look;
        look.hatID = 1 + i;
        look.bodyColourID = i;
        Element(world.GetEngine(), screen.canvas)->Generate(look, i % 2 == 0, i % 3 == 0);
    }
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameOfTwelveLivePortraits);

void BM_DesignerFrame(benchmark::State& state) {
    eng::TestWorld world;
    eng::AddRenderSystem(world.GetEngine());
    eng::AnimationSystem::Install(world.GetEngine());
    Door::salonScene = false;
    world.LoadScene(VavoCreate::kScene);
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_DesignerFrame);

void BM_OrderTheSalonColours(benchmark::State& state) {
    std::vector<VavoCreate::BodyColour> palette;
    for (size_t i = 0; i < VavoGraphicsHolder::Shared().bodyColours.size(); ++i)
        palette.push_back({VavoGraphicsHolder::Shared().bodyColours[i].colour, static_cast<int>(i), {}});
    for (auto _ : state) benchmark::DoNotOptimize(VavoCreate::OrderColours(palette));
}
BENCHMARK(BM_OrderTheSalonColours);
}  // namespace

BENCHMARK_MAIN();
