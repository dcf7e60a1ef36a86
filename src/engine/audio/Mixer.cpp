/*
 * Mixes clip voices into interleaved stereo floats at a fixed output rate. Render cuts a request
 * into blocks; each block adds voices into their bus buffers or straight into the output, then
 * filters and adds the buses, and last applies master gain and the limiter. Voices live in
 * reusable slots reached through ids, and their positions count clip frames, fractions included.
 * Advance moves the same positions without producing sound.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace eng::audio {
namespace {
// Valid bus indices are 0 to 63. A voice asking for a higher one is sent to the master, and SetBus
// ignores it.
constexpr int kMaxBuses = 64;

void TargetGains(const VoiceSettings& s, float& left, float& right) {
    // A balance law: the centre keeps both channels at full level, so pan 0 sounds exactly as an
    // unpanned clip, and moving to one side only turns the other side down.
    const float pan = std::clamp(s.pan, -1.0f, 1.0f);
    // A negative volume becomes silence instead of inverted sound. There is no upper bound, so
    // values above 1 amplify.
    const float volume = std::max(0.0f, s.volume);
    // Pan 0.5 at volume 1 gives left 0.5 and right 1; pan -1 gives left 1 and right 0.
    left = volume * std::min(1.0f, 1.0f - pan);
    right = volume * std::min(1.0f, 1.0f + pan);
}

// Loud peaks bend smoothly into the limit instead of clipping hard: linear up to the knee, then a
// curve with the same slope there that levels off at full scale.
float SoftLimit(float x) {
    constexpr float kKnee = 0.8f;
    const float a = std::fabs(x);
    if (a <= kKnee) return x;
    // A peak of 1.0 comes out as 0.8 + 0.2 * tanh(1), about 0.952, and copysign gives -1.0 the
    // mirrored result.
    return std::copysign(kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee)), x);
}

// Clip frames consumed per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz output steps
// 0.91875. Zero or negative pitch gives step 0, so the voice stays on one spot and does not end by
// itself.
double StepOf(const VoiceSettings& s, int outputRate) {
    return std::max(0.0f, s.pitch) * static_cast<double>(s.clip->SampleRate()) / outputRate;
}
}  // namespace

Mixer::Mixer(int sampleRate) : rate_(sampleRate > 0 ? sampleRate : 48000) {}

// The low 32 bits of an id are the slot and the high 32 a serial number: serial 3 in slot 2 is
// 12884901890. Comparing the whole id makes an old one fail after its slot has been reused.
Mixer::Voice* Mixer::Find(uint64_t id) {
    size_t slot = static_cast<uint32_t>(id);
    if (id == 0 || slot >= voices_.size() || voices_[slot].id != id) return nullptr;
    return &voices_[slot];
}

const Mixer::Voice* Mixer::Find(uint64_t id) const {
    return const_cast<Mixer*>(this)->Find(id);
}

// Grows the list up to index, which must not be negative. Growing can move the buses, so
// references from earlier calls do not survive it.
Mixer::BusState& Mixer::BusAt(int index) {
    if (static_cast<size_t>(index) >= buses_.size()) {
        buses_.resize(static_cast<size_t>(index) + 1);
        for (auto& b : buses_) b.buffer.resize(2 * kBlock);
    }
    return buses_[static_cast<size_t>(index)];
}

uint64_t Mixer::Play(const VoiceSettings& settings, double startSeconds) {
    // An empty clip is refused because Seek clamps to the last frame, which has to exist.
    if (!settings.clip || settings.clip->Frames() == 0) return 0;
    size_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = voices_.size();
        voices_.emplace_back();
    }
    Voice& v = voices_[slot];
    uint32_t serial = nextSerial_++;
    // Skips 0 when the counter wraps; with serial 0, slot 0 would get id 0, which means no voice.
    if (nextSerial_ == 0) nextSerial_ = 1;
    v = Voice{};
    v.id = (static_cast<uint64_t>(serial) << 32) | slot;
    v.settings = settings;
    if (v.settings.bus >= kMaxBuses) v.settings.bus = -1;
    if (v.settings.bus >= 0) BusAt(v.settings.bus).used = true;
    ++active_;
    // Comes after the settings are stored, since Seek finds the voice by id and reads its clip.
    Seek(v.id, startSeconds);
    return v.id;
}

void Mixer::Change(uint64_t id, const VoiceSettings& settings) {
    Voice* v = Find(id);
    if (!v || !settings.clip) return;
    // A different clip starts from its beginning. With the same clip the position and current
    // gains stay, so the next block glides to the new volume.
    if (settings.clip != v->settings.clip) v->position = 0;
    v->settings = settings;
    if (v->settings.bus >= kMaxBuses) v->settings.bus = -1;
    if (v->settings.bus >= 0) BusAt(v->settings.bus).used = true;
}

// Reads the slot out of the id before clearing it. voices_ keeps its size, so loops over it may
// release as they go.
void Mixer::Release(Voice& v) {
    size_t slot = static_cast<uint32_t>(v.id);
    v.id = 0;
    v.settings.clip.reset();
    free_.push_back(slot);
    --active_;
}

void Mixer::Stop(uint64_t id) {
    if (Voice* v = Find(id)) Release(*v);
}

void Mixer::StopAll() {
    for (auto& v : voices_)
        if (v.id) Release(v);
}

double Mixer::Time(uint64_t id) const {
    const Voice* v = Find(id);
    return v ? v->position / v->settings.clip->SampleRate() : 0.0;
}

void Mixer::Seek(uint64_t id, double seconds) {
    Voice* v = Find(id);
    if (!v) return;
    const double last = static_cast<double>(v->settings.clip->Frames() - 1);
    // Times past the end land on the last frame: 10 seconds into a 2 second clip at 44100 Hz
    // becomes frame 88199.
    v->position = std::clamp(seconds * v->settings.clip->SampleRate(), 0.0, last);
}

std::vector<VoiceInfo> Mixer::Voices() const {
    std::vector<VoiceInfo> out;
    for (const auto& v : voices_)
        if (v.id) out.push_back({v.id, v.settings, v.position / v.settings.clip->SampleRate()});
    return out;
}

void Mixer::SetBus(int index, const BusSettings& settings) {
    if (index < 0 || index >= kMaxBuses) return;
    BusState& b = BusAt(index);
    b.settings = settings;
    b.used = true;
}

BusSettings Mixer::Bus(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= buses_.size()) return {};
    return buses_[static_cast<size_t>(index)].settings;
}

bool Mixer::Step(Voice& v, int64_t frames) {
    const double length = static_cast<double>(v.settings.clip->Frames());
    v.position += StepOf(v.settings, rate_) * static_cast<double>(frames);
    if (v.position < length) return true;
    if (!v.settings.loop) return false;
    // fmod copes with a move longer than the clip: at length 100, going from 90 by 250 gives 340
    // and wraps to 40.
    v.position = std::fmod(v.position, length);
    return true;
}

void Mixer::Advance(int64_t frames) {
    for (auto& v : voices_)
        if (v.id && !Step(v, frames)) Release(v);
}

// Adds to target instead of overwriting it, so voices can share a buffer. frames must be above 0
// because the gain steps divide by it. False means a clip without loop has ended, and the caller
// releases the voice.
bool Mixer::MixVoice(Voice& v, float* target, int frames) {
    const AudioClip& clip = *v.settings.clip;
    const float* s = clip.Samples().data();
    const int64_t length = clip.Frames();
    const double lengthF = static_cast<double>(length);
    const double step = StepOf(v.settings, rate_);
    const bool loop = v.settings.loop;
    float targetL, targetR;
    TargetGains(v.settings, targetL, targetR);
    // The first block starts at its target gain, so the attack of a sound is not faded in.
    if (v.fresh) {
        v.gainL = targetL;
        v.gainR = targetR;
        v.fresh = false;
    }
    // Gain changes glide over the block so fades and pans do not click.
    const float dl = (targetL - v.gainL) / static_cast<float>(frames);
    const float dr = (targetR - v.gainR) / static_cast<float>(frames);
    float gl = v.gainL, gr = v.gainR;
    double pos = v.position;
    const int channels = clip.Channels();
    for (int i = 0; i < frames; ++i) {
        const int64_t i0 = static_cast<int64_t>(pos);
        // The neighbour used for interpolation: position 10.25 mixes 75% of frame 10 with 25% of
        // frame 11. After the last frame a loop blends into frame 0, and otherwise -1 stands for
        // silence.
        const int64_t i1 = i0 + 1 < length ? i0 + 1 : (loop ? 0 : -1);
        const float frac = static_cast<float>(pos - static_cast<double>(i0));
        gl += dl;
        gr += dr;
        if (channels == 1) {
            const float a = s[i0];
            const float b = i1 >= 0 ? s[i1] : 0.0f;
            const float x = a + (b - a) * frac;
            target[2 * i] += x * gl;
            target[2 * i + 1] += x * gr;
        } else {
            const float al = s[2 * i0], ar = s[2 * i0 + 1];
            const float bl = i1 >= 0 ? s[2 * i1] : 0.0f, br = i1 >= 0 ? s[2 * i1 + 1] : 0.0f;
            target[2 * i] += (al + (bl - al) * frac) * gl;
            target[2 * i + 1] += (ar + (br - ar) * frac) * gr;
        }
        pos += step;
        if (pos >= lengthF) {
            if (!loop) return false;
            pos = std::fmod(pos, lengthF);
        }
    }
    // Stores the exact target rather than the summed gl, so rounding errors do not build up over
    // blocks.
    v.gainL = targetL;
    v.gainR = targetR;
    v.position = pos;
    return true;
}

// Takes at most kBlock frames, the size of the bus buffers.
void Mixer::RenderBlock(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (auto& b : buses_)
        if (b.used) std::fill(b.buffer.begin(), b.buffer.begin() + 2 * frames, 0.0f);
    for (auto& v : voices_) {
        if (!v.id) continue;
        // The index is in range because Play and Change call BusAt when they route a voice.
        float* target = v.settings.bus >= 0 ? buses_[static_cast<size_t>(v.settings.bus)].buffer.data() : out;
        if (!MixVoice(v, target, frames)) Release(v);
    }
    for (auto& b : buses_) {
        if (!b.used) continue;
        // Checked each block so that a moved cut-off takes effect; an unchanged one returns at
        // once. Filtering precedes the bus volume.
        b.highPass.SetCutoff(b.settings.highPass, rate_);
        b.lowPass.SetCutoff(b.settings.lowPass, rate_);
        b.highPass.Process(b.buffer.data(), frames);
        b.lowPass.Process(b.buffer.data(), frames);
        const float target = std::max(0.0f, b.settings.volume);
        const float d = (target - b.gain) / static_cast<float>(frames);
        float g = b.gain;
        for (int i = 0; i < frames; ++i) {
            g += d;
            out[2 * i] += b.buffer[2 * i] * g;
            out[2 * i + 1] += b.buffer[2 * i + 1] * g;
        }
        b.gain = target;
    }
    const float d = (masterTarget_ - masterGain_) / static_cast<float>(frames);
    float g = masterGain_;
    for (int i = 0; i < frames; ++i) {
        g += d;
        out[2 * i] = SoftLimit(out[2 * i] * g);
        // Limiting comes last because the sum of several voices can pass full scale even when each
        // one is below it.
        out[2 * i + 1] = SoftLimit(out[2 * i + 1] * g);
    }
    masterGain_ = masterTarget_;
}

void Mixer::Render(float* out, int frames) {
    while (frames > 0) {
        const int n = std::min(frames, kBlock);
        RenderBlock(out, n);
        // Two floats per frame, so the pointer moves twice as far as the frame count.
        out += 2 * n;
        frames -= n;
    }
}

}  // namespace eng::audio
