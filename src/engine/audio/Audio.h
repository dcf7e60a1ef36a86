#pragma once
// The engine's sound: clips, audio sources on objects, named buses with filter parameters, and the
// master volume. Add it to an engine with one line:
//
//   eng::AudioSystem::AddTo(world.GetEngine());                  // null output, records for tests
//   eng::AudioSystem::AddTo(engine, eng::AudioSystem::Backend::Device);
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace eng {

namespace audio {
class Output;
struct VoiceSettings;
}  // namespace audio

// What the null output was asked to do: each start, change and stop of a sound, each bus change.
struct AudioEvent {
    enum class Kind { Play, Change, Stop, Bus, Master };
    Kind kind = Kind::Play;
    double time = 0;   // seconds on the output's clock (real time since it opened)
    std::string clip;  // Play, Change, Stop
    float volume = 0;  // the sound's, the bus's or the master's
    float pitch = 0, pan = 0;
    bool loop = false;
    std::string bus;                  // the sound's bus ("" when past every bus), or the bus that changed
    float highPass = 0, lowPass = 0;  // Bus
};

class AudioRecording {
  public:
    static constexpr size_t kMaxEvents = 4096;  // oldest dropped first
    const std::deque<AudioEvent>& Events() const { return events_; }
    // Events of one kind, optionally only those of one clip (sounds) or one bus (Bus).
    std::vector<AudioEvent> Of(AudioEvent::Kind kind, std::string_view name = {}) const;
    void Add(AudioEvent event);
    void Clear() { events_.clear(); }

  private:
    std::deque<AudioEvent> events_;
};

// A mixer group. Its float parameters by name: "volume" (linear gain, 1 unchanged), "highPass" and
// "lowPass" (cut-off frequencies in hertz; 0 and 22000 leave the sound clear).
class AudioBus {
  public:
    const std::string& Name() const { return name_; }
    // False (and logged) for a parameter the bus does not have.
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;
    float Volume() const { return volume_; }
    float HighPass() const { return highPass_; }
    float LowPass() const { return lowPass_; }

  private:
    friend class AudioSystem;
    AudioBus(class AudioSystem& system, int index, std::string name)
        : system_(&system), index_(index), name_(std::move(name)) {}
    AudioSystem* system_;
    int index_;
    std::string name_;
    float volume_ = 1, highPass_ = 0, lowPass_ = 22000;
};

struct PlayingSound {
    std::string clip;
    float volume = 0, pitch = 0, pan = 0;
    bool loop = false;
    std::string bus;
    float time = 0;
};

class AudioSystem : public System {
  public:
    enum class Backend { Device, Null };
    AudioSystem(Engine& engine, Backend backend);
    ~AudioSystem() override;

    // Adds the system to the engine unless it has one; a device that cannot open falls back to the
    // null output (logged).
    static AudioSystem& AddTo(Engine& engine, Backend backend = Backend::Null);

    bool OnDevice() const;
    int SampleRate() const;
    // The listener's volume over everything.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }

    // A bus by name, made on first use.
    AudioBus& Bus(std::string_view name);
    AudioBus* FindBus(std::string_view name);

    std::vector<PlayingSound> Playing() const;
    // What the null output was asked to do; null on the device.
    AudioRecording* Recording();
    // Stops every sound at once (sources' objects stay).
    void StopAll();

    void BeginFrame() override;
    void Render() override;

  private:
    friend class AudioSource;
    friend class AudioBus;
    struct Tracked;
    uint64_t StartVoice(AudioSource& source);
    void StopVoice(AudioSource& source);
    bool VoicePlaying(const AudioSource& source) const;
    double VoiceTime(const AudioSource& source) const;
    void SeekVoice(const AudioSource& source, double seconds);
    void BusChanged(const AudioBus& bus);
    int BusIndex(const std::string& name);
    void Fill(const AudioSource& source, audio::VoiceSettings& out);

    Engine& engine_;
    std::unique_ptr<audio::Output> output_;
    std::vector<std::unique_ptr<AudioBus>> buses_;
    std::vector<Tracked> tracked_;
    float masterVolume_ = 1;
};

}  // namespace eng
