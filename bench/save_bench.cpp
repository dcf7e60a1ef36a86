// What a save costs the game thread: encoding the played profile into its slot and handing the
// store to the writer thread, with one slot and with five taken. The writer's syncs happen off the
// frame; the target is under 1 ms at p99. The last benchmark is the old way (waiting for the
// device) for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/FilePreferences.h"
#include "engine/testing/TestWorld.h"
#include "profile/SaveData.h"

namespace {
SaveData::SaveProfile Played(int slot) {
    SaveData::SaveProfile p;
    p.id = slot;
    p.openedMenu = true;
    for (int i = 0; i < 2500; i += 3) p.clearedMapPixels[i] = 1;
    for (int i = 0; i < 300; i += 7) p.npcProgress[i] = 2;
    for (int i = 0; i < 200; ++i) p.collectedCoins.push_back(std::to_string(i) + " " + std::to_string(-i));
    p.stats.SetLevels(40);
    return p;
}

void Percentiles(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

// On the build folder's disk, so the syncs cost what they cost.
void SaveLatency(benchmark::State& state, bool wait) {
    const std::string folder = (std::filesystem::current_path() / "bench-saves").string();
    std::filesystem::remove_all(folder);
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    std::vector<double> ms;
    {
        eng::TestWorld world;
        auto* store = eng::AddFilePreferences(world.GetEngine(), folder);
        const int slots = static_cast<int>(state.range(0));
        for (int slot = 1; slot < slots; ++slot)
            SaveData::SetString(SaveData::SlotKey(slot), Played(slot).ToJson());
        store->Flush();
        SaveData::currentSaveProfile = Played(0);
        int n = 0;
        for (auto _ : state) {
            SaveData::currentSaveProfile.coins = ++n;
            auto start = std::chrono::steady_clock::now();
            if (wait) {
                SaveData::currentSaveProfile.inventoryData.UpdateData();
                SaveData::SetString(SaveData::SlotKey(0), SaveData::currentSaveProfile.ToJson());
                if (!store->Flush()) state.SkipWithError("flush failed");
            } else {
                SaveData::Save(false);
            }
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            // The next save comes some frames later; let this one land first.
            state.PauseTiming();
            store->WaitForWrites();
            state.ResumeTiming();
        }
    }
    Percentiles(state, ms);
    std::filesystem::remove_all(folder);
}

void BM_SaveOnTheGameThread(benchmark::State& state) {
    SaveLatency(state, false);
}
BENCHMARK(BM_SaveOnTheGameThread)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_SaveWaitingForTheDevice(benchmark::State& state) {
    SaveLatency(state, true);
}
BENCHMARK(BM_SaveWaitingForTheDevice)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(300);
}  // namespace

BENCHMARK_MAIN();
