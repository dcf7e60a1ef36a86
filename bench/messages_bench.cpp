// The cost of a pop-up: building a notice from its template and filling it (the frame a queued
// notice opens in), and one frame with a notice up. The target: an open well under one 60 Hz
// frame (16 ms) even on a slow phone, so no notice stutters the game as it appears.
#include <benchmark/benchmark.h>

#include "core/ui/Message.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"

namespace {

std::shared_ptr<MessageInfo> ThreeRewards() {
    auto info = std::make_shared<MessageInfo>();
    info->topTitle = "Quest Complete";
    info->topSubtitle = "Egg Hunt";
    info->midSubtitle = "All three eggs are back in the nest.";
    info->topIcon = eng::SpriteRef("Scroll Icon");
    for (const char* icon : {"CoinGold", "CoinJelly", "Arcade Ticket"}) {
        MessageInfo::IconArea area;
        area.iconSubtitle = icon;
        area.icon = eng::SpriteRef(icon);
        info->iconArea.push_back(area);
    }
    return info;
}

void BM_OpenNotice(benchmark::State& state) {
    eng::TestWorld world;
    eng::AddRenderSystem(world.GetEngine());
    eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
    Message::InfoPtr info = ThreeRewards();
    for (auto _ : state) {
        eng::Object* popup = eng::Templates::Instantiate(Message::kNoticeTemplate);
        popup->Get<MessageObject>()->Init(info);
        world->DestroyImmediate(popup);
    }
    Message::Reset();
}
BENCHMARK(BM_OpenNotice)->Unit(benchmark::kMicrosecond);

void BM_FrameWithNoticeUp(benchmark::State& state) {
    eng::TestWorld world;
    eng::AddRenderSystem(world.GetEngine());
    eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
    Message::Reset();
    Message::ShowMessage(Message::InfoPtr(ThreeRewards()));
    world.Step(30);
    for (auto _ : state) world.Step();
    Message::Reset();
}
BENCHMARK(BM_FrameWithNoticeUp)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
