// A data asset or template file, loaded through the asset store from a folder of its own.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/data/JsonTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUpOnce();
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("duck-fuzz-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Fuzz");
    {
        std::ofstream out(root / "Fuzz" / "Input.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    eng::AssetStore store(root.string());
    store.TryLoad("Fuzz/Input");
    eng::Log::ClearRecent();
    return 0;
}
