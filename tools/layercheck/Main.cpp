// Reads every #include of the game's sources and fails on one that runs against the layering:
// the engine below everything, core below every game folder, profile and looks below the rest, the
// training framework below the trainings, the overworld, the story and the competitions; one
// training folder never reaches into another; small state headers (`*State.h`) that include
// nothing but the engine, the standard library and profile's plain records are reachable from anywhere.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string target;  // path below the source root
    int line = 0;
};

struct Source {
    std::string path;  // below the source root
    std::vector<Include> includes;
};

// Areas and their ranks; an area may include the areas ranked below it. Shop and competitions are
// peers, the developer tools and the entry point sit on top.
const std::map<std::string, int> kRanks = {
    {"engine", 0},    {"core", 1},  {"profile", 2},      {"looks", 3}, {"training", 4},  {"trainings", 5},
    {"overworld", 6}, {"story", 7}, {"competitions", 8}, {"shop", 8},  {"devtools", 10}, {"", 11},
};

std::string AreaOf(const std::string& path) {
    auto slash = path.find('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// "trainings/speed/X.h" -> "trainings/speed"; other areas are their own folder.
std::string UnitOf(const std::string& path) {
    std::string area = AreaOf(path);
    if (area != "trainings") return area;
    auto second = path.find('/', area.size() + 1);
    return second == std::string::npos ? area : path.substr(0, second);
}

bool IsStateHeader(const std::string& path) {
    std::string name = fs::path(path).filename().string();
    return name.size() > 7 && name.compare(name.size() - 7, 7, "State.h") == 0;
}

std::vector<Source> ReadSources(const fs::path& root) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::vector<Source> sources;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        auto ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".hpp" && ext != ".inc") continue;
        Source source;
        source.path = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch match;
            if (!std::regex_search(text, match, kInclude)) continue;
            std::string target = match[1].str();
            if (fs::exists(root / target)) source.includes.push_back({target, number});
        }
        sources.push_back(std::move(source));
    }
    std::sort(sources.begin(), sources.end(),
              [](const Source& a, const Source& b) { return a.path < b.path; });
    return sources;
}

class Checker {
  public:
    explicit Checker(const std::vector<Source>& sources) {
        for (const auto& source : sources) byPath_[source.path] = &source;
    }

    // A plain header is an engine header, a state header or a profile record, and reaches nothing
    // else of the game.
    bool IsPlain(const std::string& path) {
        if (AreaOf(path) == "engine") return true;
        if (AreaOf(path) != "profile" && !IsStateHeader(path)) return false;
        if (auto known = plain_.find(path); known != plain_.end()) return known->second;
        plain_[path] = true;  // a circle of includes does not make a header impure by itself
        bool plain = true;
        if (auto found = byPath_.find(path); found != byPath_.end())
            for (const auto& include : found->second->includes)
                if (!IsPlain(include.target)) plain = false;
        plain_[path] = plain;
        return plain;
    }

    std::optional<std::string> Problem(const std::string& from, const std::string& to) {
        std::string fromArea = AreaOf(from), toArea = AreaOf(to);
        if (!kRanks.count(fromArea) || !kRanks.count(toArea)) return std::nullopt;
        if (UnitOf(from) == UnitOf(to)) return std::nullopt;
        if (toArea != "engine" && IsStateHeader(to)) return std::nullopt;
        if (fromArea == "engine") return "the engine includes no game code";
        if (toArea == "trainings") {
            if (fromArea == "devtools" || fromArea.empty()) return std::nullopt;
            return fromArea == "trainings" ? "one training never reaches into another"
                                           : "trainings are reached only through the training framework";
        }
        if (kRanks.at(toArea) < kRanks.at(fromArea)) return std::nullopt;
        return fromArea + " is below " + toArea;
    }

    int Run(const std::vector<Source>& sources, std::ostream& out) {
        int problems = 0;
        for (const auto& source : sources) {
            if (IsStateHeader(source.path) && AreaOf(source.path) != "engine") {
                for (const auto& include : source.includes)
                    if (!IsStateHeader(include.target) && !IsPlain(include.target)) {
                        out << source.path << ":" << include.line << ": state header includes "
                            << include.target << ", which reaches game code (a state header may include "
                            << "only the engine, the standard library and plain records)\n";
                        ++problems;
                    }
            }
            for (const auto& include : source.includes)
                if (auto problem = Problem(source.path, include.target)) {
                    out << source.path << ":" << include.line << ": includes " << include.target << " ("
                        << *problem << ")\n";
                    ++problems;
                }
        }
        return problems;
    }

  private:
    std::map<std::string, const Source*> byPath_;
    std::map<std::string, bool> plain_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: layercheck SOURCE_ROOT\n";
        return 2;
    }
    fs::path root = argv[1];
    if (!fs::is_directory(root)) {
        std::cerr << "layercheck: " << root << " is not a folder\n";
        return 2;
    }
    auto sources = ReadSources(root);
    Checker checker(sources);
    int problems = checker.Run(sources, std::cout);
    if (problems > 0) {
        std::cout << problems << " include(s) against the layering; see docs/architecture.md\n";
        return 1;
    }
    std::cout << "layering holds over " << sources.size() << " files\n";
    return 0;
}
