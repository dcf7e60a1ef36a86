#pragma once
// What other screens read and ask of the overworld's duck: whom it last talked to, a boss fight won
// halfway, the typed words' once-a-run flags, and hooks to stop, free, find and place the duck. The
// overworld sets the hooks once; each does nothing while no overworld duck is loaded.
#include <optional>

#include "engine/math/Vec.h"
#include "story/BigDialogueState.h"

// What the overworld lets other screens do with its duck.
struct OverworldDuckHooks {
    void (*stop)(bool stopInteraction) = nullptr;
    void (*resume)() = nullptr;
    std::optional<eng::Vec2> (*position)() = nullptr;
    void (*teleport)(eng::Vec2 position) = nullptr;
};

struct OverworldVavoState {
    static inline int currentTalkingTarget = -1;           // id of the NPC last talked to
    static inline bool halfwayThroughBossFight = false;    // a boss's race is won, its battle not yet
    static inline bool rescued = false, exported = false;  // the typed words work once a run

    static inline OverworldDuckHooks hooks;

    // Stops (or frees) the duck and cuts its queued moves down to the one running.
    static void StopDuck(bool stopInteraction) {
        if (hooks.stop) hooks.stop(stopInteraction);
    }
    // Lets a stopped duck take walking input again.
    static void ResumeDuck() {
        if (hooks.resume) hooks.resume();
    }
    static std::optional<eng::Vec2> DuckPosition() {
        return hooks.position ? hooks.position() : std::nullopt;
    }
    // Puts the duck at the point without a landing hop, clearing its queued moves.
    static void TeleportDuck(eng::Vec2 position) {
        if (hooks.teleport) hooks.teleport(position);
    }
    // A menu opened over the overworld holds the duck and keeps the big box hidden until it is
    // released again.
    static void HoldForMenu(bool hold) {
        if (hold) {
            BigDialogueState::keepHidden = true;
            StopDuck(true);
        } else {
            ResumeDuck();
            BigDialogueState::keepHidden = false;
        }
    }

    static void Reset() {
        currentTalkingTarget = -1;
        halfwayThroughBossFight = rescued = exported = false;
    }
};
