#pragma once
// Money as the labels show it: an amount in bronze units split into gold (100), silver (10) and
// bronze, each written with its coin icon and colour; jelly coins likewise.
#include <string>

struct Coins {
    static int GetGold(int v) { return v / 100; }
    static int GetSilver(int v) { return (v - 100 * GetGold(v)) / 10; }
    static int GetBronze(int v) { return v - 100 * GetGold(v) - 10 * GetSilver(v); }

    static std::string GetGoldString(int n, const std::string& prefix);
    static std::string GetSilverString(int n, const std::string& prefix);
    static std::string GetBronzeString(int n, const std::string& prefix);
    static std::string GetJellyString(int n);

    // Gold, silver and bronze pieces; without showZeros a zero part is left out.
    static std::string GetCoinString(int v, bool showZeros);
    // The largest denomination present, with a "+" (pick-up pop-ups).
    static std::string GetCoinCollectString(int v);
};
