/*
 * Renders JSON recipes into sample buffers. For each clip RenderRecipes sets up a silent buffer
 * and hands every layer to RenderLayer, which turns it into one sound or a run of notes.
 * RenderSound then passes each sample through oscillator, filter and envelope and adds it to the
 * buffer. The level is set once, after the last layer. Checks made through Fail throw with the
 * clip name and, inside a layer, its index, so the message leads to the faulty spot.
 */
#include "Recipe.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "Synth.h"

namespace sfxgen {
namespace {
using nlohmann::json;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// A plain number becomes a constant curve, for which `logarithmic` has no meaning. The pairs of a
// list may come in any order, since Curve sorts them by time.
Curve ReadCurve(const json& j, const std::string& where, bool logarithmic) {
    if (j.is_number()) return Curve(j.get<float>());
    if (!j.is_array()) Fail(where, "expected a number or a list of [seconds, value] pairs");
    std::vector<std::pair<float, float>> points;
    for (const auto& p : j) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            Fail(where, "expected [seconds, value], found " + p.dump());
        points.emplace_back(p[0].get<float>(), p[1].get<float>());
    }
    return Curve(std::move(points), logarithmic);
}

Wave ReadWave(const json& layer, const std::string& where) {
    // The default follows the layer's type, noise for a noise layer and sine for the others, but
    // an explicit "wave" wins even in a noise layer.
    const std::string w = layer.value("wave", layer.value("type", "") == "noise" ? "noise" : "sine");
    if (w == "sine") return Wave::Sine;
    if (w == "square") return Wave::Square;
    if (w == "triangle") return Wave::Triangle;
    if (w == "saw") return Wave::Saw;
    if (w == "noise") return Wave::Noise;
    Fail(where, "wave must be sine, square, triangle, saw or noise, found \"" + w + "\"");
}

// A missing envelope, or a missing field within one, keeps the default values of Envelope.
Envelope ReadEnvelope(const json& layer) {
    Envelope e;
    if (!layer.contains("envelope")) return e;
    const json& j = layer["envelope"];
    e.attack = j.value("attack", e.attack);
    e.decay = j.value("decay", e.decay);
    e.sustain = j.value("sustain", e.sustain);
    e.release = j.value("release", e.release);
    return e;
}

SweepFilter::Mode ReadFilter(const json& layer, const std::string& where) {
    const std::string f = layer.value("filter", "none");
    if (f == "none") return SweepFilter::Mode::None;
    if (f == "lowpass") return SweepFilter::Mode::LowPass;
    if (f == "highpass") return SweepFilter::Mode::HighPass;
    if (f == "bandpass") return SweepFilter::Mode::BandPass;
    Fail(where, "filter must be none, lowpass, highpass or bandpass, found \"" + f + "\"");
}

struct Note {
    float start, length, frequency;
};

// "C5 E5 G5:2 . C6" -> notes of `step` seconds each (":2" holds for two steps, "." rests, "x" is a
// hit with no pitch for noise).
std::vector<Note> ReadNotes(const json& layer, const std::string& where) {
    if (!layer.contains("notes") || !layer["notes"].is_string()) Fail(where, "notes needs a string of notes");
    const float step = layer.value("step", 0.25f);
    std::istringstream in(layer["notes"].get<std::string>());
    std::vector<Note> notes;
    // With a step of 0.25, "C5 E5 G5:2 . C6" starts its notes at 0, 0.25, 0.5 and 1.25 seconds; G5
    // lasts 0.5, and the rest takes up 1.0 to 1.25.
    float at = 0;
    for (std::string token; in >> token;) {
        float steps = 1;
        if (auto colon = token.find(':'); colon != std::string::npos) {
            // The length is read before the token is cut down to its name. This happens for rests
            // too, so ".:3" is a pause of three steps.
            steps = std::stof(token.substr(colon + 1));
            token = token.substr(0, colon);
        }
        if (token != ".") {
            // The 1 for "x" only has to be positive to pass the check below; the noise wave
            // ignores the frequency.
            float f = token == "x" ? 1.0f : NoteFrequency(token.c_str(), static_cast<int>(token.size()));
            if (f <= 0) Fail(where, "not a note: \"" + token + "\"");
            notes.push_back({at, steps * step, f});
        }
        // Runs for rests as well, which is how they take up time.
        at += steps * step;
    }
    return notes;
}

// Adds one sound of the layer starting at `start` seconds into `out`; loops wrap their tails.
void RenderSound(const json& layer, const std::string& where, float start, float length, Curve freq,
                 uint32_t seed, float sampleRate, bool wrap, std::vector<float>& out) {
    // Oscillator and filter are made anew for each sound, so neither phase nor filter memory
    // carries over from one note to the next.
    Oscillator osc(ReadWave(layer, where), seed, layer.value("duty", 0.5f));
    SweepFilter filter(ReadFilter(layer, where), layer.value("resonance", 0.707f));
    const Curve cutoff =
        layer.contains("cutoff") ? ReadCurve(layer["cutoff"], where + ".cutoff", true) : Curve(1000);
    const Envelope env = ReadEnvelope(layer);
    const float volume = layer.value("volume", 1.0f);
    const int64_t first = static_cast<int64_t>(std::lround(start * sampleRate));
    const int64_t count = static_cast<int64_t>(std::lround(length * sampleRate));
    const int64_t size = static_cast<int64_t>(out.size());
    for (int64_t i = 0; i < count; ++i) {
        // Time is counted from the start of the sound, not of the clip, so the frequency and
        // cutoff curves begin afresh with every note.
        const float t = static_cast<float>(i) / sampleRate;
        float x = filter.Process(osc.Next(freq.At(t), sampleRate), cutoff.At(t), sampleRate);
        int64_t at = first + i;
        // In a loop the tail goes on at the beginning: in a 1 second clip at 44100 Hz, a sound of
        // 0.3 seconds starting at 0.9 puts its last 8820 samples at the front. Otherwise, samples
        // outside the clip are dropped.
        if (wrap) at %= size;
        if (at < 0 || at >= size) continue;
        // Adds rather than assigns, so layers and overlapping notes mix.
        out[static_cast<size_t>(at)] += x * volume * env.At(t, length);
    }
}

void RenderLayer(const json& layer, const std::string& where, float clipLength, float sampleRate, bool wrap,
                 uint32_t seed, std::vector<float>& out) {
    const std::string type = layer.value("type", "");
    const float start = layer.value("start", 0.0f);
    if (type == "tone" || type == "noise") {
        // Without a length of its own the sound runs to the end of the clip.
        const float length = layer.value("length", clipLength - start);
        Curve freq = layer.contains("freq") ? ReadCurve(layer["freq"], where + ".freq", true) : Curve(440);
        RenderSound(layer, where, start, length, freq, seed, sampleRate, wrap, out);
    } else if (type == "notes") {
        const float gate = layer.value("gate", 0.9f);
        const float sweep = layer.value("noteSweep", 1.0f);
        uint32_t n = 0;
        for (const Note& note : ReadNotes(layer, where)) {
            // The gate shortens the sound but not the spacing: a 0.25 second note at gate 0.9
            // sounds for 0.225 seconds, and the next one still starts on time.
            const float length = note.length * gate;
            // "noteSweep" is the ratio of the last frequency to the first: 1 holds the pitch, 0.5
            // lets it fall an octave over the note.
            Curve freq({{0.0f, note.frequency}, {length, note.frequency * sweep}}, true);
            // Each note gets its own seed, so repeated noise hits are not copies of one another.
            RenderSound(layer, where, start + note.start, length, freq, seed + 7919 * ++n, sampleRate, wrap,
                        out);
        }
    } else {
        Fail(where, "type must be tone, noise or notes, found \"" + type + "\"");
    }
}
}  // namespace

