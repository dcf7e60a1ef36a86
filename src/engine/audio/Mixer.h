#pragma once
// The software mixer behind every audio output: voices read clips at any pitch (linear
// resampling), are placed in the stereo field, summed into buses that carry a high- and a low-pass
// filter and a volume, then into the master and a soft limiter. Not thread-safe: the output that owns it
// serialises calls against its render thread.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Biquad.h"

namespace eng::audio {

struct VoiceSettings {
    ClipPtr clip;
    float volume = 1;
    float pitch = 1;  // playback-rate factor: 2 is an octave up and twice as fast
    float pan = 0;    // -1 left .. 1 right
    bool loop = false;
    int bus = -1;  // -1: past every bus, straight to the master
};

struct BusSettings {
    float volume = 1;
    float highPass = 0;     // Hz; 0 lets everything through
    float lowPass = 22000;  // Hz; at the top of the range lets everything through
};

struct VoiceInfo {
    uint64_t id = 0;
    VoiceSettings settings;
    double time = 0;  // seconds into the clip
};

class Mixer {
  public:
    static constexpr int kBlock = 256;  // frames mixed per inner pass
    explicit Mixer(int sampleRate);

    int SampleRate() const { return rate_; }
    uint64_t Play(const VoiceSettings& settings, double startSeconds = 0);
    void Change(uint64_t id, const VoiceSettings& settings);
    void Stop(uint64_t id);
    void StopAll();
    bool IsPlaying(uint64_t id) const { return Find(id) != nullptr; }
    // Seconds into the voice's clip; 0 when it is not playing.
    double Time(uint64_t id) const;
    void Seek(uint64_t id, double seconds);
    std::vector<VoiceInfo> Voices() const;
    // The settings of a playing voice, else null.
    const VoiceSettings* SettingsOf(uint64_t id) const {
        const Voice* v = Find(id);
        return v ? &v->settings : nullptr;
    }
    size_t VoiceCount() const { return active_; }

    void SetBus(int index, const BusSettings& settings);
    BusSettings Bus(int index) const;
    void SetMasterVolume(float volume) { masterTarget_ = volume < 0 ? 0 : volume; }
    float MasterVolume() const { return masterTarget_; }

    // Mixes the next `frames` stereo frames (interleaved left, right) into `out`, replacing it.
    void Render(float* out, int frames);
    // Moves every voice on by `frames` without producing sound (the silent output's clock).
    void Advance(int64_t frames);

  private:
    struct Voice {
        uint64_t id = 0;  // 0 when the slot is free
        VoiceSettings settings;
        double position = 0;  // in clip frames
        float gainL = 0, gainR = 0;
        bool fresh = true;  // starts at its gains instead of ramping in from the last ones
    };
    struct BusState {
        BusSettings settings;
        StereoBiquad highPass{StereoBiquad::Kind::HighPass};
        StereoBiquad lowPass{StereoBiquad::Kind::LowPass};
        float gain = 1;
        bool used = false;
        std::vector<float> buffer;
    };

    Voice* Find(uint64_t id);
    const Voice* Find(uint64_t id) const;
    void Release(Voice& v);
    BusState& BusAt(int index);
    void RenderBlock(float* out, int frames);
    bool MixVoice(Voice& v, float* target, int frames);
    bool Step(Voice& v, int64_t frames);

    int rate_;
    std::vector<Voice> voices_;
    std::vector<size_t> free_;
    size_t active_ = 0;
    uint32_t nextSerial_ = 1;
    std::vector<BusState> buses_;
    float masterTarget_ = 1, masterGain_ = 1;
};

}  // namespace eng::audio
