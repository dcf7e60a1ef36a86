#pragma once
// Keyframed curves sampled by clips and timelines: numbers (linear, stepped or smooth) and texts
// (sprite names and other values that switch rather than blend).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/Curve.h"

namespace eng {

class FloatCurve {
  public:
    enum class Interpolation : uint8_t { Constant, Linear, Smooth };

    std::vector<Keyframe> keys;  // sorted by time
    Interpolation interpolation = Interpolation::Linear;

    // Before the first key the first value holds, after the last the last.
    float Evaluate(float time) const;
    bool Empty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    // Slopes for smooth curves written without tangents: the slope between the neighbours, flat at the ends.
    void AutoTangents();
};

struct TextKey {
    float time = 0;
    std::string value;
};

class TextCurve {
  public:
    std::vector<TextKey> keys;  // sorted by time
    // The value of the last key at or before `time` (the first key's before it).
    const std::string& Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

// Parses "linear", "constant"/"step", "smooth"; false for anything else.
bool ParseInterpolation(const std::string& text, FloatCurve::Interpolation& out);

}  // namespace eng
