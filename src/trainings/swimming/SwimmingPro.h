#pragma once
// "Swimming Pro": the duck swims on its own through open deep water and the player only turns it,
// left or right, to dodge homing torpedoes (with arrows at the edge of the view while they are off
// screen), from stage 3 sharks that stop, aim and dash, and from stage 2 the sea mines the duck lays
// behind itself, which turn red and blow up once touched. XP flows every moment the duck is alive;
// coins wait just outside the view. A torpedo or shark touching the duck, or a mine's blast, ends
// the run two seconds later.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class VavoGraphics;
class LookTowards;
namespace eng {
class Camera;
class ParticleSystem;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
struct ScreenSetup;
}  // namespace eng

// What the stage changes among the hazards.
struct SwimmingProStage {
    bool torpedoFuse = false;      // a torpedo that came close blows itself up after 10 s, paying 3 XP
    bool torpedoesCollide = true;  // a torpedo that meets a torpedo or a shark destroys it
    bool sharks = false;           // one at the start, then one every 15 s
    bool mines = false;            // the duck lays four mines every 40 units
};
const SwimmingProStage& SwimmingProStageFor(int stage);

namespace swimmingpro {
inline constexpr const char* kArt = "Trainings/SwimmingPro/";
// The torpedo interval shrinks by a second every 30 s of play but never below this.
inline constexpr float kTorpedoIntervalFloor = 1;
inline constexpr float kSharkInterval = 15;
inline constexpr float kReleaseDistance = 30;
// Names the contacts look for.
bool NameHas(const eng::Object* o, const char* word);
// The facing rule shared by the duck and the sharks: -1 while swimming leftwards, +1 rightwards,
// 0 at exactly straight up, down, left or right (left as it was).
int SwimFacing(eng::Vec2 velocity);
}  // namespace swimmingpro

class VavoTorpedoSwimming : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(VavoTorpedoSwimming)
  public:
    static inline eng::Ref<VavoTorpedoSwimming> instance;
    static inline bool gameOver = false;

    float vavoRotation = 0;
    float vavoRotationSpeed = 1;
    eng::ObjectLink vavoDirection;
    std::string mineTemplate = "Swimming Pro Sea Mine";
    std::vector<eng::Vec3> mineArray;
    eng::Ref<VavoGraphics> vavoAnimation;
    eng::Ref<eng::Rigidbody2D> rb;
    eng::ObjectLink pose;  // the drawing's holder: mirrored when swimming leftwards
    eng::Vec3 vavoStartPosition;
    bool spawnMines = true;
    bool dead = false;
    int levelCode = 0;
    std::vector<float> xpMultipliers{1, 1, 1, 1, 1};

    static bool Steering();  // left or right held, on any input
    eng::Vec3 Position() const { return GetObject().Position(); }

    void Start() override;
    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;

  private:
    void Die();
    void Turn(float dt);
    void LayMines();
};

class VavoSwimmingProCamera : public eng::Behaviour {
    ENG_BEHAVIOUR(VavoSwimmingProCamera)
  public:
    eng::ObjectLink vavoDirection;
    eng::Vec3 velocity;
    std::string coinTemplate = "Coin";
    std::vector<eng::ObjectRef> coins;
    int coinCount = 10;

    // The view's width and height.
    static eng::Vec2 ViewSize(const eng::Camera& camera);

    void FixedUpdate() override;
};

class SwimmingProBackgroundItem : public eng::Behaviour {
    ENG_BEHAVIOUR(SwimmingProBackgroundItem)
  public:
    eng::Vec3 speed;
    eng::AnimationCurve turnCurve = eng::AnimationCurve::Constant(0, 1, 0);
    float turnSpeed = 0;
    eng::Vec2 oldCamPos;
    float i = 0;
    eng::Handle<eng::Camera> myCam;

    void Start() override;
    void Update() override;
};

class TorpedoRelease : public eng::Behaviour {
    ENG_BEHAVIOUR(TorpedoRelease)
  public:
    eng::ObjectLink vavo;
    eng::Ref<LookTowards> lookTowards;
    std::string torpedoTemplate = "Swimming Pro Torpedo", sharkTemplate = "Swimming Pro Shark";
    float torpedoTimer = 0, sharkTimer = 0;
    float torpedoTimerLevelIncrease = 5;
    int levelCode = 0;

