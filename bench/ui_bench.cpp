// The interface's cost per frame on the null renderer: a menu canvas of panels and labels drawn
// and raycast each frame, and the rich-text layout of a dialogue line changing every frame (a
// typing-out text). The target: a full menu (200 graphics) in well under 1 ms.
#include <benchmark/benchmark.h>

#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UI.h"

using namespace eng;

namespace {
struct MenuWorld {
    MenuWorld(int rows) {
        AddRenderSystem(world.GetEngine())->SetScreenSize(1920, 1080);
        Input::AddTo(world.GetEngine());
        PointerEvents::AddTo(world.GetEngine());
        Object* cam = world.Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddBehaviour<Camera>();
        Object* root = world.Create("Canvas");
        root->AddBehaviour<Canvas>();
        root->AddBehaviour<RectTransform>();
        for (int i = 0; i < rows; ++i) {
            Object* row = world.GetEngine().CreateObject("Row", root);
            auto* rt = row->AddBehaviour<RectTransform>();
            // Twenty positions, 50 apart, are reused: row 0 is at -500, row 19 at 450, and row 20
            // is back at -500. With 100 rows, five lie on top of each other at each position.
            rt->anchoredPosition = {0, static_cast<float>(i % 20) * 50 - 500};
            rt->sizeDelta = {600, 44};
            row->AddBehaviour<Image>();
            row->AddBehaviour<Button>();
            Object* label = world.GetEngine().CreateObject("Label", row);
            label->AddBehaviour<RectTransform>()->Stretch();
            auto* t = label->AddBehaviour<Text>();
            t->text = "Prize " + std::to_string(i) + " <sprite=0> <color=#FF8800>new</color>";
            t->fontSize = 32;
            // With the labels out of the raycast, only the row images are left as targets.
            t->raycastTarget = false;
        }
        world.Step();
    }
    TestWorld world;
};

void BM_MenuFrame(benchmark::State& state) {
    MenuWorld w(static_cast<int>(state.range(0)));
    for (auto _ : state) w.world.Step();
    // Each row counts as two items, its image and its label, so an argument of 100 stands for 200
    // graphics.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_MenuFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_TypingLineLayout(benchmark::State& state) {
    // Zero rows still gives a world with a canvas, which the next line needs: it takes the first
    // canvas without checking that there is one.
    MenuWorld w(0);
    Object* o = w.world.GetEngine().CreateObject("Line", &Canvas::All().front()->GetObject());
    o->AddBehaviour<RectTransform>()->sizeDelta = {1400, 300};
    auto* t = o->AddBehaviour<Text>();
    const std::string line =
        "<b>Coach:</b> Paddle <color=#39A0E0>harder</color>, little one! The <size=48>big</size> race is "
        "tomorrow and the whole pond will be watching you swim.";
    size_t n = 0;
    for (auto _ : state) {
        // n stays between 0 and size - 1, so the text differs from one iteration to the next and a
        // layout kept from the last one cannot be reused.
        n = (n + 1) % line.size();
        // The rest of the line stays in the text with zero alpha, so the whole line takes part in
        // every layout, however little of it shows.
        t->text = line.substr(0, n) + "<color=#00000000>" + line.substr(n) + "</color>";
        // No world step runs in this loop. Asking for the character rects is what brings in the
        // layout, so drawing is not part of the time.
        benchmark::DoNotOptimize(t->CharacterRects().size());
    }
}
BENCHMARK(BM_TypingLineLayout)->Unit(benchmark::kMicrosecond);
}  // namespace
BENCHMARK_MAIN();
