/*
 * Answers questions about the live duck by forwarding to the stats of the current save profile,
 * and adds the averages and the level-50 test on top. It keeps no state of its own.
 */
#include "profile/Player.h"

#include "profile/SaveData.h"

namespace {
// Fetched anew on each call, so no caller here holds on to stats from before a profile change.
VavoStats& Live() {
    return SaveData::currentSaveProfile.stats;
}
}  // namespace

int Player::GetLevel(Skills::Skill skill) {
    return Live().GetLevel(skill);
}

float Player::GetXP(Skills::Skill skill) {
    return Live().GetXP(skill);
}

float Player::GetProgress(Skills::Skill skill) {
    return GetProgress(GetXP(skill));
}

float Player::GetAverageLevel() {
    float total = 0;
    for (Skills::Skill skill : Skills::kAll) total += static_cast<float>(GetLevel(skill));
    return total * 0.125f;
}

void Player::AddLevel(float& totalLevel, float& skillsLearned, float xp, bool alwaysInclude) {
    int level = GetLevel(xp);
    if (level <= 0 && !alwaysInclude) return;
    skillsLearned += 1;
    totalLevel += static_cast<float>(level);
}

// Two skills are counted even at level 0, so count is at least 2 and the division is always
// defined. On the left route, strength 3, health 0 and speed 5 with the rest at 0 give 8 / 3,
// about 2.67.
float Player::GetAverageLearnedLevel(const VavoStats& stats) {
    // The route decides which two skills always count: the left route trains strength and health.
    bool left = SaveData::currentSaveProfile.wentLeft;
    float total = 0, count = 0;
    AddLevel(total, count, stats.strengthXP, left);
    AddLevel(total, count, stats.speedXP, !left);
    AddLevel(total, count, stats.healthXP, left);
    AddLevel(total, count, stats.enduranceXP, !left);
    AddLevel(total, count, stats.specialXP, false);
    AddLevel(total, count, stats.jumpingXP, false);
    AddLevel(total, count, stats.flyingXP, false);
    AddLevel(total, count, stats.swimmingXP, false);
    return total / count;
}

bool Player::Over50inSkill(Skills::Skill skill) {
    // Valid comes first so that GetXP is not asked about a skill outside the range.
    return Skills::Valid(skill) && GetXP(skill) >= kOver50XP;
}

bool Player::Over50InAnySkill() {
    for (Skills::Skill skill : Skills::kAll)
        if (GetXP(skill) >= kOver50XP) return true;
    return false;
}

bool Player::AddXP(Skills::Skill skill, float xp, int levelLimit) {
    return Live().AddXP(skill, xp, levelLimit);
}
