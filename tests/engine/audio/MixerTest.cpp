// The mixer rendered offline, measured: pitch, pan, bus filters, volumes, loops and ends.
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include "engine/audio/Measure.h"

using eng::audio::BusSettings;
using eng::audio::Mixer;
using eng::audio::VoiceSettings;
using namespace audiotest;

namespace {
// Differs from SineClip's default of 44100, so clips made without a rate go through the resampler.
// Tests that need exact levels or high tones pass kRate to avoid that.
constexpr int kRate = 48000;

// Returns interleaved stereo; sizes are in frames, hence the factors of 2. For 0.1 s the 4800
// frames go out as 14 chunks of 333 and one of 138, so voice and filter state must carry over
// between calls.
std::vector<float> Render(Mixer& mixer, double seconds) {
    std::vector<float> out(static_cast<size_t>(seconds * kRate) * 2);
    // Odd chunk sizes, as a device asks for them.
    for (size_t done = 0; done < out.size() / 2;) {
        int n = static_cast<int>(std::min<size_t>(333, out.size() / 2 - done));
        mixer.Render(out.data() + 2 * done, n);
        done += static_cast<size_t>(n);
    }
    return out;
}

// A bus of -1 sends the voice past all buses. Looping is on so that a clip can outlast any render;
// tests of one-shots switch it off.
VoiceSettings Voice(eng::ClipPtr clip, float pitch = 1, float pan = 0, int bus = -1) {
    VoiceSettings v;
    v.clip = std::move(clip);
    v.pitch = pitch;
    v.pan = pan;
    v.bus = bus;
    v.loop = true;
    return v;
}
}  // namespace

TEST(Mixer, PitchScalesTheFrequencyOfAClipAtAnotherRate) {
    // 44.1 kHz clip into a 48 kHz mix: the resampler must keep 1000 Hz at pitch 1.
    for (float pitch : {1.0f, 1.05f, 1.5f, 0.5f, 2.0f}) {
        Mixer mixer(kRate);
        mixer.Play(Voice(SineClip(1000, 1.0), pitch));
        auto left = Channel(Render(mixer, 2.0), 2, 0);
        // The tolerance is 0.2 percent, 2 Hz at pitch 1. Playing the clip's samples without
        // converting the rate would give about 1088 Hz and fail.
        EXPECT_NEAR(ZeroCrossingHz(left, kRate), 1000.0 * pitch, 1000.0 * pitch * 0.002) << "pitch " << pitch;
    }
}

TEST(Mixer, PanMovesEnergyBetweenChannels) {
    struct Case {
        float pan;
        double leftGain, rightGain;
    };
    // Panning turns down the far side and leaves the near side at full gain: 0.5 halves the left
    // and keeps the right at 1. The centre has both at 1, and a pan of 3 is held to 1.
    for (const Case& c : {Case{0, 1, 1}, Case{-1, 1, 0}, Case{1, 0, 1}, Case{0.5f, 0.5, 1},
                          Case{-0.25f, 1, 0.75}, Case{3, 0, 1}}) {
        Mixer mixer(kRate);
        mixer.Play(Voice(SineClip(440, 1.0), 1, c.pan));
        auto mix = Render(mixer, 0.5);
        const double unpanned = 0.5 / std::sqrt(2.0);
        EXPECT_NEAR(Rms(Channel(mix, 2, 0)), unpanned * c.leftGain, 0.01) << "pan " << c.pan;
        EXPECT_NEAR(Rms(Channel(mix, 2, 1)), unpanned * c.rightGain, 0.01) << "pan " << c.pan;
    }
}

TEST(Mixer, BusFiltersMeetTheirCutoffs) {
    struct Case {
        double toneHz;
        float highPass, lowPass;
        double minDb, maxDb;  // level change through the bus
    };
    // Besides the two cuts and the pass, the table covers the meeting point: at 4000 Hz both
    // filters take 3 dB, so about -6 dB has to fall between -7 and -5.
    const Case cases[] = {
        {10000, 0, 4000, -60, -12},     // muffled: the high tone is cut
        {500, 0, 4000, -1, 0.5},        // muffled: the low tone passes the low-pass
        {1000, 4000, 22000, -60, -12},  // the high-pass at 4000 cuts a 1 kHz tone
        {4000, 4000, 4000, -7, -5},     // both at the cut-off: -3 dB each
        {10000, 0, 22000, -0.2, 0.2},   // clear: untouched
        {100, 0, 22000, -0.2, 0.2},
    };
    for (const Case& c : cases) {
        Mixer mixer(kRate);
        mixer.SetBus(0, BusSettings{1, c.highPass, c.lowPass});
        mixer.Play(Voice(SineClip(c.toneHz, 1.0, kRate), 1, 0, 0));
        auto left = Channel(Render(mixer, 1.0), 2, 0);
        // The first quarter of a second is skipped, so the filters' settling doesn't count toward
        // the level. The rest is compared with the unfiltered sine's 0.354.
        const double db = Db(Rms(left, kRate / 4) / (0.5 / std::sqrt(2.0)));
        EXPECT_GE(db, c.minDb) << c.toneHz << " Hz through " << c.highPass << "/" << c.lowPass;
        EXPECT_LE(db, c.maxDb) << c.toneHz << " Hz through " << c.highPass << "/" << c.lowPass;
    }
}

