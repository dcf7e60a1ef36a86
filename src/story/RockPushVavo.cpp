/*
 * Watches the rocks while a puzzle zone is active and starts a rescue when one reaches a listed
 * spot. Start records where each rock stands, and the rescue's callback returns them there and
 * clears rescuing, which until then keeps Update from starting another.
 */
#include "story/RockPushVavo.h"

#include <cmath>

#include "core/audio/SFX.h"
#include "overworld/props/PuzzleRock.h"
#include "overworld/props/PuzzleZone.h"
#include "profile/Transition.h"
#include "story/BigDialogue.h"
#include "story/BigDialogueState.h"
#include "story/NPC.h"
#include "story/PuzzleKeeper.h"

void RockPushVavo::Rock::Reset() const {
    eng::Object* o = transform.Get();
    if (!o) return;
    if (auto* rock = o->Get<PuzzleRock>())
        rock->PlaceAt(startPos);
    else
        o->SetPosition(startPos);
}

void RockPushVavo::Start() {
    for (Rock& r : rocks)
        if (eng::Object* o = r.transform.Get()) r.startPos = o->Position();
}

void RockPushVavo::Update() {
    if (!puzzles::InPuzzleZone()) return;
    for (const Rock& r : rocks) {
        eng::Object* o = r.transform.Get();
        if (!o) continue;
        const eng::Vec3 at = o->Position();
        // Both axes must be within 0.1: for a spot at x 5, a rock at 5.05 counts and one at 5.2
        // does not. Height is ignored.
        for (eng::Vec2 spot : deathSpots)
            if (std::abs(at.x - spot.x) < 0.1f && std::abs(at.y - spot.y) < 0.1f && !rescuing) {
                StartRoutine(Rescue());
                rescuing = true;
            }
    }
}

void RockPushVavo::ShowStuckMessage() {
    StartRoutine(Rescue());
}

void RockPushVavo::SpeakSFX() {
    puzzles::KeeperVoice(*this);
}

eng::Routine RockPushVavo::Rescue() {
    puzzles::KeeperSays(*this, dialogue);
    // The callback runs later, when the keeper may be gone, so it holds a checked reference
    // instead of this.
    eng::Ref<RockPushVavo> self(this);
    return puzzles::WipeWhenBoxCloses(kStart, [self] {
        RockPushVavo* keeper = self.Get();
        if (!keeper) return;
        for (const Rock& r : keeper->rocks) r.Reset();
        keeper->rescuing = false;
    });
}

ENG_REGISTER(RockPushVavo, void, [](eng::TypeBuilder<RockPushVavo>& t) {
    t.Field("deathSpots", &RockPushVavo::deathSpots).Field("rescuing", &RockPushVavo::rescuing);
})
