/*
 * Computes the building blocks of a sound one sample at a time. Curve and Envelope depend only on
 * the time asked for, while Oscillator and SweepFilter carry state from sample to sample and so
 * must be called once per sample, in order. NoteFrequency stands apart and turns a note name into
 * hertz.
 */
#include "Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace sfxgen {

Curve::Curve(std::vector<std::pair<float, float>> points, bool logarithmic)
    : points_(std::move(points)), log_(logarithmic) {
    // At reads the first and last points without a check, so there must be at least one.
    if (points_.empty()) points_ = {{0.0f, 0.0f}};
    std::stable_sort(points_.begin(), points_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // The logarithmic form divides by one value and raises the ratio to a power, so values are
    // kept at 1 or above.
    if (log_)
        for (auto& p : points_) p.second = std::max(p.second, 1.0f);
}

float Curve::At(float t) const {
    if (t <= points_.front().first) return points_.front().second;
    if (t >= points_.back().first) return points_.back().second;
    for (size_t i = 1; i < points_.size(); ++i) {
        const auto& [t1, v1] = points_[i];
        if (t > t1) continue;
        const auto& [t0, v0] = points_[i - 1];
        const float f = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
        // Halfway from 100 to 400 the logarithmic curve gives 200, an equal musical interval on
        // each side; the linear one gives 250.
        return log_ ? v0 * std::pow(v1 / v0, f) : v0 + (v1 - v0) * f;
    }
    return points_.back().second;
}

float Envelope::At(float t, float length) const {
    if (t < 0 || t > length) return 0;
    float g;
    if (attack > 0 && t < attack)
        g = t / attack;
    else if (decay > 0 && t < attack + decay)
        g = 1 - (1 - sustain) * (t - attack) / decay;
    else
        g = sustain;
    const float untilEnd = length - t;
    // The release scales whatever level the earlier stages gave, so the sound reaches zero at its
    // end even if it is still in its attack. With a release of 0.2, the level is halved 0.1
    // seconds before the end.
    if (release > 0 && untilEnd < release) g *= untilEnd / release;
    return g;
}

namespace {
// Correction that rounds off a jump in the waveform within one sample on either side of it, which
// reduces aliasing. `t` is the phase from 0 to 1 and `dt` the phase step per sample. With `dt` 0
// neither branch is taken, so nothing is divided by zero.
float PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0;
}
}  // namespace

float Oscillator::White() {
    // A xorshift step: a state of zero would map to itself, so the generator needs a non-zero
    // start.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
}

float Oscillator::Next(float frequency, float sampleRate) {
    if (wave_ == Wave::Noise) return White();
    // Capping the step at half a cycle also means that one subtraction is enough to wrap the phase
    // below.
    const double dt = std::clamp<double>(frequency / sampleRate, 0.0, 0.5);
    const double t = phase_;
    float out = 0;
    switch (wave_) {
        case Wave::Sine:
            out = static_cast<float>(std::sin(2 * std::numbers::pi * t));
            break;
        case Wave::Saw:
            out = static_cast<float>(2 * t - 1) - PolyBlep(t, dt);
            break;
        case Wave::Square:
        case Wave::Triangle: {
            // Phase measured from the falling edge: with duty 0.25 it is 0 at t = 0.25, so the
            // same correction can be applied to that edge.
            double down = std::fmod(t + 1.0 - duty_, 1.0);
            out = (t < duty_ ? 1.0f : -1.0f) + PolyBlep(t, dt) - PolyBlep(down, dt);
            // A narrow pulse is off centre by 2 duty - 1; left in, it clicks where a sound starts and ends.
            if (wave_ == Wave::Square) out -= 2 * duty_ - 1;
            if (wave_ == Wave::Triangle) {
                // An integrated square: a leaky sum keeps it centred.
                triangle_ =
                    static_cast<float>(dt * 4) * out + (1.0f - static_cast<float>(dt) * 0.02f) * triangle_;
                out = triangle_;
            }
            break;
        }
        case Wave::Noise:
            break;
    }
    phase_ += dt;
    if (phase_ >= 1) phase_ -= 1;
    return out;
}

float SweepFilter::Process(float x, float cutoff, float sampleRate) {
    if (mode_ == Mode::None) return x;
    // The tangent below grows without bound as the cutoff nears half the sample rate, so the
    // cutoff is held just under it.
    const float fc = std::clamp(cutoff, 10.0f, 0.49f * sampleRate);
    const float g = static_cast<float>(std::tan(std::numbers::pi * fc / sampleRate));
    const float k = 1.0f / q_;
    const float a1 = 1.0f / (1.0f + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = x - ic2_;
    const float v1 = a1 * ic1_ + a2 * v3;
    const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // The two stored values are the filter's memory. They are updated after v1 and v2 have been
    // worked out from the old ones, and in every mode, since the output choice comes later.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (mode_) {
        case Mode::LowPass:
            return v2;
        case Mode::BandPass:
            return v1;
        case Mode::HighPass:
            return x - k * v1 - v2;
        case Mode::None:
            break;
    }
    return x;
}

// Accepts a letter, an optional '#' or 'b' and exactly one octave digit; anything else gives 0,
// which the caller can treat as "not a note".
float NoteFrequency(const char* name, int length) {
    if (length < 2) return 0;
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = kSemitone[letter - 'A'];
    int i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    if (i >= length || !std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    const int octave = name[i] - '0';
    if (i + 1 != length) return 0;
    // A4 gives (4 + 1) * 12 + 9 = 69, hence 440 Hz. A flat may drop below its octave: Cb5 has
    // semitone -1 and gives 71, the same as B4.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

}  // namespace sfxgen