TEST(Mixer, OnlyVoicesOnTheBusAreFiltered) {
    Mixer mixer(kRate);
    mixer.SetBus(0, BusSettings{1, 4000, 4000});
    // Full pan puts each voice alone in one channel, so a single render can be measured for both:
    // the left must drop by more than 12 dB while the right keeps its full level.
    mixer.Play(Voice(SineClip(10000, 1.0, kRate), 1, -1, 0));  // left, through the muffled bus
    mixer.Play(Voice(SineClip(10000, 1.0, kRate), 1, 1, -1));  // right, past it
    auto mix = Render(mixer, 0.5);
    const double full = 0.5 / std::sqrt(2.0);
    EXPECT_LT(Db(Rms(Channel(mix, 2, 0), kRate / 8) / full), -12);
    EXPECT_NEAR(Rms(Channel(mix, 2, 1), kRate / 8), full, 0.01);
}

TEST(Mixer, FilterSweepsStayStable) {
    Mixer mixer(kRate);
    mixer.Play(Voice(SineClip(3000, 1.0, kRate), 1, 0, 0));
    std::vector<float> block(2 * 480);
    for (int step = 0; step <= 100; ++step) {
        // Runs from 0 to 1 over 50 blocks of 10 ms, opening the filters from 4000/4000 to 0/22000.
        // At steps 50 and 100 it falls straight back to 0, so sudden jumps are tested along with
        // the slow sweep.
        const float i = static_cast<float>(step % 50) / 49.0f;
        mixer.SetBus(0, BusSettings{1, 4000 * (1 - i), 4000 + 18000 * i});
        mixer.Render(block.data(), 480);
        // Every sample of every block is checked, since a filter that runs away may do so long
        // after the change that upset it.
        for (float s : block) ASSERT_TRUE(std::isfinite(s) && std::fabs(s) <= 1.0f);
    }
}

TEST(Mixer, VolumesMultiplyAndLoudMixesAreLimited) {
    Mixer mixer(kRate);
    mixer.SetMasterVolume(0.5f);
    mixer.SetBus(0, BusSettings{0.5f, 0, 22000});
    auto v = Voice(SineClip(440, 1.0), 1, 0, 0);
    v.volume = 0.8f;
    mixer.Play(v);
    // Voice, bus and master volumes multiply: 0.354 * 0.8 * 0.5 * 0.5 is about 0.071.
    EXPECT_NEAR(Rms(Channel(Render(mixer, 0.5), 2, 0)), 0.5 / std::sqrt(2.0) * 0.8 * 0.5 * 0.5, 0.005);

    Mixer loud(kRate);
    // Eight equal voices in step add up to a peak of 7.2, far above full scale. The output must
    // stay within 1 yet come close to it, so simply turning the mix well down would fail too.
    for (int i = 0; i < 8; ++i) loud.Play(Voice(SineClip(440, 1.0, kRate, 0.9f)));
    auto mix = Render(loud, 0.2);
    EXPECT_LE(Peak(mix), 1.0);
    EXPECT_GT(Peak(mix), 0.99);
    // The limiter bends peaks but keeps their shape's sign and order: still a clean 440 Hz.
    EXPECT_NEAR(ZeroCrossingHz(Channel(mix, 2, 0), kRate), 440.0, 0.5);
}

