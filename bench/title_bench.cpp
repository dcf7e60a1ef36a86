// Opening the title screen with every slot taken: five stored profiles decrypted and read, five
// cards and portraits built and laid out. The target: well under one frame (16 ms), so the screen
// shows at once after the splash.
#include <benchmark/benchmark.h>

#include "core/audio/SoundPlayers.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/PointerEvents.h"
#include "profile/SaveData.h"

namespace {
void BM_OpenTitleScreenWithFiveDucks(benchmark::State& state) {
    eng::TestWorld world;
    eng::AddMemoryPreferences(world.GetEngine());
    eng::AddRenderSystem(world.GetEngine())->SetScreenSize(1920, 1080);
    AddSoundPlayers(world.GetEngine());
    eng::PointerEvents::AddTo(world.GetEngine());
    for (int slot = 0; slot < SaveData::kRegularSlots; ++slot) {
        SaveData::SaveProfile p;
        p.name = "Duck " + std::to_string(slot);
        p.timeLastPlayed = slot;
        eng::Prefs().SetString(SaveData::SlotKey(slot), SaveData::EncodeProfile(p));
    }
    SaveData::showDebug = false;
    for (auto _ : state) {
        world.LoadScene("Title Screen");
        world.Step();
    }
    SaveData::showDebug = true;
}
BENCHMARK(BM_OpenTitleScreenWithFiveDucks)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
