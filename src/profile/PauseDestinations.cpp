/*
 * Keeps the quit rules in one list sorted by rank and asks them in turn for a destination. Rules
 * arrive from static initialisers, whose order across source files is not fixed, so sorting on
 * insertion makes the rank decide.
 */
#include "profile/PauseDestinations.h"

#include <algorithm>
#include <vector>

#include "profile/PauseMenu.h"

namespace {
struct Entry {
    int rank;
    std::string owner;
    PauseDestinations::Rule rule;
};

// Filled from static initialisers across the game, so it is made on first use.
std::vector<Entry>& Rules() {
    static std::vector<Entry> rules;
    return rules;
}

// A side game's quit restarts it.
[[maybe_unused]] const bool kSideGames =
    PauseDestinations::Add(PauseDestinations::rank::sideGame, "Side games",
                           [](const std::string& scene) -> std::optional<std::string> {
                               if (PauseMenu::IsSideGame(scene)) return scene;
                               return std::nullopt;
                           });
}  // namespace

bool PauseDestinations::Add(int rank, std::string owner, Rule rule) {
    auto& rules = Rules();
    // The search finds the place after equal ranks: rank 20 added to 10, 20, 30 goes in at index
    // 2, behind the earlier 20.
    auto at =
        std::upper_bound(rules.begin(), rules.end(), rank, [](int r, const Entry& e) { return r < e.rank; });
    rules.insert(at, Entry{rank, std::move(owner), std::move(rule)});
    // The result lets a namespace-scope constant run the registration at start-up.
    return true;
}

std::string PauseDestinations::Resolve(const std::string& loadedScene) {
    // Empty rules are passed over, since calling an empty std::function throws.
    for (const Entry& entry : Rules())
        if (entry.rule)
            if (auto destination = entry.rule(loadedScene)) return *destination;
    return "Overworld";
}
