#pragma once
// Scene-set switches for drawing order, and a one-shot enabler.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/math/Vec.h"

class SetSortingLayer : public eng::Behaviour {
    ENG_BEHAVIOUR(SetSortingLayer)
  public:
    eng::ObjectLink MyRenderer;  // the object whose renderer changes; its own when unset
    std::string MySortingLayer;
    int MySortingOrderInLayer = 0;

    void Start() override { SetLayer(); }
    void SetLayer();
};

// On a camera: sorts transparent objects along `axis`, so (0, 1, 0) draws lower objects in front.
class SortByYAxis : public eng::Behaviour {
    ENG_BEHAVIOUR(SortByYAxis)
  public:
    eng::Vec3 axis{0, 1, 0};

    void Update() override;
};

// Enables one behaviour when its object starts: the behaviour of type `componentType` on
// `componentToEnable` (its own object when unset).
class TurnOnPPL : public eng::Behaviour {
    ENG_BEHAVIOUR(TurnOnPPL)
  public:
    eng::ObjectLink componentToEnable;
    std::string componentType;

    void Start() override;
};
