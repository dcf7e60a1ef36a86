#pragma once
// A set of steps the duck pushes over by walking up to its top: the steps fall to their bottom
// place in a second while the duck is held, land in a puff of dust and open the barrier there.
// The profile remembers the fall (one flag for the final area's set, one for the ordinary set).
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"

namespace eng {
class BoxCollider2D;
}  // namespace eng

class Steps : public eng::Behaviour {
    ENG_BEHAVIOUR(Steps)
  public:
    static constexpr int kStepsNpc = 173;  // the duck by the ordinary steps, done once they are down

    eng::TemplateRef poofTemplate;
    eng::AnimationCurve fallCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    eng::Vec2 topPosition;
    eng::Vec3 bottomPosition;
    eng::Ref<eng::BoxCollider2D> bottomCollider;  // set by the scene that builds the steps
    bool finalArea = false;

    bool stepsPushed() const;
    eng::Routine AnimateFall();

    void Start() override;
    void Update() override;

  private:
    void LieAtBottom();
};
