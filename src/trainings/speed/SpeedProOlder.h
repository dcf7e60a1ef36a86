#pragma once
// The earlier Speed Pro runners, kept for scenes that still carry one. Each pushes the duck right
// over the rooftops and reads the direction inputs: up to jump, down to slide.
// - `SpeedProTest` pays XP by distance, dies on obstacles ahead or far behind the camera, and has
//   its own camera, `SpeedProCamera`.
// - `SpeedProVavo` pays XP by distance and never ends a run.
// - `SpeedProVavo2` pays nothing and never ends a run.
// The pause menu is the way out of the last two.
#include <deque>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/PhysicsTypes.h"

class VavoGraphics;
namespace eng {
class Rigidbody2D;
struct ScreenSetup;
}  // namespace eng

namespace speedpro_older {
// The slope under the duck: a line cast from 0.25 above it to 1 below, on `mask` unless
// `anyLayer`. The angle is the hit normal's angle less 90 degrees, 0 without a hit.
float SlopeAngle(const eng::Object& body, eng::LayerMask mask, bool anyLayer = false);
// The run curve at the fractional part of the drawing's current clip time.
float RunCurveAt(const eng::AnimationCurve& curve, const eng::Object& body);
}  // namespace speedpro_older

// The two later runners' states.
enum class SpeedProRunnerState {
    standing = 0,
    running = 1,
    flying = 2,
    swimming = 3,
    climbing = 4,
    falling = 5,
    jumping = 6,
    sliding = 7
};

// What the three runners share: statics set on each runner's first frame, the body and drawing they
// steer, and the ground step.
class SpeedProOlderBase : public eng::Behaviour, public eng::ContactHandler {
  public:
    static inline int levelCode = 0;
    static inline float runningTime = 0;  // game seconds since the runner's first frame
    static inline float fallTimer = 0;
    static inline bool canDestroyCrate = false;  // set at some stages while sliding; nothing reads it

  protected:
    // Finds the body and drawing and sets the statics afresh, so a retry starts clean.
    void FirstFrame();
    void Show(int clip);
    // The slope under the duck; close to `currentAngle` it ends a get-up. The running clip shows
    // unless the duck is still getting up at a larger difference.
    float GroundStep(float currentAngle, bool& gettingUp, eng::LayerMask mask, bool anyLayer = false);

    eng::Rigidbody2D* body_ = nullptr;
    VavoGraphics* graphics_ = nullptr;
};

class SpeedProTest : public SpeedProOlderBase {
    ENG_BEHAVIOUR(SpeedProTest)
  public:
    static inline eng::Ref<SpeedProTest> instance;
    static inline bool cameraFastFollow = false;

    eng::ObjectLink theCamera;
    eng::ObjectLink hitBoxSliding;  // a point ahead of the sliding duck
    eng::ObjectLink faceME;
    eng::ObjectLink head;
    std::string stars;
    eng::LayerMask groundLayers = eng::kAllLayers;

    float currentAngle = 0, distanceTravelled = 0, slideMaxSpeed = 0, speedIncrease = 0.003f;
    bool hitGround = true, sliding = false, gettingUp = false, startRunning = false, dead = false;
    bool slideMaxSpeedBool = false;
    eng::Vec2 oldVel;

    void Start() override;
    void Update() override;
    void OnCollisionBegin(const eng::Collision2D&) override { hitGround = true; }
    void OnCollisionEnd(const eng::Collision2D&) override { hitGround = false; }
    void Kill();

  private:
    void GetUp();
};

// The camera of `SpeedProTest`: zooms out with the duck's recent speed and looks further ahead.
class SpeedProCamera : public eng::Behaviour {
    ENG_BEHAVIOUR(SpeedProCamera)
  public:
    eng::ObjectLink vavo;
    float followStrength = 0.5f;  // smoothing time, seconds
    float followDistanceX = 9;

    std::deque<float> speeds;  // the last ten |vx|
    eng::Vec3 velocity;

    void FixedUpdate() override;
};

class SpeedProVavo : public SpeedProOlderBase {
    ENG_BEHAVIOUR(SpeedProVavo)
  public:
    using State = SpeedProRunnerState;
    static inline eng::Ref<SpeedProVavo> instance;
    static inline State state = State::running;

    eng::AnimationCurve runningVelocityCurve = eng::AnimationCurve::Constant(0, 1, 1);
    eng::AnimationCurve slideSpeedCurve = eng::AnimationCurve::Constant(0, 1, 1);
    eng::ObjectLink theCamera;
    eng::LayerMask groundLayers = eng::kAllLayers;

    float currentAngle = 0, currentVelocity = 0, slideTimer = 0, oldYVel = 0, distanceTravelled = 0;
    bool hitGround = true, sliding = false, slideOnce = false, lastFrameDown = false, lastFrameUp = false;
    float slideSlower = 0;
    bool gettingUp = false;

    void Start() override;
    void Update() override;
    void OnCollisionBegin(const eng::Collision2D&) override;
};

class SpeedProVavo2 : public SpeedProOlderBase {
    ENG_BEHAVIOUR(SpeedProVavo2)
  public:
    using State = SpeedProRunnerState;
    static inline eng::Ref<SpeedProVavo2> instance;
    static inline State state = State::running;

    eng::AnimationCurve runningVelocityCurve = eng::AnimationCurve::Constant(0, 1, 1);
    eng::AnimationCurve slideSpeedCurve = eng::AnimationCurve::Constant(0, 1, 1);
    eng::ObjectLink theCamera;
    eng::LayerMask groundLayers = eng::kAllLayers;

    float currentAngle = 0, slideAngle = 0, currentVelocity = 0, slideTimer = 0, oldYVel = 0;
    float distanceTravelled = 0, runSpeed = 0;
    bool hitGround = true, sliding = false, gettingUp = false;

    void Start() override;
    void Update() override;
    void OnCollisionBegin(const eng::Collision2D&) override { hitGround = true; }
};

// Which older runner a look-at course carries.
enum class SpeedProOlderKind { test, vavo, vavo2 };
// The rooftops with an older runner on them (and, for `SpeedProTest`, its own camera).
eng::Object* BuildSpeedProOlderWorld(eng::Engine& engine, const eng::ScreenSetup& screen,
                                     SpeedProOlderKind which);
