// puzzlecheck: proves every puzzle layout in a folder solvable. Usage: puzzlecheck FOLDER|FILE...
// [--print]. Exits 1 when a layout is broken or unsolvable, naming the file and the reason.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Solver.h"

namespace fs = std::filesystem;

// Returns 2 when there is nothing to check, 1 when at least one file fails and 0 otherwise. A
// failing file does not stop the ones after it.
int main(int argc, char** argv) {
    bool print = false;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--print") {
            print = true;
        } else if (fs::is_directory(a)) {
            // Subfolders are not entered. The extension filter applies here only; a file named on
            // the command line is taken whatever its extension.
            for (const auto& e : fs::directory_iterator(a))
                if (e.path().extension() == ".json") files.push_back(e.path());
        } else {
            files.push_back(a);
        }
    }
    // directory_iterator promises no order, so sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::cerr << "puzzlecheck: no layouts given\n";
        return 2;
    }
    int broken = 0;
    for (const auto& f : files) {
        std::ifstream in(f);
        // With exceptions turned off, bad JSON comes back as a discarded value. A file that cannot
        // be opened reads as empty input and ends up the same way.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        std::string error;
        auto layout = j.is_discarded() ? std::nullopt : puzzlecheck::ReadLayout(j, error);
        if (!layout) {
            std::cout << f.string() << ": " << (j.is_discarded() ? "not valid JSON" : error) << "\n";
            ++broken;
            continue;
        }
        puzzlecheck::Verdict v = puzzlecheck::Solve(*layout);
        // Problems are printed before the verdict is looked at, so one layout can give several
        // lines.
        for (const auto& p : v.problems) std::cout << f.string() << ": " << layout->name << " " << p << "\n";
        if (!v.solvable) {
            ++broken;
            continue;
        }
        std::cout << f.string() << ": " << layout->name << " solvable in " << v.solution.size() << " steps";
        if (layout->kind == "rockPush") std::cout << " with " << v.pushes << " pushes";
        std::cout << "\n";
        if (print) std::cout << "  " << v.solution << "\n";
    }
    return broken ? 1 : 0;
}
