/*
 * Lets a game object start, stop and query one sound through the engine's AudioSystem. The source
 * holds just a voice id, where 0 means none; the system owns the playback and also clears the id
 * when a voice ends. Disabling or destroying the source stops its voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
AudioSystem* SystemOf(const Behaviour& b) {
    AudioSystem* system = b.GetEngine().GetSystem<AudioSystem>();
    // Shared by all sources, so a missing system is reported once per run and not on each call.
    static bool warned = false;
    if (!system && !warned) {
        warned = true;
        Log::Warning("AudioSource: the engine has no AudioSystem, so sounds are silent and never playing");
    }
    return system;
}
}  // namespace

void AudioSource::Play() {
    if (!clip) {
        Log::Warning(LogText("AudioSource on \"", GetObject().name, "\": Play with no clip"));
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning(
            LogText("AudioSource on \"", GetObject().name, "\": cannot play while disabled or inactive"));
        return;
    }
    // StartVoice ends any earlier voice of this source first, and returns 0 if the output refuses
    // the new one.
    if (AudioSystem* system = SystemOf(*this)) voice_ = system->StartVoice(*this);
}

void AudioSource::Stop() {
    if (!voice_) return;
    if (AudioSystem* system = SystemOf(*this)) system->StopVoice(*this);
    // Cleared here as well for the case of no system. It must come after StopVoice, which does
    // nothing once the id is 0.
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    if (!voice_) return false;
    AudioSystem* system = SystemOf(*this);
    return system && system->VoicePlaying(*this);
}

float AudioSource::Time() const {
    AudioSystem* system = voice_ ? SystemOf(*this) : nullptr;
    return system ? static_cast<float>(system->VoiceTime(*this)) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (AudioSystem* system = voice_ ? SystemOf(*this) : nullptr) system->SeekVoice(*this, seconds);
}

void AudioSource::Awake() {
    // A clip that is already set takes precedence over clipPath.
    if (!clip && !clipPath.empty()) clip = LoadClip(clipPath);
}

void AudioSource::OnEnable() {
    // Applies on each enabling, so a source switched off and on again restarts from the beginning.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    // The system tracks sources by raw pointer, so the entry has to go before this object does.
    Stop();
}

ENG_REGISTER(AudioSource, void, [](TypeBuilder<AudioSource>& t) {
    t.Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("pan", &AudioSource::pan)
        .Field("loop", &AudioSource::loop)
        .Field("outputBus", &AudioSource::outputBus)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("clipPath", &AudioSource::clipPath)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
})

}  // namespace eng
