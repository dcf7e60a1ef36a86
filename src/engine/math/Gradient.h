#pragma once
// Colour gradients: colour keys and alpha keys over 0..1, blended or stepped.
#include <vector>

#include "engine/math/Color.h"

namespace eng {

struct GradientColorKey {
    Color color;  // alpha unused
    float time = 0;
    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    bool operator==(const GradientAlphaKey&) const = default;
};

class Gradient {
public:
    enum class Mode { Blend = 0, Fixed = 1 };

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, Mode mode = Mode::Blend);

    // With no keys of a kind the colour is white or the alpha 1.
    Color Evaluate(float time) const;
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    Mode GetMode() const { return mode_; }
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    void SetMode(Mode mode) { mode_ = mode; }
    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    Mode mode_ = Mode::Blend;
};

}  // namespace eng
