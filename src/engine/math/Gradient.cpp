/*
 * Samples colour keys and alpha keys as two separate tracks with one shared mode, then joins the
 * results. SetKeys sorts both tracks by time, which the binary search in Sample relies on.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace eng {
namespace {
// Blend: linear between the neighbouring keys. Fixed: the first key at or after `time`.
template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float time, Gradient::Mode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    // Time lies strictly between the end keys here, so hi has a key before it. In Fixed mode, keys
    // at 0, 0.5 and 1 sampled at 0.3 give the key at 0.5.
    auto hi = std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float t) { return k.time < t; });
    if (mode == Gradient::Mode::Fixed || hi->time == time) return get(*hi);
    const Key& k0 = *(hi - 1);
    // An exact hit has already returned, so k0 is earlier than time and hi later, and the divisor
    // is above zero.
    float t = (time - k0.time) / (hi->time - k0.time);
    return get(k0) + (get(*hi) - get(k0)) * t;
}
}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, Mode mode)
    : mode_(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(), byTime);
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), byTime);
}

Color Gradient::Evaluate(float time) const {
    Color rgb = Sample(colorKeys_, time, mode_, Color::White(), [](const GradientColorKey& k) {
        // The colour key's alpha is dropped; the result takes its alpha from the alpha track.
        return Color{k.color.r, k.color.g, k.color.b, 0};
    });
    float alpha = Sample(alphaKeys_, time, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace eng
