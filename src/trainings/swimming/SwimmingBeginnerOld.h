#pragma once
// The two older ways "Swimming Beginner" was played, each kept in a look-at scene of its own.
//
// V2: the duck swims right on its own, ever faster; holding the action sinks it, letting go makes it
// rise and leap, a tap in the air slams it back down. Rocks and caves block it (it is pushed off the
// left edge of the view), sharks and hooks catch it.
// V3: the duck stays put while the water and the level pieces scroll past; holding the action dives
// to the bottom, letting go from there shoots it up out of the water. A piece that pushes it off the
// left edge of the view ends the run.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class PhysicalWater;
class VavoGraphics;
namespace eng {
class Rigidbody2D;
struct ScreenSetup;
}  // namespace eng

class SwimmingBeginnerVavoV2 : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(SwimmingBeginnerVavoV2)
  public:
    enum class State { swimming, waterBob, sinking, flying, falling, slamming };

    State state = State::swimming;
    eng::ObjectLink water;  // the surface waves are made on
    eng::Ref<VavoGraphics> vavoGraphics;
    eng::AnimationCurve rotation = eng::AnimationCurve::Linear(-1, 30, 1, -30);  // body angle by y / 6
    float startTimer = 0.3f;
    float starEffectTimer = 0;
    eng::Vec2 targetPos, currentPos;
    bool wasInWater = true;
    bool stopGlitching = true;
    bool mightBeDead = false;
    bool oneStar = false;
    int levelCode = 0;
    std::string starsTemplate = "Swimming Beginner Stars";

    static inline eng::Ref<SwimmingBeginnerVavoV2> instance;
    static inline float speed = 7;
    static inline bool dead = false;

    eng::Rigidbody2D* Body() const;
    bool InWater() const;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnCollisionEnd(const eng::Collision2D& collision) override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;

    // One physics step with the action's state given (FixedUpdate reads Input2).
    void Step(float dt, bool held, bool tapped);

  private:
    void StateStep(float dt, bool held, bool tapped);
    void Stars();
    void Wave(float power);
};

class SwimmingBeginnerVavoV3 : public eng::Behaviour {
    ENG_BEHAVIOUR(SwimmingBeginnerVavoV3)
  public:
    float speed = 7;  // how fast the world scrolls past
    float maxAcceleration = 5;
    float maxSpeed = 10;
    float targetY = 0;
    bool readyToJump = false;
    bool falling = false;
    bool aboveWater = false;
    bool belowWater = false;
    std::vector<eng::Ref<PhysicalWater>> waters;

    static inline eng::Ref<SwimmingBeginnerVavoV3> instance;

    eng::Rigidbody2D* Body() const;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void FrameStep(float dt, bool held);
    void PhysicsStep();
};

// Spawns V3's level pieces just beyond the right edge of the view, further apart after a cave.
class BeginnerSwimObjectEmitter : public eng::Behaviour {
    ENG_BEHAVIOUR(BeginnerSwimObjectEmitter)
  public:
    struct LevelBits {
        std::string piece;  // object template
        bool cavePiece = false;
        bool sharkPossible = false;
    };
    std::vector<LevelBits> easy, medium, cave, caveSmash;
    std::string shark = "Swim Shark", warning = "Swim Shark Warning";
    float levelCode = 0;
    float distance = 0;
    float X = 10;
    float extraX = 0;
    bool objectSpawned = false;
    LevelBits currentLevel;
    eng::ObjectRef currentObject;

    static inline bool spawnCoins = false;

    // The list a stage draws its next piece from (one or two draws of the random source).
    const std::vector<LevelBits>& ChooseList(int stage, eng::Random& random) const;
    void Start() override;
    void Update() override;
    void Advance(float scrolled);
    void Spawn();
};

// Follows its target smoothly within bounds; pushed sideways while the V2 duck is blocked.
class swimmingCamera : public eng::Behaviour {
    ENG_BEHAVIOUR(swimmingCamera)
  public:
    eng::ObjectLink vavo, target;
    eng::Vec3 offset{0, 0, -10};
    float left = -1e9f, right = 1e9f, bottom = -1e9f, top = 1e9f;
    eng::Vec3 velocity;
    float smoothTime = 0.1f;
    eng::Vec3 targetPosition;

    static inline float hurt = 0;

    void Start() override;
    void FixedUpdate() override;
};

class SwimmingBeginnerShark : public eng::Behaviour {
    ENG_BEHAVIOUR(SwimmingBeginnerShark)
  public:
    bool shark = true;  // a shark charges; anything else only drifts with the world
    void Update() override;
};

class SpawnCoinSwimming : public eng::Behaviour {
    ENG_BEHAVIOUR(SpawnCoinSwimming)
  public:
    std::string coin = "Coin";
    void Start() override;
};

// Floats at the surface and drifts with the scrolling world.
class inWaterBobbing : public eng::Behaviour {
    ENG_BEHAVIOUR(inWaterBobbing)
  public:
    float distanceLeftUntilDespawn = 5;
    bool deSpawn = true;
    float originalGravity = 1;
    void Start() override;
    void FixedUpdate() override;
};

class SharkWarning : public eng::Behaviour {
    ENG_BEHAVIOUR(SharkWarning)
  public:
    float destroyTime = 1.4f;
    void Start() override;
    void Update() override;

  private:
    float age_ = 0, blink_ = 0;
};

class Submarine : public eng::Behaviour {
    ENG_BEHAVIOUR(Submarine)
  public:
    eng::ObjectLink periscope, topPeriscope;
    bool whichSide = false;  // turned over
    bool doIt = false;
    float timer = 0;
    void Start() override;
    void Update() override;
};

// Scrolls left with V2's speed and goes once far behind the view.
class moveCave : public eng::Behaviour {
    ENG_BEHAVIOUR(moveCave)
  public:
    void Update() override;
};

class TrashSpawn : public eng::Behaviour {
    ENG_BEHAVIOUR(TrashSpawn)
  public:
    eng::ObjectLink player;
    std::vector<std::string> trashTemplates;
    void Update() override;
};

class TrashPhysics : public eng::Behaviour {
    ENG_BEHAVIOUR(TrashPhysics)
  public:
    std::string splash = "Water Splash";
    bool inWater = false;
    float ballGravityOriginal = 0.2f;
    void Start() override;
    void FixedUpdate() override;

  private:
    int slowSteps_ = 0;
};

class PlankBreak : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(PlankBreak)
  public:
    std::string planks = "Swim Plank Half";
    int changeSide = 1;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
};

// The look-at scenes' worlds, without the training frame.
SwimmingBeginnerVavoV2* BuildSwimmingBeginnerV2World(eng::Engine& engine, const eng::ScreenSetup& screen);
SwimmingBeginnerVavoV3* BuildSwimmingBeginnerV3World(eng::Engine& engine, const eng::ScreenSetup& screen);
