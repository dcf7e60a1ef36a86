#pragma once
// "Endurance Beginner": the duck runs in, jumps, and from then on swings from point to point on a
// rope it throws while the action is held, flying on when it lets go. Poles vault it forward; at the
// last stage a rope that meets an obstacle wraps once round a nearby stick instead of breaking.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/PhysicsTypes.h"

class VavoGraphics;
class StretchBetweenPoints;
namespace eng {
class Camera;
class DistanceJoint2D;
class LineRenderer;
class Rigidbody2D;
class Sprite;
}  // namespace eng

class RopeSwing : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(RopeSwing)
  public:
    static inline std::vector<eng::ObjectRef> allPoints;
    static inline std::vector<eng::ObjectRef> vaultPoints;
    static inline eng::ObjectRef closestSwinger;

    int levelCode = 0;
    std::vector<float> xpMultipliers{1, 1.2f, 1.4f, 1.6f, 1.8f};
    eng::Rigidbody2D* rb = nullptr;
    eng::Camera* myCam = nullptr;
    eng::Ref<VavoGraphics> vavoAnimation;
    bool running = true;
    bool jumped = false;
    bool dead = false;
    bool rayNotHit = true;
    bool doOnce2 = true;
    float dragTimer = 50;
    eng::Vec3 startPos;
    float currentVel = 0, yvel = 0;
    float targetAngle = 0;
    eng::ObjectRef currentClosest;
    eng::ObjectRef currentSwingPoint;
    eng::ObjectRef newSwingJoint;
    eng::Ref<eng::DistanceJoint2D> newJoint;
    float ropeLength = 0;
    eng::Ref<StretchBetweenPoints> rope;
    std::vector<eng::ObjectRef> ropes;
    eng::ObjectLink ropeEnd;
    eng::ObjectLink ropePole;
    std::shared_ptr<eng::Sprite> ropeSprite, poleSprite;
    eng::ObjectLink wing;
    eng::ObjectLink wingPos;
    std::string swingPointPrefab = "Endurance Swing Anchor";
    eng::Ref<eng::LineRenderer> lr;
    std::string stars = "Endurance Stars";
    eng::ObjectLink fadeBlur;
    eng::LayerMask ropeContactLayers = eng::kAllLayers;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;

    // The nearest point more than 2 units ahead with a clear line to it, else the last choice.
    eng::Object* GetClosestSwingPoint();
    eng::Object* GetClosestStickPoint();
    void Death();

  private:
    void ThrowRope(eng::Object* point);
    void RopeOrPole();
    void Release();
    void DestroyRope();
    void RemoveJoint();
    void AttachTo(eng::Object* point);
    void VavoAngle(bool held);
    void PayXP();
    void Play(const char* sound, float volume, bool varyPitch);
    eng::Routine RopeReady();
    eng::Routine AnimateRopeThrow(eng::ObjectRef target);

    bool held_ = false;
};

// Registers its object as a swing point, vaulting pole or wrap stick while it exists.
class addToList : public eng::Behaviour {
    ENG_BEHAVIOUR(addToList)
  public:
    bool vault = false;

    void OnEnable() override;
    void OnDestroy() override;

  private:
    bool added_ = false;
};

class MovingSwingPoint : public eng::Behaviour {
    ENG_BEHAVIOUR(MovingSwingPoint)
  public:
    bool moveY = false;
    float moveSpeed = 2;
    float xDistanceRight = 3, xDistanceLeft = 3;
    bool moveLeftFirst = false;
    eng::AnimationCurve animationCurve = eng::AnimationCurve::Constant(0, 1, 1);
    eng::ObjectLink booster1, booster2;
    eng::Vec2 startPos;
    float furthestLeft = 0, furthestRight = 0;
    float j = 0;
    bool movingLeft = false;
    eng::Rigidbody2D* rb = nullptr;

    void Start() override;
    void Update() override;
};

class LookTowradsTarget : public eng::Behaviour {
    ENG_BEHAVIOUR(LookTowradsTarget)
  public:
    static inline std::vector<eng::ObjectRef> targets;
    static inline bool dead = false;

    float minAngle = -60, maxAngle = 60;
    float targetRotation = 0, currentRotation = 0;

    void Start() override;
    void LateUpdate() override;
    eng::Object* GetTarget() const;
};

class EnduranceBegZoom : public eng::Behaviour {
    ENG_BEHAVIOUR(EnduranceBegZoom)
  public:
    static inline std::vector<eng::Vec2> cameraGuidePoints;

    eng::ObjectLink vavo;
    float minZoom = 6, maxZoom = 12;
    eng::Vec3 targetPos;
    eng::Vec3 velocity;
    float camVel = 0;

    void Awake() override;
    void FixedUpdate() override;
    float GetTargetY() const;
};

class EnduranceBeginnerCameraGuide : public eng::Behaviour {
    ENG_BEHAVIOUR(EnduranceBeginnerCameraGuide)
  public:
    void OnEnable() override;
    void OnDisable() override;
};

namespace eng {
struct ScreenSetup;
}
// The course and the duck without the training frame around them.
struct EnduranceBeginnerParts {
    RopeSwing* player = nullptr;
    EnduranceBegZoom* camera = nullptr;
};
EnduranceBeginnerParts BuildEnduranceBeginnerWorld(eng::Engine& engine, const eng::ScreenSetup& screen);
