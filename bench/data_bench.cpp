// Data layer timings: loading every asset folder, writing a profile-sized value through the
// preferences store (with its syncs to disk; target under 5 ms), and the text a save encrypts.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/data/AssetStore.h"
#include "engine/data/JsonRecord.h"
#include "engine/prefs/FilePreferences.h"

namespace {

void BM_LoadEveryAssetFolder(benchmark::State& state) {
    size_t assets = 0;
    for (auto _ : state) {
        // A new store for each pass, so nothing held by the previous one can shorten the load. Its
        // construction and destruction are timed too.
        eng::AssetStore store(eng::AssetRoot());
        // Reset so the counter reports one pass, not the sum over all iterations.
        assets = 0;
        for (const auto& folder : store.Folders()) assets += store.LoadFolder(folder).size();
        benchmark::DoNotOptimize(assets);
    }
    state.counters["assets"] = static_cast<double>(assets);
}
BENCHMARK(BM_LoadEveryAssetFolder)->Unit(benchmark::kMicrosecond);

// On the build folder's disk, not a memory file system, so the syncs cost what they cost.
void BM_FlushProfileSizedValue(benchmark::State& state) {
    const std::string folder = (std::filesystem::current_path() / "bench-prefs").string();
    // Clears what an interrupted run may have left, so the store starts from an empty folder.
    std::filesystem::remove_all(folder);
    eng::FilePreferences prefs(folder);
    std::string value(40 * 1024, 'A');
    int n = 0;
    for (auto _ : state) {
        // Rewrites one byte in place, so the size stays at 40,960 bytes. With n = 27, for example,
        // index 27 becomes 'B'. The index wraps at the value's length and the letter after 26.
        value[n % value.size()] = static_cast<char>('A' + n % 26);
        ++n;
        prefs.SetString("profile 0", value);
        // Marks the run as failed and makes the loop end at its next check, so a failed write is
        // not reported as a timing.
        if (!prefs.Flush()) state.SkipWithError("flush failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(value.size()));
    std::filesystem::remove_all(folder);
}
// Waiting for the disk uses little CPU time, so wall-clock time is what has to be measured here.
BENCHMARK(BM_FlushProfileSizedValue)->Unit(benchmark::kMillisecond)->UseRealTime();

// Nested in ProfileShape, so the JSON code also handles a list of 26 objects and not just plain
// values.
struct Quest {
    int currentStep = 0;
    bool stepStarted = false;
    int status = 0;
    ENG_RECORD(currentStep, stepStarted, status)
};

// Shaped like a saved game's largest parts: the fog grid, NPC progress, quests and names.
struct ProfileShape {
    std::string name = "Player";
    std::vector<std::string> collectedCoins = std::vector<std::string>(200, "-123 45");
    std::vector<int> clearedMapPixels = std::vector<int>(2500, 1);
    std::vector<int> npcProgress = std::vector<int>(300, 2);
    std::vector<Quest> quests = std::vector<Quest>(26);
    eng::Vec3 overworldPosition{-18, -17, 0};
    float arenaWinStreakBonus = 1.25f;
    ENG_RECORD(name, collectedCoins, clearedMapPixels, npcProgress, quests, overworldPosition,
               arenaWinStreakBonus)
};

// Times the whole chain: record to JSON, JSON to AES-CBC ciphertext, ciphertext to Base64. Base64
// turns 3 bytes into 4 characters, so the stored text is about a third longer than the JSON.
void BM_EncodeProfileShapedRecord(benchmark::State& state) {
    ProfileShape profile;
    // A 32-byte key means AES-256, and CBC needs an IV of one 16-byte block. Both are built once,
    // outside the timing.
    const eng::crypto::Bytes key(32, 7), iv(16, 3);
    size_t size = 0;
    for (auto _ : state) {
        std::string text = eng::ToJsonText(profile);
        std::string stored =
            eng::crypto::Base64Encode(eng::crypto::AesCbcEncrypt(key, iv, eng::crypto::AsBytes(text)));
        size = stored.size();
        benchmark::DoNotOptimize(stored);
    }
    state.counters["stored bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeProfileShapedRecord)->Unit(benchmark::kMicrosecond);

// Times JSON parsing alone, with no Base64 or decryption, so it is not the mirror image of the
// encode figure.
void BM_DecodeProfileShapedRecord(benchmark::State& state) {
    const std::string text = eng::ToJsonText(ProfileShape{});
    for (auto _ : state) {
        // A fresh record for each pass, so building its default lists is part of the measured
        // time.
        ProfileShape back;
        benchmark::DoNotOptimize(eng::ReadJsonText(text, back));
    }
}
BENCHMARK(BM_DecodeProfileShapedRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

// Spelled out instead of using BENCHMARK_MAIN() because the log level has to be set before any
// benchmark runs.
int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows. Anything left over, such as a mistyped
    // flag, ends the program with 1 before a benchmark starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
