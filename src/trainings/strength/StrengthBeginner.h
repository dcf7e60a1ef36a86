#pragma once
// "Strength Beginner": the duck carries a tray on its head (from stage 3 on a car) and catches the
// pieces that fall from the sky, building a pile that rises with every catch. A piece that misses
// costs one of three lives; a spike ball that hits the duck or its pile ends the run at once.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class VavoGraphics;
class MultiAnimate;
namespace eng {
class Animator;
class Camera;
class ParticleSystem;
class Rigidbody2D;
struct ScreenSetup;
}  // namespace eng

// What the stage changes for the duck (stages 0 and 1 take the scene's own values and growth).
struct StrengthStage {
    bool shoes = false, car = false, shadow = true;
    bool sceneTuning = true;  // runSpeed, acceleration and their growth come from the scene
    float runSpeed = 10, acceleration = 0.5f, mass = 1, drag = 0;
    bool spikes = false;
};
// Stages 0..4; anything outside is clamped.
const StrengthStage& StrengthStageFor(int stage);
// XP for the piece that brings the run's count to `stackCount`: 2, 3 or 4 by stage, one more for
// every 30 pieces.
int StrengthStackXP(int stackCount, int stage);
// The fall drag of the n-th spawn: it falls by one every `every` spawns down to `floor`, and never
// below it, so a long run never reaches a drag of zero or less.
float StrengthSpawnDrag(float sceneDrag, int spawned, int every, float floor);
// The longest wait before the next coin, `secondsPlayed` into the run: 7 - t/30, never under 1 s.
float StrengthCoinIntervalMax(float secondsPlayed);

class StrengthVavoMovement : public eng::Behaviour {
    ENG_BEHAVIOUR(StrengthVavoMovement)
  public:
    static inline float movementSpeed = 0;
    static inline eng::Ref<StrengthVavoMovement> instance;

    eng::Ref<VavoGraphics> vavoGraphics;
    eng::ObjectLink shoes, lShoe, rShoe, car, vavoTray, carTray, wing, shadow, bestLine, carBody;
    eng::Ref<eng::ParticleSystem> breakSmoke;
    eng::Rigidbody2D* rb = nullptr;

    float runSpeed = 10, acceleration = 0.5f;
    float runSpeedIncreasePerSecond = 0.06f, maxRunSpeed = 14;
    float accelerationIncreasePerSecond = 0.004f, maxAcceleration = 0.8f;

    int levelCode = 0;
    float timer = 0, deathTimer = 0;
    bool vavoTrip = false, goingLeft = false, goingRight = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The end-of-run reset: the shared statics back to a fresh run's.
    static void ResetVariables();

  private:
    void Move();
    void SetAnimation(int animation);
    void FaceShoes(float side);
};

class StackItemSpawn : public eng::Behaviour {
    ENG_BEHAVIOUR(StackItemSpawn)
  public:
    static inline eng::Vec3 lastPiecePos{};
    static inline float StackedSpeed = 0;

    std::vector<std::string> Stacks;  // piece templates; the last one is the spike ball
    std::string coinTemplate, warning, warning2, coinWarning;
    float spikeDrag = 6, objectDrag = 10;

    std::vector<eng::ObjectRef> stackedPieces;
    float spawnTimer = 0, timeBetweenSpawn = 4;
    float coinTimer = 0, timeBetweenCoins = 5;
    int itemsSpawned = 0;
    int levelCode = 0;
    eng::Camera* mainCam = nullptr;
    float increaseZ = 0.01f;
    eng::Vec3 lastStackPos{};

    void Start() override;
    void Update() override;
    void Spawn();
    void CoinSpawner();

  private:
    eng::Object* Make(const std::string& templateName, eng::Vec3 at, const std::string& marker);
    float startTime_ = 0;
};

// On the trigger child of every falling piece: it stacks the piece on what it touches and charges
// a life when the piece falls past the pile.
class TrayPosition : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(TrayPosition)
  public:
    static inline int stackCount = 0;
    static inline int lives = 3;
    static inline bool gameOver = false;
    static inline bool successStack = false;
    static inline std::string smokePuff;

    bool ableToStack = true, haveJoint = false, takenLife = false, addRb = true;
    eng::ObjectRef stackObject;
    float pieceDrag = 6, pieceGravity = 3;  // what a tumbling piece gets back at the end

    void Start() override;
    void Update() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;

    // The first run's values (a fresh program, a test, each load of the scene).
    static void ResetStatics();

  private:
    void Stack(eng::Object& touched);
};

class StrengthFloorScript : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(StrengthFloorScript)
  public:
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;

  private:
    void Lose(eng::Object& piece);
};

class StackingCoin : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(StackingCoin)
  public:
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;

  private:
    void Touch(const eng::Collision2D& contact);
    bool taken_ = false;
};

class SpikeBall : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(SpikeBall)
  public:
    std::string explosion;

    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

  private:
    void Explode(float shake);
    bool gone_ = false;
};

class SetVelocityToZero : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(SetVelocityToZero)
  public:
    eng::ObjectLink vavo;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
};

class LivesLost : public eng::Behaviour {
    ENG_BEHAVIOUR(LivesLost)
  public:
    static inline eng::Ref<LivesLost> instance;
    eng::Ref<MultiAnimate> heart1, heart2, heart3;
    int oldLives = 3;

    void Start() override;
    void Update() override;
    // Every heart still shown breaks (a spike ball ends the run at once).
    void BreakAll();

  private:
    void Break(MultiAnimate* heart);
};

class StrengthZoomCamera : public eng::Behaviour {
    ENG_BEHAVIOUR(StrengthZoomCamera)
  public:
    eng::ObjectLink vavo;
    float zoomCO = 0.55f, zoomAdd = 5.4f, minZoom = 5.4f, maxZoom = 14;
    eng::Vec3 velocity{};
    float camVel = 0;

    void Update() override;
};

class DeathLine : public eng::Behaviour {
    ENG_BEHAVIOUR(DeathLine)
  public:
    float scaleX = 1, scaleY = 1;
    eng::Vec3 currentPos{}, targetPos{};

    void Start() override;
    void Update() override;
};

class WarningSign : public eng::Behaviour {
    ENG_BEHAVIOUR(WarningSign)
  public:
    float destroyTime = 1;

    void Start() override;
    void Update() override;
    void FlashLabel();
};

class StrengthBeginnerBG : public eng::Behaviour {
    ENG_BEHAVIOUR(StrengthBeginnerBG)
  public:
    std::string bgTile;
    eng::ObjectLink clouds, clouds1, clouds2, clouds3;
    eng::Vec3 inPos{};
    bool firstDone = false;
    int tilesMade = 0;

    void Update() override;
};

class CarWheel : public eng::Behaviour {
    ENG_BEHAVIOUR(CarWheel)
  public:
    eng::ObjectLink wheelPos;
    void LateUpdate() override;
};

// The gym without the training frame around it.
struct StrengthBeginnerParts {
    StrengthVavoMovement* player = nullptr;
    StackItemSpawn* spawner = nullptr;
    StrengthZoomCamera* camera = nullptr;
    LivesLost* hearts = nullptr;
};
// `hud` is the canvas the hearts go on (the training frame's in the game).
StrengthBeginnerParts BuildStrengthBeginnerWorld(eng::Engine& engine, const eng::ScreenSetup& screen,
                                                 eng::Object* hud);
