/*
 * Converts between XP and levels and keeps the XP of each skill. Per-skill reads and writes go
 * through Field, which maps a skill to its member, while levels_ is a snapshot that changes only
 * in UpdateLevels.
 */
#include "profile/VavoStats.h"

#include <charconv>
#include <cmath>

// Level 1 needs 0.4225 + 10 + 0.01 = 10.4325 XP, while level 0 starts at exactly 0.
float VavoStats::GetXP(float level) {
    if (level == 0) return 0;
    float a = level * 0.65f;
    a = a * a;
    a = a + level * 10.0f;
    return a + 0.01f;
}

// Solves the level curve for L with the quadratic formula. The curve's extra 0.01 puts a level's
// starting XP just past the whole number, so rounding does not floor it to the level below:
// 10.4325 gives about 1.001, hence 1.
int VavoStats::GetLevel(float xp) {
    float s = 100.0f + xp * 1.69f;
    float r = std::sqrt(s);
    return static_cast<int>(std::floor((r - 10.0f) / 0.845f));
}

// The share of the current level already covered: 5 XP is level 0 and gives 5 / 10.4325, about
// 0.48.
float VavoStats::GetProgress(float xp) {
    int level = GetLevel(xp);
    float low = GetXP(static_cast<float>(level));
    float high = GetXP(static_cast<float>(level + 1));
    return (xp - low) / (high - low);
}

float* VavoStats::Field(Skills::Skill skill) {
    switch (skill) {
        case Skills::Skill::speed:
            return &speedXP;
        case Skills::Skill::strength:
            return &strengthXP;
        case Skills::Skill::health:
            return &healthXP;
        case Skills::Skill::endurance:
            return &enduranceXP;
        case Skills::Skill::special:
            return &specialXP;
        case Skills::Skill::jumping:
            return &jumpingXP;
        case Skills::Skill::flying:
            return &flyingXP;
        case Skills::Skill::swimming:
            return &swimmingXP;
    }
    return nullptr;
}

float VavoStats::GetXP(Skills::Skill skill) const {
    const float* f = const_cast<VavoStats*>(this)->Field(skill);
    return f ? *f : 0.0f;
}

int VavoStats::GetTotalLevel() const {
    int total = 0;
    for (Skills::Skill s : Skills::kAll) total += GetLevel(s);
    return total;
}

void VavoStats::SetXP(Skills::Skill skill, float xp) {
    if (float* f = Field(skill)) *f = xp;
}

bool VavoStats::AddXP(Skills::Skill skill, float xp, int levelLimit) {
    if (GetLevel(GetXP(skill)) >= levelLimit) return false;
    // With levelLimit 1 the cap is 11.4325, so adding 50 to 10 XP stops there, still at level 1.
    float cap = GetXP(static_cast<float>(levelLimit)) + 1.0f;
    if (float* f = Field(skill)) *f = std::fmin(*f + xp, cap);
    return true;
}

void VavoStats::SetLevels(int levelToSet) {
    float xp = GetXP(static_cast<float>(levelToSet));
    for (Skills::Skill s : Skills::kAll) SetXP(s, xp);
    UpdateLevels();
}

void VavoStats::UpdateLevels() {
    for (int i = 0; i < 8; ++i) levels_[i] = GetLevel(GetXP(Skills::kAll[i]));
}

int VavoStats::CachedLevel(Skills::Skill skill) const {
    // Skill values count from 1 while levels_ is filled in kAll order, so kAll must list the
    // skills in the order of their values.
    return Skills::Valid(skill) ? levels_[static_cast<int>(skill) - 1] : 0;
}

std::string VavoStats::ToString() const {
    std::string out;
    for (Skills::Skill s : Skills::kAll) {
        if (!out.empty()) out += ' ';
        // Fractions of XP are dropped, so 12.9 is written as 12.
        out += std::to_string(static_cast<long long>(std::floor(GetXP(s))));
    }
    return out;
}

// Skills beyond the end of a short text keep 0 XP. The cached levels stay 0 until UpdateLevels is
// called.
VavoStats::VavoStats(std::string_view text) {
    size_t pos = 0;
    for (Skills::Skill s : Skills::kAll) {
        if (pos > text.size()) break;
        size_t end = text.find(' ', pos);
        std::string_view piece =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        float value = 0;
        std::from_chars(piece.data(), piece.data() + piece.size(), value);  // locale-free
        SetXP(s, value);
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
}
