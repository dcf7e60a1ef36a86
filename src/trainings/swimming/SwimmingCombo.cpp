// The trick combo: its points and the way its names and points are written.
#include <array>

#include "trainings/swimming/SwimmingBeginner.h"

namespace {
// Indexed by the count itself. 0 and 1 are empty so that a single trick shows its bare name, and
// the last index, 20, has to match the limit in AddStringForTrick.
constexpr std::array<std::string_view, 21> kWords = {
    "",
    "",
    "Double ",
    "Triple ",
    "Quadruple ",
    "Quintuple ",
    "Sextuple ",
    "Septuple ",
    "Octuple ",
    "Nonuple ",
    "Decuple ",
    "Undecuple ",
    "Duodecuple ",
    "Tredecuple ",
    "Quattuordecuple ",
    "Quindecuple ",
    "Sexdecuple ",
    "Septendecuple ",
    "Octodecuple ",
    "Novemdecuple ",
    "Vigintuple ",
};

// counter points at a member of Combo, so one table drives both points and GetNameString, and its
// row order is the order of the names in the text.
struct Trick {
    const char* name;
    int SwimmingBeginnerVavo4::Combo::*counter;
    int points;
};
using C = SwimmingBeginnerVavo4::Combo;
constexpr Trick kTricks[] = {
    {"Good Entry", &C::goodEntries, 1}, {"Perfect Entry", &C::perfectEntries, 2},
    {"Backflip", &C::backflips, 1},     {"Frontflip", &C::frontflips, 1},
    {"Buoy Boost", &C::buoyBoost, 1},   {"Big Jump", &C::bigJumps, 1},
    {"Huge Jump", &C::hugeJumps, 2},    {"Insane Jump", &C::insaneJumps, 3},
    {"Space Jump", &C::spaceJumps, 4},
};
}  // namespace

std::string_view SwimmingBeginnerVavo4::Combo::MultiplierWord(int count) {
    return count >= 0 && count < static_cast<int>(kWords.size()) ? kWords[count] : std::string_view{};
}

// Two perfect entries and one backflip give 2 * 2 + 1 = 5; the speed multiplier is not part of it.
int SwimmingBeginnerVavo4::Combo::points() const {
    int sum = 0;
    for (const Trick& t : kTricks) sum += this->*t.counter * t.points;
    return sum;
}

void SwimmingBeginnerVavo4::Combo::AddStringForTrick(std::string_view trickName, int trickCount,
                                                     std::vector<std::string>& output) {
    if (trickCount < 1) return;
    // 3 gives "Triple Backflip"; from 21 on the number is written out, as MultiplierWord has only
    // an empty word for it.
    if (trickCount <= 20)
        output.push_back(std::string(MultiplierWord(trickCount)) + std::string(trickName));
    else
        output.push_back(std::to_string(trickCount) + " <size=25>x</size> " + std::string(trickName));
}

std::string SwimmingBeginnerVavo4::Combo::GetNameString() const {
    std::vector<std::string> parts;
    for (const Trick& t : kTricks) AddStringForTrick(t.name, this->*t.counter, parts);
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? " + " : "") + parts[i];
    return out;
}

// Writes the multiplication without working it out; a combo worth no points gives an empty string.
std::string SwimmingBeginnerVavo4::Combo::GetPointsString(int speedMultiplier) const {
    int p = points();
    if (p == 0) return "";
    return std::to_string(p) + " <size=30>x</size> " + std::to_string(speedMultiplier) + "<size=25>xp</size>";
}
