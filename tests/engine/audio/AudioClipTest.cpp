// Decoding clips (WAV in each sample format, Ogg Vorbis), damaged files, the cache and sound lists.
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetPaths.h"
#include "engine/audio/Measure.h"
#include "engine/core/Log.h"

using namespace audiotest;

namespace {

// A WAV file of `frames` frames of a 441 Hz sine (-6 dBFS) on every channel.
std::vector<uint8_t> Wav(int formatTag, int bits, int channels, int rate, int frames) {
    std::vector<uint8_t> out;
    // Writes the lowest byte first, as WAV requires: put(0x1234, 2) gives 34 12.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    // 1000 mono frames of 16 bits take 2000 bytes.
    const uint32_t data = static_cast<uint32_t>(frames * channels * bits / 8);
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    put(36 + data, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(static_cast<uint32_t>(formatTag), 2);
    put(static_cast<uint32_t>(channels), 2);
    put(static_cast<uint32_t>(rate), 4);
    // Bytes per second, followed by bytes per frame. Both have to agree with the rate, channels
    // and bits.
    put(static_cast<uint32_t>(rate * channels * bits / 8), 4);
    put(static_cast<uint32_t>(channels * bits / 8), 2);
    put(static_cast<uint32_t>(bits), 2);
    tag("data");
    put(data, 4);
    for (int f = 0; f < frames; ++f) {
        const double v = 0.5 * std::sin(2 * std::numbers::pi * 441 * f / rate);
        for (int c = 0; c < channels; ++c) {
            // Format tag 3 means float samples. The bits are copied unchanged into an integer so
            // that put can write them, which fits 32-bit samples only.
            if (formatTag == 3) {
                float x = static_cast<float>(v);
                uint32_t u;
                std::memcpy(&u, &x, 4);
                put(u, 4);
            } else if (bits == 8) {
                // 8-bit WAV samples are unsigned with silence at 128, unlike the wider formats,
                // which are signed around 0.
                put(static_cast<uint32_t>(std::lround(128 + v * 127)), 1);
            } else {
                const double scale = bits == 16 ? 32767.0 : bits == 24 ? 8388607.0 : 2147483647.0;
                // Going through a signed integer keeps the two's complement pattern of negative
                // samples, and put then writes just the low bytes: -1 in 24 bits becomes ff ff ff.
                put(static_cast<uint32_t>(static_cast<int32_t>(std::lround(v * scale))), bits / 8);
            }
        }
    }
    return out;
}

// A file that cannot be opened gives an empty list, not an error.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(AudioClip, DecodesEveryWavSampleFormat) {
    struct Case {
        int formatTag, bits, channels;
    };
    for (const Case& c : {Case{1, 8, 1}, Case{1, 16, 1}, Case{1, 16, 2}, Case{1, 24, 1}, Case{1, 32, 2},
                          Case{3, 32, 1}, Case{1, 16, 4}}) {
        // 11025 frames at 22050 Hz last 0.5 s, and 441 Hz has a period of exactly 50 frames at
        // that rate.
        auto clip = eng::DecodeClip("Tone", Wav(c.formatTag, c.bits, c.channels, 22050, 11025));
        ASSERT_TRUE(clip) << c.bits << "-bit, " << c.channels << " channels";
        EXPECT_EQ(clip->SampleRate(), 22050);
        // Mono stays mono, and the four-channel case comes out as stereo.
        EXPECT_EQ(clip->Channels(), c.channels >= 2 ? 2 : 1);
        EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
        auto left = Channel(clip->Samples(), clip->Channels(), 0);
        // The tolerance leaves room for 8-bit samples, whose steps are about 0.008 wide.
        EXPECT_NEAR(Peak(left), 0.5, 0.01);
        EXPECT_NEAR(ZeroCrossingHz(left, 22050), 441, 0.5);
    }
}

TEST(AudioClip, DecodesOggVorbis) {
    auto bytes = ReadBytes(std::string(DUCK_SOURCE_DIR) + "/tests/engine/audio/fixtures/tone-440-880.ogg");
    auto clip = eng::DecodeClip("Tone", bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_NEAR(clip->Length(), 0.5, 0.01);
    // The two channels carry different tones, so swapped or mixed channels would show up.
    EXPECT_NEAR(ZeroCrossingHz(Channel(clip->Samples(), 2, 0), 44100), 440, 1);
    EXPECT_NEAR(ZeroCrossingHz(Channel(clip->Samples(), 2, 1), 44100), 880, 2);
}

TEST(AudioClip, DamagedDataIsLoggedAndGivesNoClip) {
    auto wav = Wav(1, 16, 1, 22050, 1000);
    auto ogg = ReadBytes(std::string(DUCK_SOURCE_DIR) + "/tests/engine/audio/fixtures/tone-440-880.ogg");
    std::vector<uint8_t> badFormat = wav;
    // Byte 20 is the low byte of the format tag, after the 12-byte RIFF header and the 8-byte
    // chunk header.
    badFormat[20] = 0x55;  // an unknown compression tag
    std::vector<uint8_t> noData = Wav(1, 16, 1, 22050, 0);
    std::vector<uint8_t> garbage(300, 0x7f);
    std::vector<uint8_t> oggHeaderOnly(ogg.begin(), ogg.begin() + 40);
    // The headers stay whole here and only the end is missing. Such a file must give no clip
    // rather than a shortened one. The fixture has to be longer than the 1000 bytes cut off.
    std::vector<uint8_t> oggCutInAudio(ogg.begin(), ogg.end() - 1000);
    std::vector<uint8_t> oggCorrupt = ogg;
    // The first 200 bytes stay as they were, so the data still begins like an Ogg file and the
    // damage is met further in.
    for (size_t i = 200; i < oggCorrupt.size(); i += 7) oggCorrupt[i] ^= 0x5a;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    for (const Case& c :
         {Case{"empty", {}}, Case{"garbage", garbage}, Case{"truncated WAV", {wav.begin(), wav.begin() + 30}},
          Case{"unknown WAV format", badFormat}, Case{"WAV without samples", noData},
          Case{"Ogg header only", oggHeaderOnly}, Case{"Ogg with damaged headers", oggCorrupt},
          Case{"Ogg cut inside its audio", oggCutInAudio}}) {
        eng::Log::ClearRecent();
        EXPECT_FALSE(eng::DecodeClip("Broken", c.bytes)) << c.what;
        EXPECT_TRUE(eng::Log::Contains("Sound \"Broken\"")) << c.what;
    }
}

// Gives each test a temporary asset folder with a few small sounds, and puts the former asset root
// back afterwards. The root and the clip cache are shared by the whole process, so both are reset
// on the way in and on the way out.
class ClipListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = eng::AssetRoot();
        root_ = std::filesystem::temp_directory_path() /
                ("cliplist-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "Audio/A");
        std::filesystem::create_directories(root_ / "Audio/B");
        // The lengths differ, so a frame count tells which file was found: 800, 1600 or 2400. Coin
        // and coin differ only in case, which needs a file system that keeps them apart.
        Write("Audio/A/Coin.wav", Wav(1, 16, 1, 8000, 800));
        Write("Audio/B/Coin.wav", Wav(1, 16, 1, 8000, 1600));
        Write("Audio/A/coin.wav", Wav(1, 16, 1, 8000, 2400));
        Write("Audio/A/Broken.wav", {1, 2, 3});
        eng::SetAssetRoot(root_.string());
        // Clips are cached by path, so one loaded under another root could otherwise be returned
        // here.
        eng::ClearClipCache();
        eng::Log::ClearRecent();
    }
    void TearDown() override {
        eng::SetAssetRoot(saved_);
        eng::ClearClipCache();
        std::filesystem::remove_all(root_);
    }
    // The folder must already exist. The temporary stream closes at the end of the statement, so
    // the file is complete before anything loads it.
    void Write(const std::string& rel, const std::vector<uint8_t>& bytes) {
        std::ofstream(root_ / rel, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string saved_;
    std::filesystem::path root_;
};

TEST_F(ClipListTest, FindsByExactNameFirstMatchInListOrder) {
    auto list = eng::ClipList::FromJson(
        {{"sounds",
          {"Audio/B/Coin.wav", "Audio/A/Coin.wav", "Audio/A/coin.wav", "Audio/A/Missing.wav", 7, ""}}},
        "Test list");
    // The missing file, the number and the empty text get no entry, while duplicate names are both
    // kept.
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"Coin", "Coin", "coin"}));
    EXPECT_TRUE(eng::Log::Contains("no sound file at Audio/A/Missing.wav"));
    EXPECT_TRUE(eng::Log::Contains("expected asset paths, found 7"));
    auto coin = list.Find("Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->Frames(), 1600);  // the B folder's, listed first
    ASSERT_TRUE(list.Find("coin"));
    EXPECT_EQ(list.Find("coin")->Frames(), 2400);
    EXPECT_FALSE(list.Find("COIN"));
    EXPECT_FALSE(list.Find("Coin "));
    EXPECT_EQ(list.Find("Coin"), coin);  // cached: one decode per path
    // Only the two clips that Find returned were decoded. The second Coin is hidden by the first
    // and never loaded.
    EXPECT_EQ(eng::ClipCacheSize(), 2u);
}

TEST_F(ClipListTest, BadListsAndClipsAreLoggedAndEmpty) {
    Write("Audio/NotJson.json", {'{', 'x'});
    Write("Audio/NoSounds.json", {'{', '}'});
    EXPECT_EQ(eng::ClipList::Load("Audio/NotJson.json").Size(), 0u);
    EXPECT_TRUE(eng::Log::Contains("is not valid JSON"));
    EXPECT_EQ(eng::ClipList::Load("Audio/NoSounds.json").Size(), 0u);
    EXPECT_TRUE(eng::Log::Contains("expected an object with a \"sounds\" array"));
    EXPECT_EQ(eng::ClipList::Load("Audio/Nowhere.json").Size(), 0u);
    EXPECT_TRUE(eng::Log::Contains("Sound list missing"));
    EXPECT_EQ(eng::ClipList::Load("../outside.json").Size(), 0u);

    auto list = eng::ClipList::FromJson({{"sounds", {"Audio/A/Broken.wav"}}}, "Test list");
    // The list accepts a file because it exists. Its contents are decoded only when Find asks for
    // it, and that is where the damage is logged.
    EXPECT_TRUE(list.Has("Broken"));
    EXPECT_FALSE(list.Find("Broken"));
    EXPECT_TRUE(eng::Log::Contains("Sound \"Broken\""));
    EXPECT_FALSE(eng::LoadClip("Audio/A/Gone.wav"));
    EXPECT_TRUE(eng::Log::Contains("Sound file missing"));
}
