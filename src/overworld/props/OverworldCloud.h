#pragma once
// A cloud's shadow drifting over the map on a slowly wandering wind that every cloud shares for the
// whole run. It fades out in caves, where a zone has no cloud shadows and in the rooms below the
// map; once it has been seen and drifts out of view it jumps upwind of the camera to drift back in.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"

namespace eng {
class SpriteRenderer;
}

class OverworldCloud : public eng::Behaviour {
    ENG_BEHAVIOUR(OverworldCloud)
  public:
    static constexpr float kMaxAlpha = 0.77f;
    static constexpr float kHiddenBelowY = -10;
    static inline eng::Vec2 windDirection{-1, 0};
    static inline eng::Random random{0xC10D};  // the wind's turns and the picture a cloud takes

    std::vector<std::string> cloudSprites;
    bool readyToJump = true;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;

    // Whether the shadow wants to show where the duck is now.
    static bool ShouldShow();

    void Start() override;
    void Update() override;

  private:
    void Jump();
};
