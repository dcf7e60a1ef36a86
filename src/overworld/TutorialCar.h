#pragma once
// A car that drives along the Nest's road over and over, a different car each time it comes round.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

class TutorialCar : public eng::Behaviour {
    ENG_BEHAVIOUR(TutorialCar)
  public:
    eng::Vec3 startPosition, endPosition;  // local
    float i = 0;                           // 0 to 1 along the road
    float speed = 0.1f;                    // crossings per second
    std::vector<std::string> sprites;

    void Update() override;
};
