#pragma once
// A second-order (12 dB per octave) low- or high-pass filter on a stereo stream, with the cut-off
// movable between blocks. Cut-offs outside the audible working range switch the stage off.
#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::audio {

class StereoBiquad {
  public:
    enum class Kind { LowPass, HighPass };
    explicit StereoBiquad(Kind kind) : kind_(kind) {}

    // Recomputes the coefficients when the cut-off moved; resets the state when the stage turns on.
    void SetCutoff(float hz, int sampleRate) {
        if (hz == cutoff_ && sampleRate == rate_) return;
        cutoff_ = hz;
        rate_ = sampleRate;
        const float top = std::min(20000.0f, 0.45f * static_cast<float>(sampleRate));
        const bool active = kind_ == Kind::LowPass ? hz < top : hz > 10.0f;
        if (active && !active_) z1_[0] = z1_[1] = z2_[0] = z2_[1] = 0;
        active_ = active;
        if (!active_) return;
        const double w0 = 2 * std::numbers::pi * std::clamp<double>(hz, 10.0, top) / sampleRate;
        const double cosw = std::cos(w0);
        const double alpha = std::sin(w0) / std::numbers::sqrt2;  // Q = 1/sqrt(2): no resonant bump
        const double a0 = 1 + alpha;
        const double side = kind_ == Kind::LowPass ? (1 - cosw) / 2 : (1 + cosw) / 2;
        b0_ = static_cast<float>(side / a0);
        b1_ = static_cast<float>((kind_ == Kind::LowPass ? 2 * side : -2 * side) / a0);
        b2_ = b0_;
        a1_ = static_cast<float>(-2 * cosw / a0);
        a2_ = static_cast<float>((1 - alpha) / a0);
    }
    bool Active() const { return active_; }

    // In place on interleaved left/right frames.
    void Process(float* stereo, int frames) {
        if (!active_) return;
        for (int c = 0; c < 2; ++c) {
            float z1 = z1_[c], z2 = z2_[c];
            for (int i = 0; i < frames; ++i) {
                float x = stereo[2 * i + c];
                float y = b0_ * x + z1;
                z1 = b1_ * x - a1_ * y + z2;
                z2 = b2_ * x - a2_ * y;
                stereo[2 * i + c] = y;
            }
            // Keep denormals out of the feedback path once the input goes silent.
            z1_[c] = std::fabs(z1) < 1e-20f ? 0 : z1;
            z2_[c] = std::fabs(z2) < 1e-20f ? 0 : z2;
        }
    }

  private:
    Kind kind_;
    float cutoff_ = -1;
    int rate_ = 0;
    bool active_ = false;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_[2] = {0, 0}, z2_[2] = {0, 0};
};

}  // namespace eng::audio
