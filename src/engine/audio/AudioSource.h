#pragma once
// A sound player on an object. An object may carry several. Play and Stop act at once; changes to
// the fields of a playing source reach the mixer at the end of the frame. Playback runs on real
// time, so the time scale (pause) never slows or stops it.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

class AudioSource : public Behaviour {
    ENG_BEHAVIOUR(AudioSource)
  public:
    ClipPtr clip;
    float volume = 1;
    float pitch = 1;  // playback rate: 1.05 plays 5% faster and higher
    float pan = 0;    // -1 left .. 1 right
    bool loop = false;
    std::string outputBus;  // the bus it is routed to; "" goes past every bus to the master
    bool playOnAwake = false;
    std::string clipPath;  // an asset path loaded into `clip` on wake when no clip is set

    // Starts the clip from its beginning (again, when it is already playing).
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip while playing, else 0.
    float Time() const;
    void SetTime(float seconds);
    float ClipLength() const { return clip ? clip->Length() : 0.0f; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AudioSystem;
    uint64_t voice_ = 0;
};

}  // namespace eng
