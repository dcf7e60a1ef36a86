#pragma once
// "Endurance Pro": the duck runs a course by itself (running, jumping, climbing, swimming or flying
// by stage) and the player guards it with a shield dragged by the pointer, the stick or the arrow
// keys. Balls, boulders, sharks, birds and meteors come at the duck; XP flows every second of the
// run and for some blocked hazards; the first hazard that reaches the duck ends the run.
//
// Stage 0 and 2: a run over endless terrain. Stage 1: a climb between two cliff walls. Stage 3:
// swimming. Stage 4: flying. The duck's controllers keep their shared state in statics, the
// blackboard through which the hazards, the spawners, the shield and the camera find the duck.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Asset.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/PhysicsTypes.h"

class VavoGraphics;
class LookTowards;
class HugEdge;
class TerrainBuilder;
struct TerrainKit;
namespace eng {
class Animator;
class Camera;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
struct ScreenSetup;
}  // namespace eng

namespace endurancepro {
inline constexpr const char* kArt = "Trainings/EndurancePro/";
inline constexpr const char* kPiecesFolder = "TerrainPieces/EndurancePro";
inline constexpr const char* kPiecePrefix = "Endurance Pro Piece ";
inline constexpr const char* kCliffFolder = "CliffPieces/EndurancePro";

// Physics layers of the course.
inline constexpr int kBallLayer = 13;  // light balls: a contact does not push the shield back
inline constexpr int kGroundLayer = 16;
inline constexpr int kDuckLayer = 17;
inline constexpr int kShieldLayer = 18;
inline constexpr int kHazardLayer = 19;
inline constexpr int kSwimFloorLayer = 20;  // the water strip only the duck rests on
inline constexpr int kTriggerLayer = 21;    // jump points, pools, bounce pads: only the duck meets them
inline constexpr int kSceneryLayer = 22;    // clouds: meet nothing
void SetUpLayers();

// Template names.
inline constexpr const char* kStars = "Endurance Pro Stars";
inline constexpr const char* kSmoke = "Endurance Pro Smoke";
inline constexpr const char* kBallBounce = "Endurance Pro Ball Bounce";
inline constexpr const char* kTennisBall = "Endurance Pro Tennis Ball";
inline constexpr const char* kBeachBall = "Endurance Pro Beach Ball";
inline constexpr const char* kBeachBall2 = "Endurance Pro Striped Beach Ball";
inline constexpr const char* kBoulder = "Endurance Pro Boulder";
inline constexpr const char* kBoulderDebris = "Endurance Pro Boulder Debris";
inline constexpr const char* kBoulderWarning = "Endurance Pro Boulder Warning";
inline constexpr const char* kRubble = "Endurance Pro Rubble";
inline constexpr const char* kMeteor = "Endurance Pro Meteor";
inline constexpr const char* kMeteorLine = "Endurance Pro Meteor Line";
inline constexpr const char* kLinePoint = "Endurance Pro Line Point";
inline constexpr const char* kBird = "Endurance Pro Bird";
inline constexpr const char* kBirdLeft = "Endurance Pro Bird Release Left";
inline constexpr const char* kBirdRight = "Endurance Pro Bird Release Right";
inline constexpr const char* kBirdWarning = "Endurance Pro Bird Warning";
inline constexpr const char* kFeathers = "Endurance Pro Feathers";
inline constexpr const char* kShark = "Endurance Pro Shark";
inline constexpr const char* kCloud = "Endurance Pro Cloud";

// Contacts go by names: the shield is "Shield"; the duck's collider object is named so that it
// contains both "EP" and "Vavo".
inline constexpr const char* kDuckName = "EP Vavo";
bool NameHas(const eng::Object* o, const char* word);
bool NameIs(const eng::Object* o, const char* name);

// The view of the main camera in world units.
struct View {
    float left = 0, right = 0, bottom = 0, top = 0;
};
bool MainView(View& view);
// A shake of `m` in a random direction on the unit circle, for `seconds`.
void Shake(float m, float seconds);
// The end of the run for the duck: knocked out for good, the run over after `delay`.
void KnockOut(float delay);

// The running course's look and what its level pieces place.
std::shared_ptr<const TerrainKit> CourseKit();
// A child of `parent` drawing `art` (a sprite of the training's own folder, or any sprite path).
eng::SpriteRenderer* Drawing(eng::Engine& e, eng::Object* parent, const char* name, const std::string& art,
                             int order);
}  // namespace endurancepro

