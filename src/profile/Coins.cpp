#include "profile/Coins.h"

namespace {
std::string Piece(const char* opening, const std::string& prefix, int n) {
    return opening + prefix + std::to_string(n) + "</color>";
}
}  // namespace

std::string Coins::GetGoldString(int n, const std::string& prefix) {
    return Piece("<sprite=1> <color=#F5F56E>", prefix, n);
}
std::string Coins::GetSilverString(int n, const std::string& prefix) {
    return Piece("<sprite=2> <color=#CFCFCF>", prefix, n);
}
std::string Coins::GetBronzeString(int n, const std::string& prefix) {
    return Piece("<sprite=3> <color=#D2B792>", prefix, n);
}
std::string Coins::GetJellyString(int n) { return Piece("<sprite=0> <color=#F5BB6E>", "", n); }

std::string Coins::GetCoinString(int v, bool showZeros) {
    int gold = GetGold(v), silver = GetSilver(v), bronze = GetBronze(v);
    std::string out;
    if (showZeros || gold != 0) out += GetGoldString(gold, "") + " ";
    if (showZeros || silver != 0) out += GetSilverString(silver, "") + " ";
    if (showZeros || bronze != 0) out += GetBronzeString(bronze, "");
    return out;
}

std::string Coins::GetCoinCollectString(int v) {
    if (v >= 100) return GetGoldString(GetGold(v), "+");
    if (v >= 10) return GetSilverString(GetSilver(v), "+");
    return GetBronzeString(GetBronze(v), "+");
}