    // The torpedo interval after `played` seconds of play, floored.
    static float IntervalAfter(float played);

    void Start() override;
    void Update() override;
    eng::Object* Release(const std::string& objectTemplate);
};

class TorpedoScript : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(TorpedoScript)
  public:
    float angleChangingSpeed = 120, movementSpeed = 6;
    std::string torpedoExplosionTemplate = "Swimming Pro Explosion";
    std::string explosionForceTemplate = "Swimming Pro Torpedo Force";
    std::string warning = "Swimming Pro Torpedo Arrow";
    float torpedoDestroyTimer = 0;
    bool readyToDestroyTorpedo = false;
    bool disabled = false, wasDisabled = false;
    int levelCode = 0;
    eng::ObjectRef thisTorpedosWarning;
    eng::Handle<eng::Camera> myCam;
    eng::Ref<eng::Rigidbody2D> rb;

    void DestroyTorpedo();
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;

  private:
    void Home(float dt);
    void UpdateArrow();
    eng::Routine KnockOut();
};

class SharkMovement : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(SharkMovement)
  public:
    float angleChangingSpeed = 60, movementSpeed = 5.5f;
    bool sharkAttack = false, sharkHasAttacked = false;
    float sharktimer = 0, sharkAttackingTimer = 0;
    bool deadShark = false, deadSharkRotationSet = false, alphaReduce = false;
    float currentAngle = 0, targetAngle = 180, deathTimer = 0;
    std::string explosion = "Swimming Pro Explosion";
    eng::Ref<eng::ParticleSystem> smokepuff;
    std::shared_ptr<eng::Sprite> sharkDamaged;
    eng::Ref<eng::SpriteRenderer> look;  // the drawing, mirrored and faded
    eng::ObjectLink bubbles, bubblesSlow;
    eng::Ref<eng::Rigidbody2D> rb;

    // Whether a shark whose nose points along `nose` starts aiming at a duck `toDuck` away.
    static bool Spots(eng::Vec2 nose, eng::Vec2 toDuck);

    void Start() override;
    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;

  private:
    void Hunt(float dt);
    void Look();
    void Dying(float dt);
};

class MineCollision : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(MineCollision)
  public:
    eng::ObjectLink seaMine;
    std::string explosion = "Swimming Pro Mine Explosion", force = "Swimming Pro Mine Force",
                destructiveCollider = "Swimming Pro Mine Destructive Blast";
    bool mineContact = false;
    float red = 0.5f, green = 0.5f, blue = 0.5f;
    eng::Handle<eng::Camera> myCam;
    eng::AnimationCurve myCurve = eng::AnimationCurve::Linear(0, 1, 1, 0);

    // Whether a torpedo at `point` lies where it may arm a mine: within the view, widened by a unit
    // left and right.
    static bool InArmingView(const eng::Camera& camera, eng::Vec3 point);

    void Start() override;
    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

  private:
    void Explode();
};

class MineExplosionCollision : public eng::Behaviour {
    ENG_BEHAVIOUR(MineExplosionCollision)
  public:
    float timer = 0;
    bool destroyOnContact = false;

    void Start() override;

  private:
    eng::Routine Grow();
};

class DestroySeaMine : public eng::Behaviour {
    ENG_BEHAVIOUR(DestroySeaMine)
  public:
    bool dead = false;
    eng::Handle<eng::Camera> myCam;

    void Start() override;
    void Update() override;
};

// The scene without the training frame: the deep-water backdrop, the drifting background items, the
// duck, its marker, the camera's follower with its coins, and the torpedo release.
struct SwimmingProParts {
    VavoTorpedoSwimming* player = nullptr;
    VavoSwimmingProCamera* camera = nullptr;
    TorpedoRelease* release = nullptr;
};
SwimmingProParts BuildSwimmingProWorld(eng::Engine& engine, const eng::ScreenSetup& screen);
