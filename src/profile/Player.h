#pragma once
// The live duck's skills: a facade on the live profile's stats that most of the game uses.
#include "profile/Skills.h"
#include "profile/VavoStats.h"

class Player {
  public:
    static int GetLevel(Skills::Skill skill);
    static float GetXP(Skills::Skill skill);
    static float GetProgress(Skills::Skill skill);
    static int GetLevel(float xp) { return VavoStats::GetLevel(xp); }
    static float GetXP(float level) { return VavoStats::GetXP(level); }
    static float GetProgress(float xp) { return VavoStats::GetProgress(xp); }
    // The sum of the eight live levels times 0.125.
    static float GetAverageLevel();
    // The mean level of the skills learned in `stats`; two skills of the live route always count.
    static float GetAverageLearnedLevel(const VavoStats& stats);
    // Counts a skill into a mean when it has a level or `alwaysInclude` is set.
    static void AddLevel(float& totalLevel, float& skillsLearned, float xp, bool alwaysInclude);
    // From 1554 XP, just before level 50 begins.
    static bool Over50inSkill(Skills::Skill skill);
    static bool Over50InAnySkill();
    static bool AddXP(Skills::Skill skill, float xp, int levelLimit);

    static constexpr float kOver50XP = 1554;
};
