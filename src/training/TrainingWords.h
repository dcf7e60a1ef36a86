#pragma once
// The few words the training screens show, in one place.
#include <string>
#include <string_view>

#include "profile/Skills.h"

namespace training_words {
// "speed", "swimming": the skill's enumeration name.
std::string_view SkillName(Skills::Skill skill);
// "Speed", "Swimming".
std::string SkillWord(Skills::Skill skill);
std::string Upper(std::string_view text);
// "Level 12".
std::string LevelX(int level);
// The scene's skill: the last of the eight skill words found in its name wins.
Skills::Skill SkillOfScene(std::string_view sceneName, Skills::Skill fallback = Skills::Skill::speed);
}  // namespace training_words
