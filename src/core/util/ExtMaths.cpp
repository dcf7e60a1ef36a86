/*
 * Rounds numbers to multiples of a step or to one of several options. The step functions divide,
 * round and multiply back, so the step must not be 0; CeilToClosest filters its options and leaves
 * the choice to RoundToClosest.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/math/Round.h"

namespace ExtensionMethods {

float Round(float value, float toTheNearest) {
    // Halves go to the even multiple: with a step of 1, both 1.5 and 2.5 give 2.
    return eng::RoundHalfEven(value / toTheNearest) * toTheNearest;
}
int RoundToInt(float value, int toTheNearest) {
    return eng::RoundHalfEvenToInt(value / static_cast<float>(toTheNearest)) * toTheNearest;
}
float Floor(float value, float toTheNearest) {
    return std::floor(value / toTheNearest) * toTheNearest;
}
float Ceil(float value, float toTheNearest) {
    return std::ceil(value / toTheNearest) * toTheNearest;
}
int FloorToInt(float value, int toTheNearest) {
    // floor must precede the cast, which cuts towards zero: -7 with a step of 5 gives -10, not -5.
    return static_cast<int>(std::floor(value / static_cast<float>(toTheNearest))) * toTheNearest;
}
int CeilToInt(float value, int toTheNearest) {
    return static_cast<int>(std::ceil(value / static_cast<float>(toTheNearest))) * toTheNearest;
}

float RoundToClosest(float value, std::span<const float> options) {
    if (options.empty()) {
        eng::Log::Error(eng::LogText("RoundToClosest expected at least one option above or near ", value,
                                     ", found none; keeping the value"));
        return value;
    }
    std::vector<float> ordered(options.begin(), options.end());
    // Being stable, the sort lets the first listed of two equally distant options win.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [value](float a, float b) { return std::fabs(a - value) < std::fabs(b - value); });
    return ordered.front();
}
float CeilToClosest(float value, std::span<const float> options) {
    std::vector<float> above;
    for (float o : options)
        if (o > value) above.push_back(o);
    return RoundToClosest(value, above);
}

}  // namespace ExtensionMethods