class EnduranceProVavo : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(EnduranceProVavo)
  public:
    enum class State : int { standing = 0, running, flying, swimming, climbing, falling, jumping, swapping };

    // ---- the blackboard ----
    static inline eng::Ref<EnduranceProVavo> instance;
    static inline State state = State::standing;
    static inline int whichJump = 1;
    static inline bool vavoDead = false;
    static inline float runningTime = 0;
    static inline float fallTimer = 0;
    static inline bool collide = false;
    static constexpr float kRunningTimeCap = 50;

    // ---- set in the scene ----
    eng::Ref<VavoGraphics> vavoGraphics;
    eng::AnimationCurve runningVelocityCurve = eng::AnimationCurve::Constant(0, 1, 1);
    eng::AnimationCurve slideSpeedCurve = eng::AnimationCurve::Linear(0, 0.3f, 1, 1);
    eng::ObjectLink enduranceCamera;
    eng::ObjectLink water;
    std::string stars = endurancepro::kStars;
    eng::ObjectLink flyingBG;
    eng::ObjectLink newWater;
    eng::LayerMask groundLayers = eng::kAllLayers;
    eng::PhysicsMaterial2D highFriction{1, 0, "Wall Grip"};
    float startingAnimationSpeed = 0.75f;
    // The probes measure from the feet, this far below the body's centre.
    float feetBelow = 1;

    // ---- state ----
    eng::Animator* animator = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    eng::PhysicsMaterial2D ogMaterial{0.4f, 0, "Duck"};
    float currentAngle = 0;
    int levelCode = 0;
    float gravityOriginal = 1;
    float slideSlower = 0;
    bool gettingUp = false;
    bool doOnce = false;

    // The take-off of the jump animation.
    void JumpReady();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

  private:
    eng::Vec2 Feet() const;
    float Running(float dt);
    float Climbing();
    void DeathEffects();
};

class EnduranceVavoFly : public eng::Behaviour {
    ENG_BEHAVIOUR(EnduranceVavoFly)
  public:
    static inline eng::Ref<EnduranceVavoFly> instance;
    static inline float quickerBirdTimer = 0;
    // The last bird spawner's hand-over; each bird also carries its own (see BirdFlyAnimation).
    static inline float birdSpeed = 0;
    static inline int direction = 0;
    static inline bool vavoDead = false;

    eng::ObjectLink enduranceCamera;
    eng::ObjectLink vavoPath;
    eng::Ref<VavoGraphics> vavoGraphics;
    std::string stars = endurancepro::kStars;
    float angleChangingSpeed = 40;
    float movementSpeed = 5;
    float vavoFlyTimer = 0, vavoDirectionDelay = 5;
    int levelCode = 0;
    float gamepadIncreaseXP = 1;
    std::vector<float> xpMultipliers{1, 1.1f, 1.2f, 1.3f, 1.4f};
    eng::Rigidbody2D* rb = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Steer(float dt);
    void DeathEffects();
};

// The player's shield: dragged by the pointer (keeping the grab offset), or pushed by the stick,
// the d-pad or the arrow keys; it never leaves the view and faces away from the duck.
class ShieldMouseMotion : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(ShieldMouseMotion)
  public:
    static constexpr float kPull = 30;        // per second, times the gap to the dragged point
    static constexpr float kStickSpeed = 16;  // units a second at full tilt

    eng::ObjectLink vavo;
    eng::Vec2 mouseOffset, mousePos, shieldVel;
    bool steeredByStick = false;  // keys or a pad moved it last, not the pointer

    void Start() override;
    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

  private:
    eng::Vec3 cameraAt_;
    bool hasCameraAt_ = false;
};

// The camera over a weighted group of targets, smoothed and clamped; the endurance course turns
// its offset toward the wall behind the duck on the cliff climb.
class SmoothFollowMultiple : public eng::Behaviour {
    ENG_BEHAVIOUR(SmoothFollowMultiple)
  public:
    struct Target {
        eng::ObjectLink target;
        float weight = 1;
    };
    std::vector<Target> targets;
    eng::Vec3 offset{0, 0, -10};
    float smoothTime = 0.2f;
    eng::Vec3 velocity;
    float left = -3.4028235e38f, right = 3.4028235e38f, bottom = -3.4028235e38f, top = 3.4028235e38f;
    bool enableEnduranceParameters = false;
    int levelCode = 0;

    // The weighted centre; false (and `centre` untouched) when the weights add up to 0 or less.
    bool Centre(eng::Vec3& centre) const;

    void Start() override;
    void FixedUpdate() override;

  private:
    eng::Vec3 Clamped(eng::Vec3 p) const;
};

// Throws balls, and on the flying course birds and meteor showers, at the duck.
class TennisBallRelease : public eng::Behaviour {
    ENG_BEHAVIOUR(TennisBallRelease)
  public:
    static inline float tennisBallSpawnSpeedUp = 0;

