/*
 * Turns rendered samples into a few numbers that tests can compare with tolerances, and builds the
 * sine clips they play. Interleaved output is split with Channel first, because the other
 * measurements treat their input as one channel. Level comes from Rms and Peak, with Db turning a
 * ratio into decibels. Pitch comes from zero crossings for clean tones, or from Summarise, which
 * runs Spectrum and also tells a tone from noise. Nothing here keeps state between calls.
 */
#pragma once
// Measurements on rendered sound for the audio tests: level, pitch and how tonal a signal is.
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audiotest {

// channel counts from 0, and channels must be at least 1 or the index would not advance. With 2
// channels, channel 1 picks samples 1, 3, 5 and so on.
inline std::vector<float> Channel(const std::vector<float>& interleaved, int channels, int channel) {
    std::vector<float> out;
    for (size_t i = static_cast<size_t>(channel); i < interleaved.size(); i += static_cast<size_t>(channels))
        out.push_back(interleaved[i]);
    return out;
}

// Covers from up to but not including to, cut to the end of the data; an empty range gives 0. A
// sine of amplitude 0.5 over whole cycles gives 0.5 / sqrt(2), about 0.354.
inline double Rms(const std::vector<float>& x, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, x.size());
    if (from >= to) return 0;
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(x[i]) * x[i];
    return std::sqrt(sum / double(to - from));
}

// Takes an amplitude ratio, so one half is about -6 dB. The floor of 1e-12 makes silence -240 dB
// instead of minus infinity.
inline double Db(double ratio) {
    return 20 * std::log10(std::max(ratio, 1e-12));
}

inline double Peak(const std::vector<float>& x) {
    double p = 0;
    for (float v : x) p = std::max(p, double(std::fabs(v)));
    return p;
}

// Frequency from the time between the first and last upward zero crossing: exact for clean tones.
inline double ZeroCrossingHz(const std::vector<float>& x, int sampleRate, size_t from = 0,
                             size_t to = SIZE_MAX) {
    to = std::min(to, x.size());
    double first = -1, last = -1;
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if (x[i - 1] < 0 && x[i] >= 0) {
            // Places the crossing between the two samples by a straight line: from -0.1 to 0.3 it
            // lies a quarter of a sample after i - 1. Whole-sample positions would make short
            // measurements coarse.
            const double at = double(i - 1) + x[i - 1] / double(x[i - 1] - x[i]);
            if (first < 0) first = at;
            last = at;
            ++crossings;
        }
    }
    // N crossings enclose N - 1 cycles: 11 crossings spread over 480 samples at 48000 Hz give 1000
    // Hz. Fewer than two enclose no cycle, and the result is 0.
    return crossings < 2 ? 0 : (crossings - 1) * sampleRate / (last - first);
}

// Magnitude spectrum of a Hann-windowed slice (length rounded down to a power of two).
inline std::vector<double> Spectrum(const std::vector<float>& x, size_t from, size_t length) {
    // The halving steps below need a power of two that also fits in the data left after from: a
    // length of 2205 becomes 2048. from must lie inside x, as at least one sample is read.
    size_t n = 1;
    while (n * 2 <= length && from + n * 2 <= x.size()) n *= 2;
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < n; ++i) {
        // The window fades the slice in and out, so its cut ends don't smear a tone across the
        // whole spectrum.
        const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n));
        a[i] = w * double(x[from + i]);
    }
    // Puts the samples in bit-reversed order, which the in-place passes below rely on. The test i
    // < j swaps each pair once; without it the second visit would undo the first.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 points into one of len, until a single
    // transform covers all n.
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> wl = std::polar(1.0, -2 * std::numbers::pi / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < len / 2; ++k, w *= wl) {
                auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
    // The input is real, so the upper half of the result mirrors the lower and is dropped.
    std::vector<double> mag(n / 2);
    for (size_t i = 0; i < n / 2; ++i) mag[i] = std::abs(a[i]);
    return mag;
}

struct SpectrumSummary {
    double peakHz = 0;
    double centroidHz = 0;
    double tonality = 0;  // share of the energy within +-2 bins of the strongest: near 1 for a tone
};

inline SpectrumSummary Summarise(const std::vector<float>& x, int sampleRate, size_t from, size_t length) {
    auto mag = Spectrum(x, from, length);
    SpectrumSummary s;
    // Fewer than 8 bins, a slice under 16 samples, is too coarse to judge, and the summary stays
    // all zero.
    if (mag.size() < 8) return s;
    // The transform had twice as many points as there are bins here: 1024 bins at 44100 Hz are
    // about 21.5 Hz apart.
    const double binHz = sampleRate / (2.0 * double(mag.size()));
    // Bin 0 is left out throughout, so a constant offset in the signal can't pass for the
    // strongest tone.
    size_t best = 1;
    double total = 0, weighted = 0;
    for (size_t i = 1; i < mag.size(); ++i) {
        const double e = mag[i] * mag[i];
        total += e;
        weighted += e * double(i) * binHz;
        if (mag[i] > mag[best]) best = i;
    }
    double near = 0;
    // Starts at bin 1 when the peak is at bin 1 or 2, which keeps bin 0 out and stops the unsigned
    // subtraction from wrapping.
    for (size_t i = best > 2 ? best - 2 : 1; i <= std::min(best + 2, mag.size() - 1); ++i)
        near += mag[i] * mag[i];
    s.peakHz = double(best) * binHz;
    s.centroidHz = total > 0 ? weighted / total : 0;
    s.tonality = total > 0 ? near / total : 0;
    return s;
}

// The name holds the frequency cut to a whole number, such as "Sine 440", and tests find recorded
// events by it. A loop is seamless when hz times seconds is whole: 440 * 0.25 is 110 cycles.
inline eng::ClipPtr SineClip(double hz, double seconds, int sampleRate = 44100, float amplitude = 0.5f) {
    std::vector<float> s(static_cast<size_t>(seconds * sampleRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * double(i) / sampleRate));
    return std::make_shared<eng::AudioClip>("Sine " + std::to_string(int(hz)), sampleRate, 1, std::move(s));
}

}  // namespace audiotest
