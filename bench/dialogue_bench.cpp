// The cost of talking: filling a page's placeholders and highlights, and the frame the big box lays
// a page out and covers its letters (the heaviest frame of a conversation). The target: a page
// opens well inside one 60 Hz frame (16 ms), so the box never stutters as it turns a page.
#include <benchmark/benchmark.h>

#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "story/BigDialogue.h"
#include "story/NPC.h"

namespace {
const char* kPage =
    "Lesson two: *coins*! Waddle over any you spot to scoop them up, <name>. Shops love coins. So do I, "
    "honestly. <Action> on a friend to say hello, and *<menuaction>* opens your menu.";

void BM_PageMarkup(benchmark::State& state) {
    dialogue::Model model;
    model.npcId = 143;
    for (auto _ : state) {
        std::string page = model.ReplacePlaceholders(kPage);
        benchmark::DoNotOptimize(dialogue::ShowPlain(dialogue::Colourise(page, false, "7BBEF1")));
    }
}
BENCHMARK(BM_PageMarkup)->Unit(benchmark::kMicrosecond);

void BM_OpenPage(benchmark::State& state) {
    eng::TestWorld world;
    eng::AddRenderSystem(world.GetEngine());
    eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
    auto d = std::make_shared<Dialogue>();
    d->id = 4;
    d->messages = {kPage};
    NPC::dialoguesLoaded = true;
    BigDialogue::Ensure();
    for (auto _ : state) {
        BigDialogue::ShowDialogue(d, static_cast<NPC*>(nullptr));
        world.Step(2);  // the page is set, then laid out and covered
    }
}
BENCHMARK(BM_OpenPage)->Unit(benchmark::kMicrosecond);
}  // namespace
BENCHMARK_MAIN();
