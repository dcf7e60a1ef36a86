// Frame cost of the tweens: a menu's worth of channel tweens and looping sequence steps, and the
// real-time invoker with a queue of waiting calls. A busy menu runs a few hundred of these, which
// should take well under a millisecond of the frame.
#include <benchmark/benchmark.h>

#include "core/tween/Animate.h"
#include "core/tween/MultiAnimate.h"
#include "core/util/Invoker.h"
#include "engine/testing/TestWorld.h"

namespace {
void BM_ChannelTweens(benchmark::State& state) {
    eng::TestWorld world;
    for (int n = 0; n < state.range(0); ++n) {
        auto* tween = world.Create("Tween")->AddBehaviour<Animate>();
        tween->animateOnEvent = Animate::Events::onLoad;
        tween->playMode = Animate::PlayModes::bounce;
        tween->animateXAxis = tween->animateScale = tween->animateRotation = true;
        tween->XPosition = 3;
        tween->rotation = 20;
    }
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChannelTweens)->Arg(100)->Arg(400);

void BM_LoopingSequenceSteps(benchmark::State& state) {
    eng::TestWorld world;
    for (int n = 0; n < state.range(0); ++n) {
        auto* tween = world.Create("Sequence")->AddBehaviour<MultiAnimate>();
        tween->playOrder = MultiAnimate::PlayOrder::allAtOnce;
        tween->playMode = MultiAnimate::PlayMode::loop;
        MultiAnimate::AnimationSequence step;
        step.propertyToAnimate = MultiAnimate::Property::scale;
        step.property = 2;
        step.propertyToSet = MultiAnimate::Position::end;
        tween->animations = {step, step};
    }
    world.Step();
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_LoopingSequenceSteps)->Arg(100)->Arg(400);

void BM_InvokerQueue(benchmark::State& state) {
    eng::TestWorld world;
    world.Step();
    int calls = 0;
    for (int n = 0; n < state.range(0); ++n) Invoker::InvokeDelayed([&calls] { ++calls; }, 1e6f);
    for (auto _ : state) {
        Invoker::InvokeDelayed([&calls] { ++calls; }, 0);
        world.Step();
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_InvokerQueue)->Arg(10)->Arg(1000);
}  // namespace
BENCHMARK_MAIN();
