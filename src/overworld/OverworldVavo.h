#pragma once
// The player's duck on the overworld grid. What scene changes, menus and the duck's own drawing
// need of it lives here; its walking, path search and controls grow on this class.
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

class OverworldVavo : public eng::Behaviour {
    ENG_BEHAVIOUR(OverworldVavo)
  public:
    static inline int currentTalkingTarget = -1;         // id of the NPC last talked to
    static inline bool halfwayThroughBossFight = false;  // a boss's race is won, its battle not yet
    static inline eng::Ref<OverworldVavo> instance;      // the loaded overworld's duck, else empty

    bool stopped = false;  // a stopped duck takes no walking input

    // Whether the path map has a tile under the duck's grid cell.
    bool OnPath() const;
    void ResumeNonStatic() { stopped = false; }
    // Stops (or frees) the duck and cuts its queued moves down to the one running.
    static void Stop(bool stopInteraction);
    // Puts the duck and the main camera at the point, clearing queued moves.
    void TeleportToPosition(eng::Vec2 position, bool playLandingAnimation);

    void Awake() override;
    void OnDestroy() override;
};
