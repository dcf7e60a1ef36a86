#pragma once
// What the two puzzle keepers share: speaking a line in the big box with their own voice, and the
// spotlight wipe that runs once the box is closed.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Vec.h"

class Dialogue;

namespace puzzles {
// The keeper's own voice of the sixteen, played at the keeper (a copy still playing stops first).
void KeeperVoice(eng::Behaviour& keeper);
// The keeper (the NPC on `keeper`'s object) says `dialogue`, with its portrait and voice.
void KeeperSays(eng::Behaviour& keeper, const eng::AssetPtr<Dialogue>& dialogue);
// Waits a frame, then for the box to close and any running wipe to end, then wipes the duck to
// `to` and runs `action`.
eng::Routine WipeWhenBoxCloses(eng::Vec2 to, std::function<void()> action);
}  // namespace puzzles
