#pragma once
// The building blocks of generated sounds: oscillators, noise, envelopes, filters whose cut-off
// moves while they run, and values that glide between breakpoints.
#include <cstdint>
#include <utility>
#include <vector>

namespace sfxgen {

// A value over time: a constant, or breakpoints (seconds, value) joined by straight lines in the
// logarithm of the value for frequencies (so sweeps sound even) or in the value itself.
class Curve {
  public:
    Curve(float constant = 0) : points_{{0.0f, constant}} {}
    explicit Curve(std::vector<std::pair<float, float>> points, bool logarithmic);
    float At(float t) const;

  private:
    std::vector<std::pair<float, float>> points_;
    bool log_ = false;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
    float attack = 0.002f, decay = 0, sustain = 1, release = 0.01f;
    // Gain at `t` seconds into a sound that lasts `length` seconds.
    float At(float t, float length) const;
};

// Band-limited (polyBLEP) oscillator; Noise ignores the frequency.
class Oscillator {
  public:
    Oscillator(Wave wave, uint32_t seed, float duty = 0.5f)
        : wave_(wave), duty_(duty), noise_(seed ? seed : 1) {}
    float Next(float frequency, float sampleRate);

  private:
    float White();
    Wave wave_;
    float duty_;
    double phase_ = 0;
    float triangle_ = -1;
    uint32_t noise_;
};

// A state-variable filter that stays stable while its cut-off is swept sample by sample.
class SweepFilter {
  public:
    enum class Mode { None, LowPass, HighPass, BandPass };
    SweepFilter(Mode mode = Mode::None, float q = 0.707f) : mode_(mode), q_(q) {}
    float Process(float x, float cutoff, float sampleRate);

  private:
    Mode mode_;
    float q_;
    float ic1_ = 0, ic2_ = 0;
};

// "C5" -> 523.25 Hz; returns 0 for anything else.
float NoteFrequency(const char* name, int length);

}  // namespace sfxgen