std::vector<RenderedClip> RenderRecipes(const json& recipes) {
    if (!recipes.is_object() || !recipes.contains("clips") || !recipes["clips"].is_array())
        throw std::runtime_error("recipes: expected an object with a \"clips\" array");
    const int defaultRate = recipes.value("sampleRate", 44100);
    std::vector<RenderedClip> clips;
    for (const auto& c : recipes["clips"]) {
        RenderedClip clip;
        clip.name = c.value("name", "");
        if (clip.name.empty()) throw std::runtime_error("recipes: a clip has no name");
        const std::string where = clip.name;
        clip.folder = c.value("folder", "SFX");
        // A clip's own rate wins over the one given for the whole file.
        clip.sampleRate = c.value("sampleRate", defaultRate);
        const float length = c.value("length", 0.0f);
        if (length <= 0 || length > 120) Fail(where, "length must be between 0 and 120 seconds");
        const bool loop = c.value("loop", false);
        const uint32_t seed = c.value("seed", 1u);
        const float rate = static_cast<float>(clip.sampleRate);
        // The buffer must start as zeros because the layers add into it. Half a second at 44100 Hz
        // gives 22050 samples.
        clip.samples.assign(static_cast<size_t>(std::lround(length * rate)), 0.0f);
        if (!c.contains("layers") || !c["layers"].is_array()) Fail(where, "expected a \"layers\" list");
        uint32_t index = 0;
        for (const auto& layer : c["layers"]) {
            // The seed depends on the layer's position: with clip seed 1 the first two layers get
            // 104730 and 104731. Reordering layers therefore changes their noise. Unsigned
            // arithmetic simply wraps on overflow.
            RenderLayer(layer, where + ".layers[" + std::to_string(index) + "]", length, rate, loop,
                        seed * 104729u + index + 1, clip.samples);
            ++index;
        }
        float peak = 0;
        for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
        const float target = c.value("peak", 0.89f);
        // Scales the mix so that its loudest sample meets the target: a peak of 0.5 with target
        // 0.89 is multiplied by 1.78. Layer volumes thus count only relative to each other. A
        // silent clip is skipped, as it would divide by zero.
        if (peak > 0)
            for (float& s : clip.samples) s *= target / peak;
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace sfxgen
