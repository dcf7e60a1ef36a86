#include "story/RockPushVavo.h"

#include <cmath>

#include "core/audio/SFX.h"
#include "overworld/props/PuzzleRock.h"
#include "overworld/props/PuzzleZone.h"
#include "profile/Transition.h"
#include "story/BigDialogue.h"
#include "story/BigDialogueState.h"
#include "story/NPC.h"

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
    NPC* npc = GetObject().Get<NPC>();
    const std::string voice = NPC::VoiceName(npc ? npc->id : 0);
    SFX::Stop(voice);
    SFX::Play(voice, GetObject().Position(), false, 1, 1);
}

eng::Routine RockPushVavo::Rescue() {
    NPC* npc = GetObject().Get<NPC>();
    if (npc) npc->UpdateBigDialogueDG();
    BigDialogue::ShowDialogue(dialogue, npc);
    SpeakSFX();
    co_await eng::NextFrame();
    while (BigDialogueState::showing) co_await eng::NextFrame();
    // A wipe already running would drop ours and leave the keeper rescuing for good.
    while (Transition::isTransitioning) co_await eng::NextFrame();
    eng::Ref<RockPushVavo> self(this);
    Transition::ToOverworldPosition(kStart, [self] {
        RockPushVavo* keeper = self.Get();
        if (!keeper) return;
        for (const Rock& r : keeper->rocks) r.Reset();
        keeper->rescuing = false;
    });
}

ENG_REGISTER(RockPushVavo, void, [](eng::TypeBuilder<RockPushVavo>& t) {
    t.Field("deathSpots", &RockPushVavo::deathSpots).Field("rescuing", &RockPushVavo::rescuing);
})
