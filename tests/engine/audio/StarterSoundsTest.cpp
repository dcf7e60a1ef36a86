// The generated sounds under assets/Audio exist in their lists and sound like their names.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Measure.h"

using namespace audiotest;

namespace {
// A clip's samples addressed by seconds. Mind the second arguments: Window takes a start and a
// duration, while Level takes a start and an end. Window(0.1, 0.2) covers 0.1 to 0.3 s, Level(0.1,
// 0.2) just 0.1 s.
struct Sound {
    std::vector<float> x;
    int rate = 0;
    float length = 0;
    size_t At(double seconds) const { return static_cast<size_t>(seconds * rate); }
    SpectrumSummary Window(double from, double seconds) const {
        return Summarise(x, rate, At(from), At(seconds));
    }
    double Level(double from, double to) const { return Rms(x, At(from), At(to)); }
};

// Uses EXPECT because ASSERT can't be used in a function that returns a value. A missing clip is
// reported and gives an empty Sound.
Sound Load(const char* list, const char* name) {
    auto clip = eng::ClipList::Load(list).Find(name);
    EXPECT_TRUE(clip) << name << " is not in " << list;
    if (!clip) return {};
    // Window and Level turn seconds into sample indexes without regard to channels, which is right
    // for mono clips.
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_LE(Peak(clip->Samples()), 0.9) << name << " must not clip";
    EXPECT_GE(Peak(clip->Samples()), 0.5) << name << " is too quiet";
    return {clip->Samples(), clip->SampleRate(), clip->Length()};
}
}  // namespace

TEST(StarterSounds, ClickIsAShortBrightTick) {
    Sound s = Load("Audio/SFXData.json", "Click");
    EXPECT_LE(s.length, 0.06f);
    // Nearly all the sound is in the first 15 ms; from 30 ms on its level must be below a quarter
    // of that.
    EXPECT_GT(s.Level(0, 0.015), 4 * s.Level(0.03, s.length));
    EXPECT_GT(s.Window(0, 0.02).centroidHz, 1500);
}

TEST(StarterSounds, CollectCoinIsTwoRisingNotes) {
    Sound s = Load("Audio/SFXData.json", "Collect Coin");
    // The first slice is four times shorter, so its frequency bins are about four times wider.
    // That is why the first note is allowed 45 Hz and the second 12.
    auto first = s.Window(0.01, 0.05), second = s.Window(0.1, 0.2);
    EXPECT_NEAR(first.peakHz, 987.8, 45);    // B5
    EXPECT_NEAR(second.peakHz, 1318.5, 12);  // E6
    EXPECT_GT(second.tonality, 0.3);
    EXPECT_GT(s.Level(0.07, 0.15), 3 * s.Level(0.4, 0.48));  // it rings out
}

TEST(StarterSounds, JumpSweepsUp) {
    Sound s = Load("Audio/SFXData.json", "Jump");
    // Both slices last 0.045 s and so have the same bin width, which keeps the two peaks
    // comparable.
    EXPECT_GT(s.Window(0.17, 0.045).peakHz, 1.6 * s.Window(0.01, 0.045).peakHz);
}

TEST(StarterSounds, WhooshIsNoiseThatSwellsAndFades) {
    Sound s = Load("Audio/SFXData.json", "Menu Whoosh 1");
    // Noise spreads its energy over many bins, so little of it lies next to the strongest one. A
    // tone would come near 1.
    EXPECT_LT(s.Window(0.2, 0.1).tonality, 0.2);
    const double middle = s.Level(0.2, 0.33);
    EXPECT_GT(middle, 2 * s.Level(0, 0.05));
    EXPECT_GT(middle, 2 * s.Level(s.length - 0.05, s.length));
}

TEST(StarterSounds, SplashIsALoudNoisyBurstThatDarkensAsItDies) {
    Sound s = Load("Audio/SFXData.json", "Water Splash 1");
    auto early = s.Window(0, 0.09), late = s.Window(0.6, 0.25);
    EXPECT_LT(early.tonality, 0.2);
    EXPECT_GT(s.Level(0, 0.1), 4 * s.Level(0.7, s.length));
    // The average frequency must fall by more than half between the start and the tail.
    EXPECT_LT(late.centroidHz, 0.5 * early.centroidHz);
}

TEST(StarterSounds, MenusIsAnEvenSeamlessLoop) {
    Sound s = Load("Audio/MusicData.json", "Menus");
    EXPECT_FLOAT_EQ(s.length, 8.0f);
    double maxStep = 0;
    for (size_t i = 1; i < s.x.size(); ++i)
        maxStep = std::max(maxStep, double(std::fabs(s.x[i] - s.x[i - 1])));
    // When the clip loops, the last sample is followed by the first. That jump may be no larger
    // than the largest step inside the clip, or the seam could be heard as a click.
    EXPECT_LE(std::fabs(s.x.front() - s.x.back()), maxStep);
    // Starts at 1, above any level a clip with peaks up to 0.9 can have, so the first bar replaces
    // it. The 8 s are compared as four parts of 2 s.
    double quietest = 1, loudest = 0;
    for (int bar = 0; bar < 4; ++bar) {
        const double level = s.Level(2.0 * bar, 2.0 * bar + 2);
        quietest = std::min(quietest, level);
        loudest = std::max(loudest, level);
    }
    // 6 dB is a ratio of about 2 between the loudest and the quietest part.
    EXPECT_LT(Db(loudest / quietest), 6);
}
