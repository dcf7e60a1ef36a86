/*
 * Blends two gradients by sampling both at a shared list of key times, so a key that only one of
 * them has still shapes the result.
 */
#include "core/util/UtilGradient.h"

#include <algorithm>
#include <vector>

namespace Util {

eng::Gradient Gradient::Lerp(const eng::Gradient& a, const eng::Gradient& b, float t, bool noAlpha,
                             bool noColor) {
    std::vector<float> times;
    // Keeps times in order of first sighting, dropping exact repeats: 0, 1 and then 0, 0.5, 1 give
    // 0, 1, 0.5.
    auto add = [&times](float s) {
        if (std::find(times.begin(), times.end(), s) == times.end()) times.push_back(s);
    };
    // The flags only choose sample times.
    if (!noColor) {
        for (const auto& k : a.ColorKeys()) add(k.time);
        for (const auto& k : b.ColorKeys()) add(k.time);
    }
    if (!noAlpha) {
        for (const auto& k : a.AlphaKeys()) add(k.time);
        for (const auto& k : b.AlphaKeys()) add(k.time);
    }
    std::vector<eng::GradientColorKey> colours;
    std::vector<eng::GradientAlphaKey> alphas;
    for (float s : times) {
        eng::Color c = eng::Color::Lerp(a.Evaluate(s), b.Evaluate(s), t);
        colours.push_back({c.WithAlpha(1), s});
        alphas.push_back({c.a, s});
    }
    return eng::Gradient(std::move(colours), std::move(alphas));
}

}  // namespace Util
