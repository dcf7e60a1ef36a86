/*
 * Turns the speed of a collision into a volume, plays the sound at the object and can add a
 * vibration.
 */
#include "core/audio/PlaySFXOnCollision.h"

#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "engine/math/Round.h"

float PlaySFXOnCollision::VolumeFor(float speed) const {
    if (!(speed > minVelocity)) return -1;
    // With the defaults a speed of 52.5 is halfway from 5 to 100 and gives 0.5; without a span, a
    // speed above minVelocity gets maxVolume.
    float span = maxVelocity - minVelocity;
    float t = span > 0 ? eng::Clamp01((speed - minVelocity) / span) : 1.0f;
    return minVolume + (maxVolume - minVolume) * t;
}

void PlaySFXOnCollision::OnCollisionBegin(const eng::Collision2D& c) {
    float speed = c.relativeVelocity.Length();
    float volume = VolumeFor(speed);
    if (volume < 0) return;
    SFX::Play(sfxName, GetObject().Position(), true, 1, volume);
    // Speeds below half of maxVelocity, 50 by default, give the tiny vibration.
    if (vibrate)
        Input2::Vibrate(speed < maxVelocity * 0.5f ? Input2::VibrationType::tiny
                                                   : Input2::VibrationType::small);
}

ENG_REGISTER(PlaySFXOnCollision, void, [](eng::TypeBuilder<PlaySFXOnCollision>& t) {
    t.Field("sfxName", &PlaySFXOnCollision::sfxName)
        .Field("minVelocity", &PlaySFXOnCollision::minVelocity)
        .Field("maxVelocity", &PlaySFXOnCollision::maxVelocity)
        .Field("minVolume", &PlaySFXOnCollision::minVolume)
        .Field("maxVolume", &PlaySFXOnCollision::maxVolume)
        .Field("vibrate", &PlaySFXOnCollision::vibrate);
})
