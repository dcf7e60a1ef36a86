#pragma once
// The picture of fast travel: the screen ripples and fades out over a second of game time, the duck
// lands at the target with its landing hop and the camera jumps there, then the ripple and the fade
// play backwards. Game time: it stands still while the map holds the time scale at 0.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"

namespace eng {
class Engine;
class Image;
}  // namespace eng

class FlyTransition : public eng::Behaviour {
    ENG_BEHAVIOUR(FlyTransition)
  public:
    float maxSpeed = 10;
    float maxDistortion = 10;
    eng::AnimationCurve animationIn = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    eng::Ref<eng::Image> fade;
    // The ripple bands drawn over the view: each slides sideways by the distortion amount.
    std::vector<eng::ObjectRef> bands;

    // What the ripple shows now: the guide's downward scroll and the strength of the ripple.
    eng::Vec2 distortionGuideOffset;
    float distortionAmount = 0;

    static inline eng::Vec2 targetPosition;
    static inline eng::Ref<FlyTransition> instance;

    void FlyToPosition(eng::Vec2 position);
    void StartTransition();

    void Awake() override;
    void OnDestroy() override;

  private:
    eng::Routine RunTransition();
    void MakeBands();  // made at the first flight, so an overworld that never flies holds none
    void Apply(float a, float opacity);
};

namespace overworld {
// Flies the duck to one unit below the pole of this area. False, with a log line, when no pole
// names the area or the overworld has no fly transition; a duck already standing there lands at
// once, without the effect.
bool FlyToTotemPole(const std::string& areaName);
// The full-screen canvas with the fade and the ripple bands, above the map screen.
eng::Object* BuildFlyTransition(eng::Engine& engine);
}  // namespace overworld
