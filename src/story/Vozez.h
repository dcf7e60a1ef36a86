#pragma once
// The tutorial guide's two ready-made challenges, for a scene to bind to a button: her race and
// her battle, each handing her drawn duck over as the opponent (the big box starts her real ones).
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class VavoGraphics;

class Vozez : public eng::Behaviour {
    ENG_BEHAVIOUR(Vozez)
  public:
    static constexpr int kNpcId = 143;

    void TutorialRace();
    // Hands the duck the twig sword first, so both fight armed.
    void TutorialBattle();

  private:
    VavoGraphics* Graphics();
};
