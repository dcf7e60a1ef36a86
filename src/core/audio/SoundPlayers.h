#pragma once
// The game's sound in one include. The players make themselves on first use; a test sets up an
// engine for them in one line (null audio output, which records what it is asked to play):
//
//   eng::AudioSystem& audio = AddSoundPlayers(world.GetEngine());
#include "core/audio/Music.h"
#include "core/audio/SFX.h"

// Adds the audio system when the engine has none, and makes both players now.
eng::AudioSystem& AddSoundPlayers(eng::Engine& engine);
