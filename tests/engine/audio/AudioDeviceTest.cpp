// The device output end to end: SDL's disk driver writes the final mix to a file, which is measured.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/Measure.h"
#include "engine/testing/TestWorld.h"

using namespace audiotest;

TEST(AudioDevice, TheDiskDriverHearsPitchPanAndTheMuffledBus) {
    const auto file =
        std::filesystem::temp_directory_path() /
        ("duck-mix-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".raw");
    // SDL reads these variables when audio starts, so they must be set before the audio system is
    // added below.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    int rate = 0;
    {
        // The world lives in this inner block so that the device is closed, and its file finished,
        // before the mix is read.
        eng::TestWorld world;
        auto& audio = eng::AudioSystem::AddTo(world.GetEngine(), eng::AudioSystem::Backend::Device);
        if (!audio.OnDevice()) GTEST_SKIP() << "SDL has no disk audio driver here";
        EXPECT_EQ(audio.Recording(), nullptr);
        rate = audio.SampleRate();
        audio.Bus("Music").SetFloat("highPass", 4000);
        audio.Bus("Music").SetFloat("lowPass", 4000);

        auto* speaker = world.Create("Speaker");
        auto* tone = speaker->AddBehaviour<eng::AudioSource>();
        // 1000 Hz at pitch 1.5 is heard as 1500 Hz, the value measured on the right channel.
        tone->clip = SineClip(1000, 1.0);
        tone->pitch = 1.5f;
        tone->pan = 1;
        tone->loop = true;
        auto* muffled = speaker->AddBehaviour<eng::AudioSource>();
        muffled->clip = SineClip(10000, 1.0, 48000);
        muffled->pan = -1;
        muffled->loop = true;
        muffled->outputBus = "Music";
        tone->Play();
        muffled->Play();
        // The device consumes sound in real time, so the loop has to wait as well: 30 steps of 16
        // ms give about half a second.
        for (int i = 0; i < 30; ++i) {
            world.Step();
            SDL_Delay(16);
        }
    }
    // Tests that open audio later must not write to a file.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    std::ifstream in(file, std::ios::binary);
    std::vector<float> mix;
    // The file holds bare floats without a header, with left and right samples in turn.
    for (float s; in.read(reinterpret_cast<char*>(&s), sizeof s);) mix.push_back(s);
    std::filesystem::remove(file);
    auto left = Channel(mix, 2, 0), right = Channel(mix, 2, 1);
    // The mix may begin with silence before the tones start, so measuring waits for the first
    // sound on the right.
    size_t start = 0;
    while (start < right.size() && right[start] == 0) ++start;
    ASSERT_GT(right.size(), start + static_cast<size_t>(rate / 5)) << "the device wrote too little";
    // A further 50 ms are skipped so that the start of the sound does not affect the figures.
    const size_t from = start + static_cast<size_t>(rate / 20);
    EXPECT_NEAR(ZeroCrossingHz(right, rate, from), 1500, 3);
    // A sine with peak 0.5 has an RMS of about 0.354, so full right pan must neither raise nor
    // lower the level.
    EXPECT_NEAR(Rms(right, from), 0.5 / std::sqrt(2.0), 0.02);
    // Left holds only the 10 kHz tone through the 4000 Hz low-pass.
    EXPECT_LT(Db(Rms(left, from) / (0.5 / std::sqrt(2.0))), -12);
}
