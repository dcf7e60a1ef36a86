/*
 * Watches the duck in the sand garden, greets it at the entrance and has the garden reset when it
 * fails. Update looks for two failures, reaching the exit with unraked sand and being boxed in on
 * the sand. Both share incompleteShown, which blocks further complaints until ResetGarden clears
 * it. The reset leaves introShown alone, so a new attempt does not repeat the greeting.
 */
#include "story/ZenGardenVavo.h"

#include <cmath>

#include "core/audio/SFX.h"
#include "engine/physics/Physics.h"
#include "overworld/OverworldVavo.h"
#include "overworld/props/ZenSand.h"
#include "profile/Transition.h"
#include "story/BigDialogue.h"
#include "story/BigDialogueState.h"
#include "story/NPC.h"
#include "story/PuzzleKeeper.h"

namespace {
bool DuckAt(eng::Vec2 point) {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return false;
    const eng::Vec3 p = duck->GetObject().Position();
    return std::abs(p.x - point.x) < 0.1f && std::abs(p.y - point.y) < 0.1f;
}
}  // namespace

// Sands that no longer exist are passed over, so an empty list counts as complete.
bool ZenGardenVavo::GardenComplete() const {
    for (const auto& s : zenSands)
        if (ZenSand* sand = s.Get(); sand && !sand->raked) return false;
    return true;
}

// Casts a line from the duck to the neighbouring point and reports any solid hit. Without a duck
// or a physics world the answer is false, so neither can look like being stuck.
bool ZenGardenVavo::BlockedInDirection(eng::Vec3 direction) const {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    eng::PhysicsWorld* physics = eng::PhysicsWorld::Current();
    if (!duck || !physics) return false;
    const eng::Vec2 at = duck->GetObject().Position().xy();
    eng::QueryFilter filter;
    filter.SolidOnly();
    // The line starts inside the duck's own collider, which would otherwise count as an obstacle.
    if (auto* own = duck->GetObject().Get<eng::Collider2D>()) filter.Ignore(own);
    return static_cast<bool>(physics->Linecast(at, at + direction.xy(), filter));
}

bool ZenGardenVavo::DuckOnSand() const {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return false;
    for (const auto& s : zenSands)
        if (ZenSand* sand = s.Get();
            sand && ZenSand::OnTile(duck->GetObject().Position().xy() - sand->GetObject().Position().xy()))
            return true;
    return false;
}

void ZenGardenVavo::SpeakSFX() {
    puzzles::KeeperVoice(*this);
}

void ZenGardenVavo::Say(const eng::AssetPtr<Dialogue>& d) {
    puzzles::KeeperSays(*this, d);
}

void ZenGardenVavo::Update() {
    if (!introShown && DuckAt(entrance)) {
        introShown = true;
        OverworldVavo::Stop(false);
        Say(introDialogue);
    }
    // Setting the flag here also keeps the stuck test below from speaking in the same frame. That
    // test checks all four neighbours, 1 away sideways and 0.5 up and down, and a single free one
    // is enough to keep it quiet.
    if (!incompleteShown && DuckAt(exit) && !GardenComplete()) {
        incompleteShown = true;
        OverworldVavo::Stop(false);
        Say(incompleteDialogue);
        StartRoutine(ResetGarden());
    }
    // Only a duck boxed in on the sand is the garden's business; a dead end elsewhere is not.
    if (introShown && !incompleteShown && DuckOnSand() && BlockedInDirection({1, 0, 0}) &&
        BlockedInDirection({-1, 0, 0}) && BlockedInDirection({0, 0.5f, 0}) &&
        BlockedInDirection({0, -0.5f, 0})) {
        incompleteShown = true;
        OverworldVavo::Stop(false);
        Say(stuckDialogue);
        StartRoutine(ResetGarden());
    }
}

eng::Routine ZenGardenVavo::ResetGarden() {
    // The callback runs later, when the keeper may be gone, so it holds a Ref and does nothing if
    // that has become empty.
    eng::Ref<ZenGardenVavo> self(this);
    return puzzles::WipeWhenBoxCloses(kReset, [self] {
        ZenGardenVavo* keeper = self.Get();
        if (!keeper) return;
        for (const auto& s : keeper->zenSands)
            if (ZenSand* sand = s.Get()) sand->ResetSand();
        // Cleared after the sands are reset, so both failures can be reported again on the next
        // attempt.
        keeper->incompleteShown = false;
    });
}

ENG_REGISTER(ZenGardenVavo, void, [](eng::TypeBuilder<ZenGardenVavo>& t) {
    t.Field("introShown", &ZenGardenVavo::introShown)
        .Field("incompleteShown", &ZenGardenVavo::incompleteShown)
        .Field("entrance", &ZenGardenVavo::entrance)
        .Field("exit", &ZenGardenVavo::exit);
})
