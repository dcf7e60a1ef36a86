#pragma once
// What timelines need from the audio system: sounds started and stopped by name. It is an
// eng::System, so the audio system derives from it and GetSystem<SoundCues>() finds it; tests add
// the recording one.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

class SoundCues : public System {
  public:
    virtual ~SoundCues() = default;
    virtual void PlayCue(std::string_view sound, float volume, float pitch) = 0;
    virtual void StopCue(std::string_view sound) = 0;
};

class RecordingSoundCues : public SoundCues {
  public:
    struct Call {
        bool play;  // false for a stop
        std::string sound;
        float volume, pitch;
    };
    std::vector<Call> calls;
    void PlayCue(std::string_view sound, float volume, float pitch) override {
        calls.push_back({true, std::string(sound), volume, pitch});
    }
    void StopCue(std::string_view sound) override { calls.push_back({false, std::string(sound), 0, 0}); }
};

}  // namespace eng
