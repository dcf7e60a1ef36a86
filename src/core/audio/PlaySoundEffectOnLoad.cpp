/*
 * Start launches a routine that waits out the delay and then makes one call to SFX, chosen by the
 * loop and pan settings.
 */
#include "core/audio/PlaySoundEffectOnLoad.h"

#include "core/audio/SFX.h"

void PlaySoundEffectOnLoad::Start() {
    StartRoutine(PlayAfterDelay());
}

eng::Routine PlaySoundEffectOnLoad::PlayAfterDelay() {
    co_await eng::WaitRealSeconds{delay};
    // A loop takes the fixed pan even when getPanFromPosition is set, and randomisePitch counts
    // only for a sound placed by position.
    if (loop)
        SFX::PlayLoop(clipName, pan, volume, pitch);
    else if (getPanFromPosition)
        SFX::Play(clipName, GetObject().Position(), randomisePitch, pitch, volume);
    else
        SFX::Play(clipName, pan, volume, pitch);
}

ENG_REGISTER(PlaySoundEffectOnLoad, void, [](eng::TypeBuilder<PlaySoundEffectOnLoad>& t) {
    t.Field("clipName", &PlaySoundEffectOnLoad::clipName)
        .Field("delay", &PlaySoundEffectOnLoad::delay)
        .Field("volume", &PlaySoundEffectOnLoad::volume)
        .Field("pitch", &PlaySoundEffectOnLoad::pitch)
        .Field("getPanFromPosition", &PlaySoundEffectOnLoad::getPanFromPosition)
        .Field("pan", &PlaySoundEffectOnLoad::pan)
        .Field("randomisePitch", &PlaySoundEffectOnLoad::randomisePitch)
        .Field("loop", &PlaySoundEffectOnLoad::loop);
})
