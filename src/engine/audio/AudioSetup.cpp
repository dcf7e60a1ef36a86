// The game binary gets the device output in a window and the null output when headless.
#include "engine/data/AssetStore.h"
#include "engine/app/App.h"
#include "engine/app/Platform.h"
#include "engine/audio/Audio.h"

namespace eng {
namespace {
[[maybe_unused]] const bool registered = [] {
    RegisterOwnFormat("Audio/SFXData");
    RegisterOwnFormat("Audio/MusicData");
    AddEngineSetup([](Engine& engine, const AppOptions&) {
        AudioSystem::AddTo(
            engine, Platform::Get().Headless() ? AudioSystem::Backend::Null : AudioSystem::Backend::Device);
    });
    return true;
}();
}  // namespace
}  // namespace eng
