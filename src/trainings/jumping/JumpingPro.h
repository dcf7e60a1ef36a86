#pragma once
// "Jumping Pro": the duck bounces down an endless shaft. Every floor throws it back up; only the
// ice block on each floor breaks away to let it through. The camera sinks by itself, a gear faster
// now and then, and a duck left far above it, or one that lands on spikes, ends the run. Its
// equipment changes with the stage: spring shoes, a bubble ball, then a pogo stick.
#include <limits>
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
class MultiAnimate;
namespace eng {
class Rigidbody2D;
class Camera;
struct ScreenSetup;
}  // namespace eng

class JumpingProVavo : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(JumpingProVavo)
  public:
    static inline int levelCode = 0;
    static inline bool dead = false;
    static inline float iceBlockWidth = 0.042f;

    eng::Rigidbody2D* rb = nullptr;
    eng::Ref<VavoGraphics> vavoAnimation;
    eng::ObjectLink springShoes, vavoBall, pogo;
    std::string coin = "Jumping Pro Coin";
    eng::ObjectLink coinSpawn;
    std::string stars = "Jumping Pro Stars";
    std::string particlesShatter = "Jumping Pro Splinters";
    eng::PhysicsMaterial2D frictionMat{1, 0, "Duck Grip"};
    std::vector<float> xpMultipliers{1, 1.25f, 1.5f, 1.75f, 2};

    float bounceVel = 10, xVelMax = 10, xVelIncrement = 0.2f, xVelIncrease = 0.2f;
    float currentGravity = 1;
    float pogoReturnChange = 0.1f, pogoRotateChange = 4, pogoRotation = 0;
    int speedLevel = 0;
    eng::Vec3 lastVel;
    int combo = 0;
    bool hitIceBlock = false;
    bool bubble = false, bounce = false;
    float coinTimer = 5;

    void Start() override;
    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

    void IncreaseSpeeds();
    void RotatePogo(float direction, float m);
    // The pitch of the "Pop" for the current combo.
    float PopPitch() const { return 1 + 0.1f * static_cast<float>(combo); }

  private:
    eng::Routine ResetCombo();
    void SmashIce(eng::Object& iceCollider);
    void Die(eng::Object& spike);
};

class JumpngProCamera : public eng::Behaviour {
    ENG_BEHAVIOUR(JumpngProCamera)
  public:
    static inline int speedUp = 0;

    eng::ObjectLink vavo;
    float cameraSpeed = 0.005f;
    float timer = 0, timerGearChange = 10;
    float camBottomLimit = -3.5f;
    bool storeVavoPos = true;
    eng::Vec3 targetPos, velocity;
    float camTimer = 0, smoothTime = 0.6f;
    float left = std::numeric_limits<float>::lowest(), right = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::lowest(), top = std::numeric_limits<float>::max();

    void Start() override;
    void FixedUpdate() override;
};

class JumpingProFloorSpawn : public eng::Behaviour {
    ENG_BEHAVIOUR(JumpingProFloorSpawn)
  public:
    static inline int floorsSpawned = 2;

    eng::ObjectLink floor1, floor2;
    std::string newFloor = "Jumping Pro Floor";
    float floordiff = 0;
    eng::Vec3 firstFloorPos;
    float lastFloorPos = 0;
    eng::Vec3 nextFloor;

    void Start() override;
    void Update() override;
};

class JumpingProwallMove : public eng::Behaviour {
    ENG_BEHAVIOUR(JumpingProwallMove)
  public:
    static constexpr float kSegment = 32.4f;
    static inline float WallPosLeft = -8, WallPosRight = 8;

    void Start() override;
    void Update() override;
};

class IceBlockSpawn : public eng::Behaviour {
    ENG_BEHAVIOUR(IceBlockSpawn)
  public:
    eng::ObjectLink iceBlock, spikeBlock;
    // The planks either side of the ice, fitted to it once it is placed so only the ice is in the way.
    eng::ObjectLink floorLeft, floorRight;
    float scaleX = 0.03f;
    int iceOffset = 1;
    int levelCode = 0;

    static constexpr float kIceUnitsPerScale = 200;  // ice width in units = x scale x this

    void Start() override;
    void Update() override;

  private:
    void FitFloors();
};

class JumpingProCoin : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(JumpingProCoin)
  public:
    eng::Rigidbody2D* rb = nullptr;
    eng::Camera* myCam = nullptr;
    std::string warning = "Jumping Pro Coin Warning";
    eng::ObjectRef newWarning;
    bool positiveRB = false;
    bool doOnce = true, doOnce2 = true;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;

  private:
    eng::Routine Flash();
};

class PogoStick : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(PogoStick)
  public:
    float minHeight = 13.5f, maxHeight = 14.875f, animationLength = 0.2f;
    eng::AnimationCurve animationCurve;
    bool jumping = false;

    void LateUpdate() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

  private:
    eng::Routine JumpAnimation();
};

class SpikeSpawnJumpPro : public eng::Behaviour {
    ENG_BEHAVIOUR(SpikeSpawnJumpPro)
  public:
    void Start() override;
    void Update() override;
};

class RagDollDeath : public eng::Behaviour {
    ENG_BEHAVIOUR(RagDollDeath)
  public:
    bool ragdollSwitch = false;
    void Update() override;
};

class JumpingBubblePop : public eng::Behaviour {
    ENG_BEHAVIOUR(JumpingBubblePop)
  public:
    std::string bubblePopEffect = "Jumping Pro Bubble Pop";
    eng::ObjectLink vavo;
    bool bubblePopped = false;
    void Update() override;
};

struct JumpingProParts {
    JumpingProVavo* player = nullptr;
    JumpngProCamera* camera = nullptr;
    JumpingProFloorSpawn* floors = nullptr;
};
// The shaft and the duck without the training frame around them.
JumpingProParts BuildJumpingProWorld(eng::Engine& engine, const eng::ScreenSetup& screen);
