#pragma once
// Where the mixer's sound goes: SDL's audio device (mixed on SDL's audio thread), or nowhere (the
// null output of headless runs, whose clock moves with the frames and which records every call).
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"

namespace eng::audio {

class Output {
  public:
    // The default device at 48 kHz stereo; null (logged) when SDL cannot open one.
    static std::unique_ptr<Output> OpenDevice();
    static std::unique_ptr<Output> Null(int sampleRate = 48000);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    bool OnDevice() const { return device_ != 0; }
    int SampleRate() const { return mixer_.SampleRate(); }

    uint64_t Play(const VoiceSettings& settings, double startSeconds);
    void Change(uint64_t id, const VoiceSettings& settings);
    void Stop(uint64_t id);
    bool IsPlaying(uint64_t id) const;
    double Time(uint64_t id) const;
    void Seek(uint64_t id, double seconds);
    std::vector<VoiceInfo> Voices() const;
    void SetBus(int index, const std::string& name, const BusSettings& settings);
    void SetMasterVolume(float volume);

    // The null output's clock: moves every voice on by this much real time.
    void Advance(double seconds);
    // Mixes into `out` straight away (the null output only; the device mixes on its own thread).
    void Render(float* out, int frames);
    AudioRecording* Recording() { return OnDevice() ? nullptr : &recording_; }

  private:
    explicit Output(int sampleRate) : mixer_(sampleRate) {}
    static void Callback(void* self, Uint8* stream, int bytes);
    void Lock() const;
    void Unlock() const;
    void Record(AudioEvent::Kind kind, const VoiceSettings& settings);
    const std::string& BusName(int index) const;

    SDL_AudioDeviceID device_ = 0;
    bool ownsSubsystem_ = false;
    Mixer mixer_;
    std::vector<std::string> busNames_;
    AudioRecording recording_;
    double clock_ = 0;
    double carry_ = 0;
};

}  // namespace eng::audio
