#pragma once
// One named move of the overworld duck: the animator state it plays, the facing, how far it carries
// the duck and at what speed and curve. Every move lies in the folder "OverworldVavoAnimations".
#include <string>

#include "engine/data/Asset.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"
#include "looks/VavoGraphics.h"

class OverworldVavoAnimation : public eng::Asset {
    ENG_ASSET(OverworldVavoAnimation)
  public:
    static constexpr const char* kFolder = "OverworldVavoAnimations";

    std::string name;  // the move instruction that picks this asset
    std::string animationName;
    std::string idleAnimationName;
    VavoGraphics::Direction direction = VavoGraphics::Direction::north;
    eng::Vec2 distance;
    float speed = 1;
    eng::AnimationCurve movementCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    bool separateAxis = false;
    eng::AnimationCurve movementCurveY = eng::AnimationCurve::Linear(0, 0, 1, 1);
    ENG_RECORD_EXTENDS(eng::Asset, name, animationName, idleAnimationName, direction, distance, speed,
                       movementCurve, separateAxis, movementCurveY)

    // A label for tools: "jumpDownLeft" reads "Jump down left".
    std::string niceName() const;
};
