/*
 * Samples number and text curves by binary search over keys that must be sorted by time, and
 * parses interpolation names. Number curves hold their end values outside the keyed range and
 * blend inside it; text curves switch at each key. Smooth blending reads the tangents stored in
 * the keys, so AutoTangents or the caller must fill them before Evaluate runs.
 */
#include "engine/anim/Curve.h"

#include <algorithm>

namespace eng {

float FloatCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than time. The two range checks above mean it has a key
    // before it.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (time - a.time) / span;
    switch (interpolation) {
        case Interpolation::Constant:
            return a.value;
        case Interpolation::Linear:
            return a.value + (b.value - a.value) * s;
        case Interpolation::Smooth: {
            float s2 = s * s, s3 = s2 * s;
            float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
            float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
            // Cubic Hermite blend. Tangents are value per unit of time, so span scales them to s.
            // From (0, 0) to (2, 10) with flat tangents, time 0.5 gives 1.5625, where linear gives
            // 2.5.
            return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
        }
    }
    return a.value;
}

void FloatCurve::AutoTangents() {
    size_t n = keys.size();
    for (size_t i = 0; i < n; ++i) {
        float slope = 0;
        if (i > 0 && i + 1 < n) {
            float span = keys[i + 1].time - keys[i - 1].time;
            // Keys (0, 0), (1, 4), (3, 6) give the middle one a slope of 6 / 3 = 2.
            if (span > 0) slope = (keys[i + 1].value - keys[i - 1].value) / span;
        }
        keys[i].inTangent = keys[i].outTangent = slope;
    }
}

const std::string& TextCurve::Evaluate(float time) const {
    // Static, so the returned reference stays valid for an empty curve.
    static const std::string kEmpty;
    if (keys.empty()) return kEmpty;
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const TextKey& k) { return t < k.time; });
    if (it == keys.begin()) return keys.front().value;
    return (it - 1)->value;
}

bool ParseInterpolation(const std::string& text, FloatCurve::Interpolation& out) {
    if (text == "linear")
        out = FloatCurve::Interpolation::Linear;
    else if (text == "constant" || text == "step")
        out = FloatCurve::Interpolation::Constant;
    else if (text == "smooth")
        out = FloatCurve::Interpolation::Smooth;
    else
        return false;
    return true;
}

}  // namespace eng
