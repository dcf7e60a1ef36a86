#pragma once
// The small props of building entrances: the city dojo's back passage, the pulsing club entrance,
// the decorative duck bouncing on the dojo trampoline and the door arrow marker.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"
#include "engine/render/Sprite.h"

namespace eng {
class SpriteRenderer;
}
class SmoothFollowHardBoundaries;

// Walking up out of the dojo leaves by the back door; standing behind it goes back in.
class BackExit : public eng::Behaviour {
    ENG_BEHAVIOUR(BackExit)
  public:
    static constexpr float kLeaveAboveY = -16.6f;
    static constexpr float kEntryMinY = 142, kEntryMaxY = 144.1f;
    static constexpr int kEntryZone = 31;
    static inline const eng::Vec2 kOutside{-1, 144.5f};
    static constexpr float kInsideY = -17;

    eng::Ref<SmoothFollowHardBoundaries> smoothFollow;
    // Shows or hides the zones' night overlay (the dojo's yard lies in a night zone); optional.
    static inline std::function<void(bool)> showNight;

    void Start() override;
    void Update() override;
    // Leaves through a wipe that loads nothing; nothing starts it.
    eng::Routine ExitRoutine();
};

class ClubEntrance : public eng::Behaviour {
    ENG_BEHAVIOUR(ClubEntrance)
  public:
    eng::AnimationCurve alphaCurve = eng::AnimationCurve::EaseInOut(0, 0.4f, 1, 1);
    float speed = 1;
    float i = 0;
    void Update() override;
};

class DojoTrampoline : public eng::Behaviour {
    ENG_BEHAVIOUR(DojoTrampoline)
  public:
    enum class JumpType : int { normal = 0, frontFlip = 1, backFlip = 2 };

    eng::SpriteRenderer* trampoline = nullptr;
    std::shared_ptr<eng::Sprite> trampolineNormal, trampolineBounced;
    eng::ObjectRef vavo;
    eng::Vec3 startPos;
    float jumpHeight = 1;
    float jumpSpeed = 1;
    eng::AnimationCurve animationCurve;  // below 0 the mat is pressed down
    eng::AnimationCurve flipCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float i = 0;
    JumpType jumpType = JumpType::normal;

    void Start() override;
    void Update() override;
};

// Marks a door; the inside object is what the arrow points at.
class DirectionArrow : public eng::Behaviour {
    ENG_BEHAVIOUR(DirectionArrow)
  public:
    eng::ObjectRef inside;
};
