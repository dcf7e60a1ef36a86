#pragma once
// Animation curves: keys with a time, a value and in/out slopes, evaluated as cubic Hermite pieces.
// Outside the key range the first or last value holds.
#include <vector>

namespace eng {

struct Keyframe {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;  // slopes (value per unit of time); infinite means a step
    constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys_; }
    // Keeps the keys in time order; returns the new key's index.
    int AddKey(Keyframe key);
    void SetKeys(std::vector<Keyframe> keys);
    bool Empty() const { return keys_.empty(); }
    bool operator==(const AnimationCurve&) const = default;

    // Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: 3t^2 - 2t^3 over 0..1 for the unit form.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace eng
