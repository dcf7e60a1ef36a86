#pragma once
// Loads every asset and every data template of the game's store and checks that everything they
// name exists: assets, templates, sprites and sounds by name, behaviour types and fields, and the
// objects and methods of every event binding and object link. The contentcheck tool runs it in CI.
#include <string>
#include <vector>

namespace eng {

struct ContentReport {
    int assets = 0;
    int templates = 0;
    int references = 0;
    int bindings = 0;
    int links = 0;
    int unchecked = 0;  // references of a kind nothing can check yet (no checker registered)
    std::vector<std::string> problems;
    bool Ok() const { return problems.empty(); }
    // A few lines: the problems, then the counts.
    std::string Summary() const;
};

ContentReport CheckContent();

}  // namespace eng
