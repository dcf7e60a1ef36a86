/*
 * Turns a move's run-together name into a readable label and registers the move's asset kind.
 */
#include "overworld/OverworldVavoAnimation.h"

#include <cctype>

ENG_ASSET_KIND(OverworldVavoAnimation, eng::Asset, "OverworldVavoAnimation")

std::string OverworldVavoAnimation::niceName() const {
    if (name.empty()) return "Enter name";
    std::string spaced;
    for (size_t i = 0; i < name.size(); ++i) {
        // The cast matters because isupper is undefined for negative char values.
        const bool capital = std::isupper(static_cast<unsigned char>(name[i]));
        // A capital after a space gets no second space.
        if (capital && i > 0 && name[i - 1] != ' ') spaced += ' ';
        spaced += name[i];
    }
    for (size_t i = 0; i < spaced.size(); ++i)
        spaced[i] = static_cast<char>(i == 0 ? std::toupper(static_cast<unsigned char>(spaced[i]))
                                             : std::tolower(static_cast<unsigned char>(spaced[i])));
    return spaced;
}
