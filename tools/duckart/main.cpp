// duckart: draws the duck's sprites from the shapes in this folder into SVG files under
// assets/Sprites/Vavo and writes the manifests that list them (assets/Vavo/*.json).
//   duckart [--out DIR] [--check] [--threads N]
// --check draws in memory and fails when a file on disk differs or a stale sprite is left over.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "Manifest.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line endings as they are, so the comparison in main is byte for byte. A file
// that can't be opened reads as empty text.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// Returns 0 on success, 1 when --check finds a difference and 2 for a bad command line.
int main(int argc, char** argv) {
    fs::path outDir = fs::path(DUCK_SOURCE_DIR) / "assets";
    bool check = false;
    int threads = 8;
    // An option that lacks its value fails the i + 1 test and ends in the usage message. A thread
    // count that isn't a number reads as 0 and is raised to 1.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check")
            check = true;
        else if (arg == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else if (arg == "--threads" && i + 1 < argc)
            threads = std::max(1, std::atoi(argv[++i]));
        else {
            std::cerr << "usage: duckart [--out DIR] [--check] [--threads N]\n";
            return 2;
        }
    }

    art::AssetSet set;
    // Both builders add to the same set before Write runs once over it. Resolve then works on each
    // manifest after Write and before dump turns it into text, so this order has to stay.
    art::Json holder = art::BuildHolder(set);
    art::Json items = art::BuildItemGraphics(set);
    set.Write(threads);
    set.Resolve(holder);
    set.Resolve(items);

    // Keys are paths relative to outDir with forward slashes, the form generic_string gives below;
    // with other separators current sprites would look stale. The map's sorting keeps the messages
    // in a steady order.
    std::map<std::string, std::string> outputs;
    for (const auto& [path, written] : set.Written()) outputs[path] = written.text;
    outputs["Vavo/VavoGraphicsHolder.json"] = holder.dump(1) + "\n";
    outputs["Vavo/ItemGraphics.json"] = items.dump(1) + "\n";

    // Only .svg files under Sprites/Vavo can become stale, so other files there are left alone.
    // Names are gathered first and removed later, which avoids changing the folder while it is
    // being walked.
    std::set<std::string> stale;
    const fs::path spriteDir = outDir / "Sprites/Vavo";
    if (fs::exists(spriteDir))
        for (const auto& e : fs::recursive_directory_iterator(spriteDir))
            if (e.is_regular_file() && e.path().extension() == ".svg") {
                const std::string rel = fs::relative(e.path(), outDir).generic_string();
                if (!outputs.count(rel)) stale.insert(rel);
            }

    int differences = 0;
    for (const auto& [rel, text] : outputs) {
        const fs::path path = outDir / rel;
        const bool same = fs::exists(path) && ReadText(path) == text;
        // A file that already matches isn't rewritten, so it keeps its modification time.
        if (same) continue;
        // In check mode a missing file counts as a difference too, and the continue keeps the disk
        // untouched.
        if (check) {
            std::cerr << "duckart: " << rel << " does not match its drawing (run duckart to redraw)\n";
            ++differences;
            continue;
        }
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Stale sprites are reported and counted under --check, and deleted in a normal run.
    for (const std::string& rel : stale) {
        if (check) {
            std::cerr << "duckart: " << rel << " is not drawn by duckart any more\n";
            ++differences;
        } else {
            fs::remove(outDir / rel);
        }
    }
    if (check) {
        std::cout << "duckart: " << outputs.size() << " files checked, " << differences << " differ\n";
        return differences == 0 ? 0 : 1;
    }
    std::cout << "duckart: " << outputs.size() << " files up to date in " << outDir << "\n";
    return 0;
}
