/*
 * Looks up an interface word by its key, scanning a fixed table that pairs key texts with the
 * addresses of Lang's static words.
 */
#include "core/util/Lang.h"

#include <utility>

std::string Lang::GetString(std::string_view stringName) {
    // Built once, on the first call. A word newly added to Lang is found only after it gets a row
    // here.
    static const std::pair<std::string_view, const Word*> kWords[] = {
        {"speed", &speed},
        {"strength", &strength},
        {"health", &health},
        {"endurance", &endurance},
        {"special", &special},
        {"jumping", &jumping},
        {"flying", &flying},
        {"swimming", &swimming},
        {"beginnerTraining", &beginnerTraining},
        {"proTraining", &proTraining},
        {"clickToStart", &clickToStart},
        {"tapToStart", &tapToStart},
        {"click", &click},
        {"tap", &tap},
        {"pressA", &pressA},
        {"pressAToStart", &pressAToStart},
        {"levelX", &levelX},
    };
    for (const auto& [name, word] : kWords)
        if (name == stringName) return word->english;
    return "";
}
