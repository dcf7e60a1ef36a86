/*
 * Adds the audio system first, then has each player make itself through its instance call.
 */
#include "core/audio/SoundPlayers.h"

eng::AudioSystem& AddSoundPlayers(eng::Engine& engine) {
    eng::AudioSystem& audio = eng::AudioSystem::AddTo(engine);
    SFX::instance();
    Music::instance();
    return audio;
}
