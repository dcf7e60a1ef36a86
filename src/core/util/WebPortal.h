#pragma once
// The game's wrapper of the web games portal: tells it when play starts and stops, asks for
// commercial breaks and reports celebrations. Every operation does nothing unless this run is a
// portal run, which only the web build's first scene (a WebPortal behaviour) makes it; the
// desktop game never is one.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

class WebPortal : public eng::Behaviour {
    ENG_BEHAVIOUR(WebPortal)
  public:
    // An advert that has not ended after this many real seconds is given up on and play resumes,
    // so a portal that never calls back cannot hold a scene change for ever.
    static constexpr float kAdvertTimeout = 30;

    static inline bool portalVersion = false;  // this run is a portal run
    static inline bool musicBlock = false;     // an advert is showing: the music is silent
    static inline bool started = false;        // gameplay was reported started at least once

    static void Init();
    static void GameplayStart();
    static void GameplayStop();
    static void CommercialBreak();
    // The end-of-break callback.
    static void PostCommercialBreak();
    static void HappyTime(float intensity);

    // Back to the state of a run that has not started (tests begin each case from here).
    static void Reset();

    // The first scene's start: marks the portal run and loads the boot splash directly.
    void Start() override;
};