    std::string tennisBallPrefab = endurancepro::kTennisBall;
    std::string beachBallPrefab = endurancepro::kBeachBall;
    std::string beachBallPrefab2 = endurancepro::kBeachBall2;
    std::string birdLeftPrefab = endurancepro::kBirdLeft;
    std::string birdRightPrefab = endurancepro::kBirdRight;
    std::string meteorPrefab = endurancepro::kMeteor;
    eng::ObjectLink vavo;
    eng::Ref<LookTowards> vavoHead;
    int levelCode = 0;
    float distanceMultiplier = 1;
    float tennisBallTimer = 0, ballDelay = 5;
    float beachBallTimer = 0, beachBallDelay = 10;
    float birdTimer = 0, birdDelay = 10;
    float meteorTimer = 0, meteorDelay = 4;

    void Start() override;
    void Update() override;
    // One ball from the template, by the stage's rule; null when the stage throws none this time.
    eng::Object* ReleaseBall(const std::string& prefab);
    void MeteorShower();

  private:
    eng::Vec3 DuckPosition() const;
};

class TennisBallScript : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(TennisBallScript)
  public:
    static inline int levelCode = 0;
    static constexpr float kWaterLine = 0.3f;

    std::string tennisBallSmoke = endurancepro::kSmoke;
    std::string stars = endurancepro::kStars;
    std::string ballBounce = endurancepro::kBallBounce;
    bool destroyBall = false;
    float destroyBallTimer = 0;
    bool inWater = false;
    bool ballXP = true;
    bool doOnce = true;
    float ballGravityOriginal = 1;
    eng::Rigidbody2D* rb = nullptr;

    // How long a blocked ball keeps bouncing before it goes.
    float DestroyDelay() const;

    void Start() override;
    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
};

class BoulderScript : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(BoulderScript)
  public:
    std::string breakParticle = endurancepro::kRubble;
    std::string smokePoof = endurancepro::kSmoke;
    std::string stars = endurancepro::kStars;
    bool broken = false;

    void Start() override;
    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
};

class MeteorScript : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(MeteorScript)
  public:
    std::string lineWarning = endurancepro::kMeteorLine;
    std::string linePoint = endurancepro::kLinePoint;
    std::string stars = endurancepro::kStars;
    std::string brokenRock = endurancepro::kRubble;
    eng::ObjectLink flames;
    eng::Rigidbody2D* rb = nullptr;
    eng::ObjectRef warning, pointA, pointB;
    bool broken = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
};

// A one-shot bird spawner: `left` ones are the left side's (`BirdSpawnerInLevel`), the others the
// right side's (`BirdReleaseRight`). Each hands its own bird the speed and direction it drew.
class BirdSpawner : public eng::Behaviour {
    ENG_BEHAVIOUR(BirdSpawner)
  public:
    std::string birdPrefab = endurancepro::kBird;
    bool left = false;
    bool spawnBirdLeft = false;
    bool birdSpawned = false;
    bool strightBird = true;
    int levelCode = 0;

    void Start() override;
    void Update() override;
};

class BirdFlyAnimation : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(BirdFlyAnimation)
  public:
    eng::ObjectLink up, down, dead;
    std::string smokePuff = endurancepro::kSmoke;
    std::string feathers = endurancepro::kFeathers;
    std::string warning = endurancepro::kBirdWarning;
    eng::ObjectRef thisWarning;
    float animationTimer = 0, deadTimer = 0;
    float speed = 0;
    float birdTurnSpeed = 50;
    bool destroyBird = false, doOnce = false, doOnce2 = false;
    int LevelCode = 0;
    int direction = 0;
    eng::Vec2 birdDirection;
    eng::Rigidbody2D* rb = nullptr;
    bool left = false;
    // What its spawner handed it (set before its first frame).
    bool handedOver = false;
    float handedSpeed = 0;
    int handedDirection = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override { OnCollisionBegin(trigger); }

  private:
    void Flap(float dt);
    void EdgeWarning();
};

class EnduranceShark : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(EnduranceShark)
  public:
    float angleChangingSpeed = 120, movementSpeed = 9;
    bool willSharkAttack = true;
    std::shared_ptr<eng::Sprite> sharkDamaged;
    eng::Ref<eng::SpriteRenderer> look;
    std::string stars = endurancepro::kStars;
    std::string smokePuff = endurancepro::kSmoke;
    float currentAngle = 0, targetAngle = 0;
    bool dead = false;
    eng::Rigidbody2D* rb = nullptr;

    void Start() override;
    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

  private:
    eng::Routine DeathRoutine();
};

