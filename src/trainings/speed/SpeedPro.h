#pragma once
// "Speed Pro": a rooftop run. The duck runs right by itself over endless rooftops and keeps
// speeding up; the player jumps and, from stage 1, slides. From stage 2 it wears a helmet and a
// slide smashes crates; landing on a crate smashes it at any stage. Boost pads speed it up for
// five seconds. XP comes every physics step with the speed; touching anything "Killer", or
// touching anything while stalled, ends the run. The camera keeps between the roofs and the sky
// line ahead and zooms out as the duck gets faster.
#include <memory>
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
class TerrainBuilder;
class FollowTerrain;
class KeepRotation;
namespace eng {
class Animator;
class ParticleSystem;
class Rigidbody2D;
class Sprite;
struct ScreenSetup;
}  // namespace eng

namespace speedpro {
// Physics layers of the run: the roofs and crates, the duck, and debris that only meets the roofs.
inline constexpr int kGroundLayer = 16;
inline constexpr int kDuckLayer = 17;
inline constexpr int kDebrisLayer = 18;
// Names the layers and keeps debris off the duck.
void SetUpLayers();

// What the player asked for this frame.
struct Controls {
    bool jump = false;     // a press that jumps (when on the ground)
    bool slide = false;    // a press that starts a slide
    bool release = false;  // a release that ends a slide
};
// Stage 0: any action press jumps. From stage 1 a press in the upper two thirds of the view jumps
// and one in the lower third slides (a press at exactly 0.33 does both); the up key or the pad's
// button jumps and down slides, so the run plays without a pointer.
Controls ReadControls(int stage);
// The running duck's body: named "Vavo" (crates look for the name), on the runner layer, with its
// drawing facing right and running. `rig` is its drawing.
eng::Object* BuildRunnerBody(eng::Engine& engine, VavoGraphics*& rig);
// The camera size factor for a screen's aspect: the standard factor at 4:3, the widescreen one at
// 16:9, in between for others; times 6.5 at speed 15, rising to 8.5 from speed 30.
float CameraSize(float aspect, float speed, float standard, float widescreen);
}  // namespace speedpro

class SpeedProVavoNew : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(SpeedProVavoNew)
  public:
    static inline eng::Ref<SpeedProVavoNew> instance;
    static inline int levelCode = 0;

    // ---- set in the scene ----
    float speed = 14;  // units per second, rising 0.2 a second
    eng::AnimationCurve runVelocityCurve = eng::AnimationCurve::Constant(0, 1, 1);  // over one stride
    eng::LayerMask groundLayer = eng::kAllLayers;
    eng::ObjectLink shadow;
    std::string stars;  // made where a fatal contact happened
    std::shared_ptr<eng::Sprite> helmet;
    eng::Ref<VavoGraphics> vavoGraphics;
    eng::AnimationCurve boostCurve = eng::AnimationCurve::Constant(0, 1, 0);  // extra share of speed
    float cameraScaleStandard = 2, cameraScaleWidescreen = 1.5f;
    std::vector<float> xpMultipliers{1, 1, 1, 1, 1};

    // ---- state ----
    eng::Rigidbody2D* rigidbody2D = nullptr;
    eng::Animator* animator = nullptr;
    float jumpPower = 15;
    bool jumping = false, sliding = false, jumpButtonPressed = false, onGround = false;
    float timeOfLastJump = 0;
    bool dead = false;
    float standingRotation = 0;
    bool boosting = false;
    float boostTime = 0;
    bool shownControls = false;
    float smoothVelocity = 10;  // the smoothed advance per physics step: below 0.05 is a stall
    float oldX = 0;

    // Starts the boost (a pad calls it); during a boost it only restarts the curve near its start.
    void Boost();
    bool HelmetOn() const { return levelCode >= 2; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override { FatalContact(collision); }
    void OnCollisionStay(const eng::Collision2D& collision) override { FatalContact(collision); }

  private:
    void FatalContact(const eng::Collision2D& collision);
    void Die(const eng::Collision2D& collision);
    void Jump();
    void PlaceShadow(float& groundAngle);
    void Turn();
    eng::Routine BoostRoutine();
    FollowTerrain* Camera() const;
    KeepRotation* Upright() const;
};

class SpeedProBoost : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(SpeedProBoost)
  public:
    eng::Ref<eng::ParticleSystem> glow;

    void OnTriggerBegin(const eng::Collision2D& trigger) override;
};

class SpeedProCrateDestroy : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(SpeedProCrateDestroy)
  public:
    std::string planks;  // one plank of debris, with a body

    // Turned clockwise (nose down) by more than 30 degrees, as in a slide.
    static bool Tipped(float rotation);
    void Smash();
    bool Smashed() const { return smashed_; }

    void Start() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override { Hit(collision); }
    // A slide that reached the crate before the duck had tipped far enough smashes it once it has.
    void OnCollisionStay(const eng::Collision2D& collision) override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;

  private:
    void Hit(const eng::Collision2D& collision);
    bool smashed_ = false;
};

class FollowTerrain : public eng::Behaviour {
    ENG_BEHAVIOUR(FollowTerrain)
  public:
    struct Limits {
        float xMin = -3.4028235e38f, xMax = 3.4028235e38f, yMin = -3.4028235e38f, yMax = 3.4028235e38f;
        ENG_RECORD(xMin, xMax, yMin, yMax)
    };
    static constexpr const char* kNoPointsError =
        "Camera error - no nearby points found. Please add more points to the terrain";

    eng::Ref<TerrainBuilder> terrainBuilder;
    eng::ObjectLink vavo;
    eng::Vec3 offset{10, 0, -10};  // the duck sets x every physics step
    float smoothTime = 0.2f;
    float lookAheadDistance = 8;
    bool useLimits = false;
    Limits limits;

    eng::Vec3 currentVelocity;
    std::vector<eng::Vec2> nearbyPoints;

    // The mean height of the floor (or ceiling) points near the look-ahead point, each weighted by
    // 10 less its distance; the camera's own height when there are none.
    float GetTargetY(bool ceiling);

    void FixedUpdate() override;

  private:
    bool errorLogged_[2] = {false, false};
};

// The rooftops without a runner: sky, skyline, the terrain builder laying the catalogue and the
// camera's follower.
struct SpeedProCourse {
    TerrainBuilder* terrain = nullptr;
    FollowTerrain* camera = nullptr;
};
SpeedProCourse BuildSpeedProCourse(eng::Engine& engine, const eng::ScreenSetup& screen);

// The course and the duck without the training frame around them.
struct SpeedProParts {
    SpeedProVavoNew* player = nullptr;
    TerrainBuilder* terrain = nullptr;
    FollowTerrain* camera = nullptr;
};
SpeedProParts BuildSpeedProWorld(eng::Engine& engine, const eng::ScreenSetup& screen);
