// sfxgen: renders the game's sound effects and music from recipes into WAV files and writes the
// sound lists that name them.
//   sfxgen [--recipes FILE] [--out DIR] [--check]
// --check renders in memory and fails when a file on disk differs from its recipe.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "Recipe.h"

namespace fs = std::filesystem;

namespace {

// Builds the whole file in memory, so that main can either write it or compare it with the disk.
// The sample list becomes 16-bit mono data behind a fixed 44-byte header, and SameWav relies on
// that header length.
std::vector<uint8_t> EncodeWav(const sfxgen::RenderedClip& clip) {
    std::vector<uint8_t> out;
    // Writes the low `bytes` bytes of v, least significant first, as WAV requires: put(0x1234, 2)
    // appends 0x34 and then 0x12.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    out.reserve(44 + dataBytes);
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field, so it is the 44 header bytes less 8,
    // plus the samples: 100 samples give 36 + 200 = 236.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<uint32_t>(clip.sampleRate), 4);
    // Bytes per second: two bytes for each mono sample, so a rate of 44100 gives 88200.
    put(static_cast<uint32_t>(clip.sampleRate * 2), 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (float s : clip.samples) {
        // Clamping comes before scaling, so an overdriven sample flattens at the peak instead of
        // wrapping round to the opposite sign. 1.0 becomes 32767 and -1.0 becomes -32767.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put(static_cast<uint32_t>(static_cast<int16_t>(v)), 2);
    }
    return out;
}

// Returns an empty vector when the size cannot be read, as for a missing file. In check mode that
// differs from any rendered WAV or list text, so a missing file counts as stale.
std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) return {};
    std::vector<uint8_t> bytes(size);
    std::ifstream(path, std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    return bytes;
}

// Same header and every sample within one step: float rounding may differ between builds.
bool SameWav(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // The size test comes first because memcmp and the sample loop read both buffers up to the
    // length of a.
    if (a.size() != b.size() || a.size() < 44 || std::memcmp(a.data(), b.data(), 44) != 0) return false;
    for (size_t i = 44; i + 1 < a.size(); i += 2) {
        int16_t x, y;
        std::memcpy(&x, &a[i], 2);
        std::memcpy(&y, &b[i], 2);
        // The subtraction is done in int, so even samples at opposite extremes cannot overflow.
        // 100 against 101 passes, 100 against 102 fails.
        if (std::abs(x - y) > 1) return false;
    }
    return true;
}

// Appends the clips of each file named in "include" (relative to the recipe file), in order, so the
// recipes can be kept in files of one kind each.
bool MergeIncludes(nlohmann::json& recipes, const fs::path& recipesPath) {
    // Without an "include" entry the recipes stay as they are. Otherwise included clips land
    // behind the main file's own, and that order carries on into the sound lists.
    if (!recipes.contains("include")) return true;
    if (!recipes["include"].is_array()) {
        std::cerr << "sfxgen: \"include\" must be a list of recipe files\n";
        return false;
    }
    if (!recipes.contains("clips")) recipes["clips"] = nlohmann::json::array();
    for (const auto& name : recipes["include"]) {
        if (!name.is_string()) {
            std::cerr << "sfxgen: \"include\" must name files, found " << name.dump() << "\n";
            return false;
        }
        // An absolute name replaces the recipe folder, as path joining does. Only the part's
        // "clips" are taken over, so an "include" inside an included file is not followed.
        const fs::path path = recipesPath.parent_path() / name.get<std::string>();
        std::ifstream in(path);
        nlohmann::json part = nlohmann::json::parse(in, nullptr, false);
        if (!in || part.is_discarded() || !part.contains("clips") || !part["clips"].is_array()) {
            std::cerr << "sfxgen: " << path << " is missing or has no \"clips\" list\n";
            return false;
        }
        for (auto& clip : part["clips"]) recipes["clips"].push_back(std::move(clip));
    }
    return true;
}

}  // namespace