TEST(Mixer, OneShotsEndAndLoopsRepeat) {
    Mixer mixer(kRate);
    auto once = Voice(SineClip(440, 0.25), 2.0f);  // a quarter second at double speed: 0.125 s
    once.loop = false;
    const uint64_t a = mixer.Play(once);
    const uint64_t b = mixer.Play(Voice(SineClip(440, 0.25)));
    Render(mixer, 0.1);
    EXPECT_TRUE(mixer.IsPlaying(a));
    // Time is the position in the clip: 0.1 s at double speed is 0.2 s in.
    EXPECT_NEAR(mixer.Time(a), 0.2, 1e-3);
    // This makes 0.15 s in all, past the one-shot's 0.125 s. Its id then reads as not playing,
    // with time 0.
    Render(mixer, 0.05);
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_EQ(mixer.Time(a), 0);
    Render(mixer, 1.0);
    EXPECT_TRUE(mixer.IsPlaying(b));
    // The loop has run for 1.15 s, which is four full passes of 0.25 s and 0.15 s of the fifth.
    EXPECT_NEAR(mixer.Time(b), std::fmod(1.15, 0.25), 1e-3);

    // The looped tone has no gap or click at the seam: every sample stays on the sine's slope.
    auto left = Channel(Render(mixer, 0.5), 2, 0);
    double maxStep = 0;
    for (size_t i = 1; i < left.size(); ++i)
        maxStep = std::max(maxStep, double(std::fabs(left[i] - left[i - 1])));
    // The steepest step of this sine is 0.5 * 2 * pi * 440 / 48000, about 0.029 per sample, and 10
    // percent is allowed on top. A click at the seam would be a larger jump.
    EXPECT_LT(maxStep, 0.5 * 2 * std::numbers::pi * 440 / kRate * 1.1);
}

TEST(Mixer, StoppedIdsStayStoppedWhenSlotsAreReused) {
    Mixer mixer(kRate);
    const uint64_t a = mixer.Play(Voice(SineClip(440, 0.5)));
    mixer.Stop(a);
    // The second voice may take over the first one's place, but it must get a new id, or holders
    // of the old id would control the wrong sound.
    const uint64_t b = mixer.Play(Voice(SineClip(440, 0.5)));
    EXPECT_NE(a, b);
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_TRUE(mixer.IsPlaying(b));
    // Stopping an id that has already ended must do nothing, above all not end the newer voice.
    mixer.Stop(a);
    EXPECT_TRUE(mixer.IsPlaying(b));
    EXPECT_EQ(mixer.Play(VoiceSettings{}), 0u);  // no clip, no voice
}

TEST(Mixer, AdvanceMovesVoicesLikeRendering) {
    Mixer mixer(kRate);
    auto once = Voice(SineClip(440, 0.5));
    once.loop = false;
    const uint64_t a = mixer.Play(once);
    const uint64_t b = mixer.Play(Voice(SineClip(440, 0.5), 1.5f));
    // Advance takes frames, so this is 0.25 s. It moves positions without producing samples, and
    // pitch still counts: 0.25 * 1.5 = 0.375.
    mixer.Advance(kRate / 4);
    EXPECT_NEAR(mixer.Time(a), 0.25, 1e-4);
    EXPECT_NEAR(mixer.Time(b), 0.375, 1e-4);
    mixer.Advance(kRate / 4);
    // The one-shot has now reached exactly its 0.5 s length, which already counts as ended. The
    // loop stands at 0.75 s, which wraps to 0.25.
    EXPECT_FALSE(mixer.IsPlaying(a));
    EXPECT_NEAR(mixer.Time(b), 0.25, 1e-4);
}

TEST(Mixer, StereoClipsBalance) {
    // Half a second of interleaved stereo: 22050 frames of two samples each.
    std::vector<float> s(2 * 22050);
    for (size_t i = 0; i < s.size() / 2; ++i) {
        // Left and right get different tones, so any mixing of one side into the other would upset
        // the measured frequencies.
        s[2 * i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 300 * double(i) / 44100));
        s[2 * i + 1] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 600 * double(i) / 44100));
    }
    auto clip = std::make_shared<eng::AudioClip>("Stereo", 44100, 2, std::move(s));
    Mixer mixer(kRate);
    mixer.Play(Voice(clip, 1, 0.5f));
    auto mix = Render(mixer, 0.4);
    auto left = Channel(mix, 2, 0), right = Channel(mix, 2, 1);
    EXPECT_NEAR(ZeroCrossingHz(left, kRate), 300, 1);
    EXPECT_NEAR(ZeroCrossingHz(right, kRate), 600, 1);
    // Pan 0.5 halves the left and leaves the right alone, the same rule as for mono clips; neither
    // side is moved across.
    EXPECT_NEAR(Rms(left) / Rms(right), 0.5, 0.01);
}
