/*
 * Fills a store with made-up ducks, all drawn from one generator. SeedDucks picks a name and a
 * look, then spreads a target level over eight skills and derives the stored total from the XP
 * that results. Because every draw moves the same generator on, adding or reordering draws changes
 * all the ducks that follow for a given seed.
 */
#include "Seed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string_view>

namespace arenaserver {
namespace {

constexpr std::array<std::string_view, 16> kFirst = {
    "Puddle", "Waddles", "Marigold", "Pip",  "Biscuit", "Clover", "Drake",   "Nutmeg",
    "Quill",  "Sunny",   "Mallory",  "Fern", "Bramble", "Toffee", "Juniper", "Ripple"};
constexpr std::array<std::string_view, 12> kLast = {"Featherby", "Splash",  "Reedley", "Pondwick",
                                                    "Quackers",  "Dabble",  "Mudfoot", "Breeze",
                                                    "Paddle",    "Wingate", "Brook",   "Downy"};

std::string Appearance(std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    char hue[16];
    // Two decimals give text such as "0.37", a form IsDecimal accepts.
    std::snprintf(hue, sizeof hue, "%.2f", std::uniform_real_distribution<double>(0, 1)(rng));
    // hair hat hatColour costume costumeColour body weapon eye eyeHue
    return std::to_string(pick(0, 12)) + " " + std::to_string(pick(0, 24)) + " " +
           std::to_string(pick(0, 5)) + " " + std::to_string(pick(0, 24)) + " " + std::to_string(pick(0, 5)) +
           " " + std::to_string(pick(0, 44)) + " " + std::to_string(pick(0, 25)) + " " +
           std::to_string(pick(0, 19)) + " " + hue;
}

// Eight skills summing to about `total` levels, unevenly, as a trained duck would be.
std::string Stats(std::mt19937& rng, int total) {
    std::array<double, 8> weight{};
    double sum = 0;
    // Draws the weights and their sum in one pass; each skill then gets its share, so equal
    // weights would split 800 into eight times 100.
    for (double& w : weight) sum += (w = std::uniform_real_distribution<double>(0.3, 1.7)(rng));
    std::string out;
    for (size_t i = 0; i < weight.size(); ++i) {
        // Each share is rounded and capped on its own, so the levels may not add up to total
        // exactly.
        int level = std::clamp(static_cast<int>(std::lround(total * weight[i] / sum)), 0, 500);
        // Rounded up, so the whole XP still reaches the level.
        out += (i ? " " : "") + std::to_string(static_cast<int64_t>(std::ceil(XpOfLevel(level))));
    }
    return out;
}

}  // namespace

void SeedDucks(Store& store, int count, uint32_t randomSeed) {
    std::mt19937 rng(randomSeed);
    for (int i = 0; i < count; ++i) {
        Duck duck;
        // Names fit the game's own limit of 14 letters.
        do {
            // Draws again until the name fits: "Pip Featherby" has 13 characters and stays,
            // "Marigold Featherby" has 18 and goes.
            duck.name =
                std::string(kFirst[rng() % kFirst.size()]) + " " + std::string(kLast[rng() % kLast.size()]);
        } while (duck.name.size() > 14);
        duck.appearance = Appearance(rng);
        // Five ducks get 0, 400, 800, 1200 and 1600. A single duck takes the middle, 800, which
        // also avoids dividing by zero.
        int target = count > 1 ? kSeedTopLevel * i / (count - 1) : kSeedTopLevel / 2;
        duck.stats = Stats(rng, target);
        // Counted from the finished stats rather than taken from target, so that the total agrees
        // with the skills.
        duck.totalLevel = TotalLevelOfStats(duck.stats);
        duck.cleanName = Lower(CheckName(duck.name));
        store.AddDuck(duck);
    }
}

}  // namespace arenaserver
