#pragma once
// The bundle on a stick that the duck carries until the tutorial is over: the picture that fits
// the duck's facing ("bbn" north, "bbs" south, "bbe" east and west), gone for good once the
// profile's tutorial is complete.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class VavoGraphics;

class BindleBag : public eng::Behaviour {
    ENG_BEHAVIOUR(BindleBag)
  public:
    VavoGraphics* vavoGraphics = nullptr;

    void BindleShow();
    void LateUpdate() override;
};