class EnduranceSharkRelease : public eng::Behaviour {
    ENG_BEHAVIOUR(EnduranceSharkRelease)
  public:
    std::string sharkPrefab = endurancepro::kShark;
    float sharkDelay = 5, sharkTimer = 0;
    bool spawnSharks = false;

    void Start() override;
    void Update() override;
};

// Keeps the scenery it sits on (the swimming course's water) no more than 40 units behind the duck.
class MoveLevel : public eng::Behaviour {
    ENG_BEHAVIOUR(MoveLevel)
  public:
    static constexpr float kTrail = 40;
    eng::ObjectRef water;
    void Start() override;
    void Update() override;
};

class CloudsEmitter : public eng::Behaviour {
    ENG_BEHAVIOUR(CloudsEmitter)
  public:
    std::vector<std::shared_ptr<eng::Sprite>> clouds;
    std::string cloud = endurancepro::kCloud;
    eng::ObjectLink midground;
    float timer = 0, nextCloud = 2;
    void Start() override;
    void Update() override;
};

// One piece of the cliff: a stretch of one wall with its bounce pad, as data
// (assets/CliffPieces/EndurancePro, kind "CliffPiece"). Points are in the piece's space, its
// "StartPoint" at (0, 0).
class CliffPiece : public eng::Asset {
    ENG_ASSET(CliffPiece)
  public:
    struct Box {
        eng::Vec2 position, size;  // centre and size
        ENG_RECORD(position, size)
    };
    struct Decor {
        std::string sprite;
        eng::Vec2 position;
        float scale = 1;
        ENG_RECORD(sprite, position, scale)
    };
    bool leftPiece = false;
    Box wall;             // the rock, its climbing face toward the middle of the climb
    eng::Vec2 cliffSwap;  // where the next piece attaches
    eng::Vec2 bouncePad;  // on the climbing face
    std::vector<Decor> decor;
    ENG_RECORD_EXTENDS(eng::Asset, leftPiece, wall, cliffSwap, bouncePad, decor)

    // Why it cannot be laid (a wall with no size), or empty when it can.
    std::string Problem() const;
};

// Lays the cliff upward, alternating walls, and drops boulders with a warning.
class CliffClimbSpawn : public eng::Behaviour {
    ENG_BEHAVIOUR(CliffClimbSpawn)
  public:
    struct LevelPiece {
        std::string prefab;
        bool leftPiece = false;
    };
    static inline std::vector<eng::ObjectRef> allPoints;
    // Pieces whose top lies this far below the view are removed.
    static constexpr float kRemoveBelow = 30;

    std::vector<LevelPiece> levelPieces;
    std::vector<eng::ObjectRef> currentPieces;
    eng::ObjectLink startPiece;
    eng::ObjectLink cliffSwap;
    std::string boulder = endurancepro::kBoulder;
    std::string boulderDebris = endurancepro::kBoulderDebris;
    std::string warning = endurancepro::kBoulderWarning;
    float timer = 0, randomV = 15;
    int whichSide = 1;
    int removed = 0;

    static eng::Vec3 GetHighest(const eng::Object& piece);
    LevelPiece GetRandomPiece();
    eng::Object* AddPiece(const LevelPiece& piece);
    void DropBoulder();

    void Start() override;
    void Update() override;

  private:
    void RemoveFallenPieces(float viewBottom);
    bool emptyLogged_ = false;
};

namespace endurancepro {
// A block of cliff rock (solid, on the course layer) and a bounce pad on a wall's climbing face.
void CliffRock(eng::Engine& e, eng::Object& piece, const CliffPiece::Box& box);
void CliffBouncePad(eng::Engine& e, eng::Object& piece, eng::Vec2 at, bool leftWall);
}  // namespace endurancepro

// Loads the cliff pieces of the folder as templates; pieces with no wall are refused with a line
// in the developer log.
std::vector<CliffClimbSpawn::LevelPiece> LoadCliffPieces(std::string_view folder);

// The course and duck without the training frame around them.
struct EnduranceProParts {
    EnduranceProVavo* duck = nullptr;
    EnduranceVavoFly* fly = nullptr;
    ShieldMouseMotion* shield = nullptr;
    SmoothFollowMultiple* camera = nullptr;
    TerrainBuilder* terrain = nullptr;
    CliffClimbSpawn* cliff = nullptr;
    TennisBallRelease* release = nullptr;
    EnduranceSharkRelease* sharks = nullptr;
};
EnduranceProParts BuildEnduranceProWorld(eng::Engine& engine, const eng::ScreenSetup& screen);
