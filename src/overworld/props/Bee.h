#pragma once
// The quest bee: it flits between its landing points and rests a while on each. A duck that comes
// near scares it off to another point, unless the duck is dressed as a bee (antennae and suit): then
// the bee flies to the duck, joins it and the duck holds the bee. Once the bee is held, or its quest
// is finished, there is no bee.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"

class FrameByFrameAnimation;

class Bee : public eng::Behaviour {
    ENG_BEHAVIOUR(Bee)
  public:
    static constexpr int kQuest = 10, kQuestItem = 25;
    static constexpr int kCostume = 6, kHat = 6;
    static constexpr float kNoticeDistance = 2;
    static inline eng::Random random{0xBEE};  // landing points and rest times

    std::vector<eng::Vec3> landingPoints;
    // Height and wobble over a flight's progress; 0 at both ends so a flight meets its points.
    eng::AnimationCurve flightCurve = eng::AnimationCurve({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
    eng::Ref<FrameByFrameAnimation> animation;

    static bool VavoIsWearingBeeCostume();
    // Whether the profile has done with the bee (holds it, or finished its quest).
    static bool Gone();
    bool Resting() const { return resting_; }
    bool FlyingToDuck() const { return joining_; }

    eng::Routine FlyToPoint(eng::Vec3 landingPoint);
    eng::Routine FlyToVavo();

    void Start() override;

  private:
    void Wings(bool on);
    eng::Vec3 RandomPoint();
    bool resting_ = false, joining_ = false;
};