// Exit codes: 0 when done or matching, 1 when --check finds stale files, 2 for bad arguments or
// unusable recipes.
int main(int argc, char** argv) {
    fs::path recipesPath = fs::path(DUCK_SOURCE_DIR) / "tools/sfxgen/recipes.json";
    fs::path outDir = fs::path(DUCK_SOURCE_DIR) / "assets/Audio";
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--check") {
            check = true;
        } else if ((arg == "--recipes" || arg == "--out") && i + 1 < argc) {
            (arg == "--out" ? outDir : recipesPath) = argv[++i];
        } else {
            std::cerr << "usage: sfxgen [--recipes FILE] [--out DIR] [--check]\n";
            return 2;
        }
    }
    std::ifstream in(recipesPath);
    // With exceptions switched off, a parse failure comes back as a discarded value, which the
    // test below turns into a message.
    nlohmann::json recipes = nlohmann::json::parse(in, nullptr, false);
    if (!in || recipes.is_discarded()) {
        std::cerr << "sfxgen: " << recipesPath << " is missing or not valid JSON\n";
        return 2;
    }
    if (!MergeIncludes(recipes, recipesPath)) return 2;
    std::vector<sfxgen::RenderedClip> clips;
    try {
        clips = sfxgen::RenderRecipes(recipes);
    } catch (const std::exception& e) {
        std::cerr << "sfxgen: " << e.what() << "\n";
        return 2;
    }

    // Sound lists: folder -> list file, each naming its clips by asset path in recipe order.
    const std::string assetFolder = recipes.value("assetFolder", "Audio");
    // Kept in a named variable because items() only refers to its object, which has to outlive the
    // loop.
    const nlohmann::json listFiles = recipes.value("lists", nlohmann::json::object());
    // Keyed by list file, not by folder: two folders that name the same file share one list, with
    // their clips mixed in recipe order.
    std::map<std::string, nlohmann::json> lists;
    std::map<std::string, std::string> listOfFolder;
    for (const auto& [folder, file] : listFiles.items()) {
        listOfFolder[folder] = file.get<std::string>();
        // Starting from an empty array means that a list whose folders hold no clips is still
        // written, with an empty "sounds".
        lists[file.get<std::string>()]["sounds"] = nlohmann::json::array();
    }

    int stale = 0;
    for (const auto& clip : clips) {
        const fs::path rel = fs::path(clip.folder) / (clip.name + ".wav");
        // A clip whose folder has no list is still rendered or checked, just not listed. With
        // asset folder "Audio", folder "ui" and name "click" the entry is "Audio/ui/click.wav";
        // generic_string keeps the slashes forward on every platform.
        if (auto it = listOfFolder.find(clip.folder); it != listOfFolder.end())
            lists[it->second]["sounds"].push_back((fs::path(assetFolder) / rel).generic_string());
        const std::vector<uint8_t> wav = EncodeWav(clip);
        const fs::path path = outDir / rel;
        if (check) {
            if (!SameWav(wav, ReadFile(path))) {
                std::cerr << "sfxgen: " << path << " does not match its recipe\n";
                ++stale;
            }
            continue;
        }
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        // The cast forces a floating-point division: 22050 samples at 44100 print 0.5, where
        // integers would give 0.
        std::cout << path.string() << ": " << clip.samples.size() / static_cast<double>(clip.sampleRate)
                  << " s\n";
    }
    // Runs after the clip loop because the lists are complete only then.
    for (const auto& [file, list] : lists) {
        const fs::path path = outDir / (file + ".json");
        const std::string text = list.dump(2) + "\n";
        if (check) {
            const auto disk = ReadFile(path);
            if (std::string(disk.begin(), disk.end()) != text) {
                std::cerr << "sfxgen: " << path << " does not list the recipes' clips\n";
                ++stale;
            }
            continue;
        }
        std::ofstream(path) << text;
    }
    if (check && stale)
        std::cerr << "sfxgen: " << stale << " file(s) out of date; run sfxgen to rebuild them\n";
    if (check && !stale) std::cout << "sfxgen: " << clips.size() << " clips match their recipes\n";
    // stale grows only under --check, so a rendering run that gets this far returns 0.
    return stale ? 1 : 0;
}
