#pragma once
// The iris that ends the tutorial: a hole closes on the duck at the garden gate, the duck wakes on
// Egg Island with the tutorial done, the hole opens on it again and the guide sets off for the
// bridges. It holds the duck while it runs.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"
#include "story/CinematicSlidersState.h"

class TutorialTransition : public eng::Behaviour, public TutorialTransitionState {
    ENG_BEHAVIOUR(TutorialTransition)
  public:
    static constexpr float kOpenSize = 4000;     // canvas units: fully open
    static constexpr eng::Vec2 kLanding{0, -3};  // Egg Island's square
    eng::Object* mask = nullptr;                 // the hole: its size is the hole's
    eng::Object* bg = nullptr;                   // the cover, held still on screen against the hole
    float i = 0;                                 // seconds since the iris started (scaled)
    bool moved = false;
    int moves = 0;  // times the duck was placed (tests read it)

    // Builds the iris over the loaded scene and starts it.
    static TutorialTransition* Begin();
    void CentreOnVavo();
    float HoleSize() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void MoveVavo();
    eng::Routine MoveAgainNextFrame();
    void SetHoleSize(float size);
};
