// The game thread's cost of its sound players: a one-shot by name (list search, child object, the
// clean-up routine), a positional coin, and a frame with the music player dipping a track under a
// stinger. Each includes the rest of a headless frame. Every frame of the game may start several one-shots,
// so a play should cost a few microseconds at most.
#include <benchmark/benchmark.h>

#include "core/audio/SoundPlayers.h"
#include "engine/testing/TestWorld.h"

namespace {
struct SoundBenchWorld {
    SoundBenchWorld() {
        world.Create("Main Camera")->tag = "MainCamera";
        AddSoundPlayers(world.GetEngine());
        world.Step();
    }
    eng::TestWorld world;
};

// One-shots of a clip late in the list, each frame starting `range(0)` of them.
void BM_OneShotsPerFrame(benchmark::State& state) {
    SoundBenchWorld w;
    const int perFrame = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i) SFX::Play("Vavo Foot Concrete 4", 0, 1, 1);
        w.world.Step();
    }
    state.SetItemsProcessed(state.iterations() * perFrame);
}
BENCHMARK(BM_OneShotsPerFrame)->Arg(1)->Arg(8);

void BM_CoinSound(benchmark::State& state) {
    SoundBenchWorld w;
    for (auto _ : state) {
        SFX::PlayCoinSound({4, 1, 0});
        w.world.Step();
    }
}
BENCHMARK(BM_CoinSound);

// A frame of a playing track that keeps dipping under a stinger started again whenever one ends.
void BM_MusicFrame(benchmark::State& state) {
    SoundBenchWorld w;
    Music::CrossFade("Shop", 1);
    for (auto _ : state) {
        if (Music::instance().clips.size() < 2) Music::DipMusicAndPlay("New Item");
        w.world.Step();
    }
}
BENCHMARK(BM_MusicFrame);

}  // namespace
BENCHMARK_MAIN();
