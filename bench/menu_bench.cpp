// The cost of a menu frame: a screen of game buttons (hover looks, gamepad reach), at rest and with
// the stick held, so the cursor searches every frame between steps. The target: 60 buttons well under 1 ms.
#include <benchmark/benchmark.h>

#include "core/input/Input2.h"
#include "core/ui/Kit.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"

namespace {

void BM_MenuFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool held = state.range(1) != 0;
    eng::TestWorld world;
    eng::AddRenderSystem(world.GetEngine())->SetScreenSize(1280, 720);
    eng::Input* input = eng::Input::AddTo(world.GetEngine());
    eng::PointerEvents::AddTo(world.GetEngine());
    eng::ScreenSetup screen = eng::CreateScreen(world.GetEngine(), {0.5f, 0.8f, 0.9f, 1});
    Input2::Reset();
    Input2::lastActionType = Input2::ActionType::keyboard;
    for (int i = 0; i < count; ++i) {
        float x = -800 + 320.0f * (i % 6), y = 450 - 90.0f * (i / 6);
        kit::Button(screen.canvas, "Button", {x, y}, {280, 70}, nullptr, {.firstSelection = i == 0});
    }
    world.Step(2);
    if (held) input->Push(eng::InputEvent::KeyDown(eng::Key::RightArrow));
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations());
    Input2::Reset();
}
// Second argument: 1 holds the stick, 0 leaves the cursor at rest (the frame's fixed cost).
BENCHMARK(BM_MenuFrame)->Args({12, 1})->Args({60, 0})->Args({60, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
