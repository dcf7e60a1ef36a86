// What one save and one slot read cost: the whole profile (2500 map cells, 300 NPCs) as JSON,
// encrypted and Base64-encoded, and back with sanitising; and inventory lookups in a full bag.
#include <benchmark/benchmark.h>

#include "engine/assets/AssetPaths.h"
#include "engine/data/AssetStore.h"
#include "profile/Items.h"
#include "profile/SaveData.h"

namespace {
// Played builds one fixed, well-filled profile, with every third of 2500 map cells (834) and every
// seventh of 300 NPCs (43) set, plus 200 coin strings, so encoding and decoding work on the same
// data in every run. The lookup benchmark uses no profile and fills the static Items::inventory
// itself.
SaveData::SaveProfile Played() {
    SaveData::SaveProfile p;
    for (int i = 0; i < 2500; i += 3) p.clearedMapPixels[i] = 1;
    for (int i = 0; i < 300; i += 7) p.npcProgress[i] = 2;
    for (int i = 0; i < 200; ++i) p.collectedCoins.push_back(std::to_string(i) + " " + std::to_string(-i));
    p.stats.SetLevels(40);
    return p;
}

void BM_EncodeProfile(benchmark::State& state) {
    SaveData::SaveProfile p = Played();
    for (auto _ : state) benchmark::DoNotOptimize(SaveData::EncodeProfile(p));
}
BENCHMARK(BM_EncodeProfile)->Unit(benchmark::kMicrosecond);

void BM_DecodeProfile(benchmark::State& state) {
    // Encoded once before the loop, so only the decoding is timed.
    std::string stored = SaveData::EncodeProfile(Played());
    for (auto _ : state) benchmark::DoNotOptimize(SaveData::DecodeProfile(stored, "bench"));
}
BENCHMARK(BM_DecodeProfile)->Unit(benchmark::kMicrosecond);

void BM_InventoryLookups(benchmark::State& state) {
    eng::ResetAssets(eng::AssetRoot());
    // The library may call this function several times to settle on an iteration count, and the
    // static inventory would otherwise keep what the last call added.
    Items::inventory.clear();
    for (const auto& item : Items::items()) Items::AddToInventory(item);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Items::GetCountInInventory<Consumable>(6));
        benchmark::DoNotOptimize(Items::InventoryContains<QuestItem>(28));
        benchmark::DoNotOptimize(Items::GetStockCount(*Items::GetItem<Hat>(30)));
    }
    state.SetLabel(std::to_string(Items::inventory.size()) + " entries");
}
BENCHMARK(BM_InventoryLookups)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
