#pragma once
// The duck's mum: her hair bun and her apron have a top-down and a side drawing, and she wears the
// one that suits her facing (facing away the top-down pair, facing west the side pair).
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

class VavoGraphics;

class MotherVavo : public eng::Behaviour {
    ENG_BEHAVIOUR(MotherVavo)
  public:
    static constexpr int kNpcId = 2;

    VavoGraphics* dg = nullptr;
    eng::ObjectRef hairTop, hairSide, apronTop, apronSide;

    // Reloads this scene with the shift-right wipe; a test hook nothing in the game calls.
    void TestTransition();
    // Gives a drawn duck her bun and apron (hidden side pair) and the behaviour that swaps them.
    static MotherVavo* Dress(eng::Object& npc, VavoGraphics& graphics);

    void Update() override;
};
