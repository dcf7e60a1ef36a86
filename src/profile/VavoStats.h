#pragma once
// XP of the eight skills. Levels are never stored: they are always worked out from XP by the level
// curve XP(L) = (0.65 L)^2 + 10 L + 0.01, in 32-bit floats.
#include <string>
#include <string_view>

#include "engine/data/Record.h"
#include "profile/Skills.h"

struct VavoStats {
    float speedXP = 0;
    float strengthXP = 0;
    float healthXP = 0;
    float enduranceXP = 0;
    float specialXP = 0;
    float jumpingXP = 0;
    float flyingXP = 0;
    float swimmingXP = 0;

    VavoStats() = default;
    // Reads the text form "speed strength health endurance special jumping flying swimming".
    explicit VavoStats(std::string_view inputString);

    static float GetXP(float level);
    static int GetLevel(float xp);
    static float GetProgress(float xp);

    float GetXP(Skills::Skill skill) const;
    int GetLevel(Skills::Skill skill) const { return GetLevel(GetXP(skill)); }
    float GetProgress(Skills::Skill skill) const { return GetProgress(GetXP(skill)); }
    int GetTotalLevel() const;
    void SetXP(Skills::Skill skill, float xp);
    // Adds XP up to just past the start of `levelLimit`; false once the limit is reached.
    bool AddXP(Skills::Skill skill, float xp, int levelLimit);
    void SetLevels(int levelToSet);
    void UpdateLevels();
    int CachedLevel(Skills::Skill skill) const;
    std::string ToString() const;

    // Only the XP is stored; levels are always worked out again.
    ENG_RECORD(speedXP, strengthXP, healthXP, enduranceXP, specialXP, jumpingXP, flyingXP, swimmingXP)

  private:
    float* Field(Skills::Skill skill);
    int levels_[8] = {};
};
