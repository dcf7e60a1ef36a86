// The mixer's cost: 32 sources at once into a 48 kHz stereo mix, as SDL's audio thread runs it, and
// the game thread's per-frame work for as many sources. "core_percent" is the share of one core
// the mix takes in real time (the target is under 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/testing/TestWorld.h"

namespace {
constexpr int kRate = 48000;
constexpr int kBlock = 512;  // what the device asks for at a time

eng::ClipPtr Tone(double hz, int rate, int channels, double seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * rate) * static_cast<size_t>(channels));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.1f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * double(i / channels) / rate));
    return std::make_shared<eng::AudioClip>("Tone", rate, channels, std::move(s));
}

// Time spent mixing over the real time the mixed blocks last, in percent of one core.
class CoreShare {
  public:
    void Start() { t0_ = std::chrono::steady_clock::now(); }
    void Stop() { busy_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0_).count(); }
    void Report(benchmark::State& state) const {
        const double audioSeconds = static_cast<double>(state.iterations()) * kBlock / kRate;
        state.counters["core_percent"] = 100.0 * busy_ / audioSeconds;
    }

  private:
    std::chrono::steady_clock::time_point t0_;
    double busy_ = 0;
};

// A game-like mix: mono and stereo clips at 44.1, 48 and 32 kHz, pitches off 1, spread pans, half of
// them on a bus with both filters working (the paused, muffled music case).
void FillMixer(eng::audio::Mixer& mixer, int sources) {
    mixer.SetBus(0, {1, 4000, 4000});
    mixer.SetBus(1, {0.8f, 0, 22000});
    const int rates[] = {44100, 48000, 32000};
    for (int i = 0; i < sources; ++i) {
        eng::audio::VoiceSettings v;
        v.clip = Tone(200 + 37 * i, rates[i % 3], i % 4 == 0 ? 2 : 1, 2.0);
        v.pitch = 0.9f + 0.02f * static_cast<float>(i);
        v.pan = -1 + 2 * static_cast<float>(i) / static_cast<float>(sources);
        v.volume = 0.5f;
        v.loop = true;
        v.bus = i % 2 == 0 ? 0 : (i % 4 == 1 ? 1 : -1);
        mixer.Play(v);
    }
}

void BM_MixBlock(benchmark::State& state) {
    eng::audio::Mixer mixer(kRate);
    FillMixer(mixer, static_cast<int>(state.range(0)));
    std::vector<float> out(2 * kBlock);
    CoreShare share;
    for (auto _ : state) {
        share.Start();
        mixer.Render(out.data(), kBlock);
        share.Stop();
        benchmark::DoNotOptimize(out.data());
    }
    share.Report(state);
}
BENCHMARK(BM_MixBlock)->Arg(1)->Arg(8)->Arg(32)->Arg(64);

// The filters sweeping every block, as the pause blend moves them.
void BM_MixBlockWhileFiltersSweep(benchmark::State& state) {
    eng::audio::Mixer mixer(kRate);
    FillMixer(mixer, 32);
    std::vector<float> out(2 * kBlock);
    float i = 0;
    CoreShare share;
    for (auto _ : state) {
        i = std::fmod(i + 0.01f, 1.0f);
        share.Start();
        mixer.SetBus(0, {1, 4000 * (1 - i), 4000 + 18000 * i});
        mixer.Render(out.data(), kBlock);
        share.Stop();
        benchmark::DoNotOptimize(out.data());
    }
    share.Report(state);
}
BENCHMARK(BM_MixBlockWhileFiltersSweep);

// One frame of game-thread work with 32 playing sources whose volumes fade every frame.
void BM_GameFrameWith32FadingSources(benchmark::State& state) {
    eng::TestWorld world;
    eng::AudioSystem::AddTo(world.GetEngine());
    std::vector<eng::AudioSource*> sources;
    auto clip = Tone(440, 44100, 1, 2.0);
    for (int i = 0; i < 32; ++i) {
        auto* s = world.Create("Speaker")->AddBehaviour<eng::AudioSource>();
        s->clip = clip;
        s->loop = true;
        s->outputBus = i % 2 ? "Music" : "";
        s->Play();
        sources.push_back(s);
    }
    float v = 0;
    for (auto _ : state) {
        v = std::fmod(v + 0.01f, 1.0f);
        for (auto* s : sources) s->volume = v;
        world.Step();
    }
}
BENCHMARK(BM_GameFrameWith32FadingSources);

}  // namespace

BENCHMARK_MAIN();
