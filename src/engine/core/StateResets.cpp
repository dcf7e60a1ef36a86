#include "engine/core/StateResets.h"

#include <utility>

namespace eng {
namespace {
struct Entry {
    StateScope scope;
    std::string owner;
    std::string scene;
    StateResets::Reset reset;
};

// Filled from static initialisers across the program, so it is made on first use.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

template <typename Pick>
void Run(Pick pick) {
    // A copy: a reset may (rarely) register another without invalidating the walk.
    const std::vector<Entry> entries = Entries();
    for (const Entry& entry : entries)
        if (entry.reset && pick(entry)) entry.reset();
}
}  // namespace

bool StateResets::Add(StateScope scope, std::string owner, Reset reset, std::string scene) {
    if (scope != StateScope::scene) scene.clear();
    Entries().push_back({scope, std::move(owner), std::move(scene), std::move(reset)});
    return true;
}

void StateResets::ResetSession() {
    Run([](const Entry& e) { return e.scope == StateScope::session; });
}

void StateResets::ResetScene(std::string_view scene) {
    Run([scene](const Entry& e) { return e.scope == StateScope::scene && e.scene == scene; });
}

void StateResets::ResetAll() {
    Run([](const Entry&) { return true; });
}

std::vector<std::string> StateResets::Owners(StateScope scope) {
    std::vector<std::string> owners;
    for (const Entry& entry : Entries())
        if (entry.scope == scope) owners.push_back(entry.owner);
    return owners;
}

}  // namespace eng
