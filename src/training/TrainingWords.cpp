/*
 * Turns skills and levels into screen words, and reads a skill back out of a scene name. SkillName
 * is the root of both directions: SkillWord capitalises its result, and SkillOfScene searches with
 * SkillWord, so changing a displayed word also changes which scenes match.
 */
#include "training/TrainingWords.h"

#include <cctype>

namespace training_words {

std::string_view SkillName(Skills::Skill skill) {
    switch (skill) {
        case Skills::Skill::speed:
            return "speed";
        case Skills::Skill::strength:
            return "strength";
        case Skills::Skill::health:
            return "health";
        case Skills::Skill::endurance:
            return "endurance";
        case Skills::Skill::special:
            return "special";
        case Skills::Skill::jumping:
            return "jumping";
        case Skills::Skill::flying:
            return "flying";
        case Skills::Skill::swimming:
            return "swimming";
    }
    return "";
}

std::string SkillWord(Skills::Skill skill) {
    std::string word(SkillName(skill));
    // The cast to unsigned char matters because toupper is undefined for negative char values.
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string LevelX(int level) {
    return "Level " + std::to_string(level);
}

Skills::Skill SkillOfScene(std::string_view sceneName, Skills::Skill fallback) {
    Skills::Skill found = fallback;
    // No early exit, so a later match replaces an earlier one; matching is case sensitive, so
    // "speed" does not count as "Speed".
    for (Skills::Skill s : Skills::kAll)
        if (sceneName.find(SkillWord(s)) != std::string_view::npos) found = s;
    return found;
}

}  // namespace training_words
