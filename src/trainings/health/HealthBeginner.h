#pragma once
// "Health Beginner": fork throwing. The duck stands at the bottom and throws forks up at a turning
// target; every fork must stick without touching another one. Wall-bounce levels rebound a fork off
// a side wall, bombs must be defused through the fuse within five seconds, and a blocker with a
// barrier ring circles the bomb.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class VavoGraphics;
class StretchBetweenPoints;
namespace eng {
class Rigidbody2D;
class Text;
struct ScreenSetup;
}  // namespace eng

namespace health {
// The marker in the names of the orbiting blocker and the barrier parts: a fork touching one is lost.
inline constexpr const char* kBlockerMarker = "Blocker";
inline constexpr float kWallX = 6.69f;
}  // namespace health

class HealthBeginnerVavo : public eng::Behaviour {
    ENG_BEHAVIOUR(HealthBeginnerVavo)
  public:
    static inline eng::Ref<HealthBeginnerVavo> instance;

    std::vector<float> xpMultipliers{1, 1.25f, 1.5f, 1.75f, 2};
    std::vector<eng::ObjectLink> lasers;
    eng::Ref<StretchBetweenPoints> bottomLaser, topLLaser, topRLaser;
    eng::ObjectLink LL, RL, LLEnd, RLEnd, colliderHitPoint;
    eng::Ref<VavoGraphics> vavoAnimation;

    void Start() override;
    void Update() override;
    // The XP of one stuck fork at the current stage.
    float StageXP() const;
};

class ProjectileSpawn : public eng::Behaviour {
    ENG_BEHAVIOUR(ProjectileSpawn)
  public:
    static inline bool firstProjectile = true;
    static inline bool wallBounceSpawn = false;
    static inline bool leftWall = false;
    static inline bool missedProjectile = false;

    std::string projectilePrefab = "Health Fork";
    eng::ObjectLink leftWallPosition, rightWallPosition;
    eng::ObjectLink holding, released, holdingLeft, releasedLeft, holdingRight, releasedRight;
    eng::ObjectLink newProjectile;
    bool dontShoot = false;
    eng::Ref<VavoGraphics> vavoAnimation;

    void Start() override;
    void Update() override;
    void NewProjectile();
    void ProjectileScaleFix() { firstProjectile = false; }
    void ResetArms();

  private:
    void WallBounceAngle();
    float armsBackAt_ = -1;
    float firstClearAt_ = -1;
};

class ProjectilePrefabTriggerCollision : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(ProjectilePrefabTriggerCollision)
  public:
    static inline bool projectileLanded = false;
    static inline bool youLose = false;
    static inline bool destroyProjectile = false;
    static inline int projectilesRemaining = 0;

    eng::Rigidbody2D* rigidbody = nullptr;
    bool safe = true;
    bool oneBounce = true;
    eng::Vec3 fruitPosition{0, 3, 0};
    eng::Vec3 wallPosition{-health::kWallX, 0, 0};
    std::string fruitSplat = "Health Fruit Splat";

    void Start() override;
    void Update() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

  private:
    void Touch(eng::Object& other, eng::Collider2D* otherCollider);
    void Land(eng::Object& other, eng::Collider2D* otherCollider);
    void Bounce();
    void LoseCheck();
};

class ForkCountText : public eng::Behaviour {
    ENG_BEHAVIOUR(ForkCountText)
  public:
    std::vector<eng::ObjectLink> forks;
    std::string forkUIPrefab = "Health Fork Icon";
    int total = 0;
    int current = 0;

    void Update() override;
    void Reset();
};

class FruitSpawn : public eng::Behaviour {
    ENG_BEHAVIOUR(FruitSpawn)
  public:
    enum class FruitType : int { melon = 0, apple = 1, lemon = 2, banana = 3, cherry = 4, coin = 5 };
    struct Level {
        FruitType fruitID = FruitType::melon;
        int forksPreSpawnedInFruit = 0;
        float spinSpeed = 90;
        int forksRequired = 5;
        int fruitsDestroyedRequirement = 0;
        int stopSpawnAfterXFruitDestroyed = 9999;
        float moveSpeedX = 0;
        float distanceMovedX = 0;
        float speedChangeModeSpinAmount = 0;
        bool wallBounce = false, bomb = false, changesDirection = false, orbitingBlocker = false;
    };
    struct SpriteOverride {
        eng::SpriteRef sprite;
        float scale = 1;
    };
    struct IngredientSprite {
        FruitType fruitID = FruitType::melon;
        std::vector<SpriteOverride> spriteOverrides;
    };

    static inline eng::Ref<FruitSpawn> instance;
    static inline int levelCode = 0;
    static inline int fruitsDestroyed = 0;
    static inline FruitType whichFruit = FruitType::melon;
    static inline float fruitSpinSpeed = 0;
    static inline float orbitingBlockerSpinSpeed = 0;
    static inline int fruitOkayToSpin = 0;
    static inline float timeLastSpawned = 0;

    std::vector<Level> easyLevels, mediumLevels, hardLevels, coinLevels;
    Level* currentLevel = nullptr;
    std::vector<std::string> fruitPrefabs;
    std::string bombPrefab = "Health Bomb";
    std::vector<IngredientSprite> ingredientSprites;
    eng::ObjectLink newFruit;
    eng::ObjectLink projectileCounterUI;
    eng::ObjectLink bombTimerText;  // the countdown label each bomb writes to
    eng::ObjectLink holdingL, holdingR, lWardrobe, rWardrobe, orbitingBlocker;
    bool previousBomb = false;
    float pitch = 1;
    float increase = 0;
    float i = 0;
    bool maxSpeedClock = false, maxSpeedAnti = false;

    void Start() override;
    void Update() override;
    void NewFruit();
    // The first half of NewFruit: draws the next level by the stage's rule and marks it.
    Level* ChooseLevel();
    // The levels of a table that may be drawn after `cleared` targets, in table order.
    static std::vector<Level*> Allowed(std::vector<Level>& table, int cleared);
    void FruitSpinChangeClockwise();
    void FruitSpinChange() {}
    void FruitSpinChangeAntiClockwise() {}
    void Triggerfy(eng::Object* target);

  private:
    Level* Pick(std::vector<Level>& table, const char* name);
    void MakeTarget();
    void ChangeSprite(eng::Object& target);
    void FruitSpin(eng::Object& target);
    void FruitMove(eng::Object& target);
};

class EnduranceBomb : public eng::Behaviour {
    ENG_BEHAVIOUR(EnduranceBomb)
  public:
    static inline bool safe = false;

    float startTime = 0;
    float actualTimer = 5;
    float colorTimer = 0;
    float beepTimer = 1;
    eng::Color colour = eng::Color::White();
    eng::Ref<eng::Text> myText;
    eng::ObjectLink bombObject;
    eng::SpriteRef cut;
    std::string explosion = "Health Explosion";

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Explode();
    // "4:37": whole seconds, a colon and the first two decimals.
    static std::string TimerText(float secondsLeft);
};

class BombBarrier : public eng::Behaviour {
    ENG_BEHAVIOUR(BombBarrier)
  public:
    enum class BarrierState : int {
        none = 0,
        half = 1,
        random = 2,
        twoGaps = 3,
        doublewideGap = 4,
        oneGap = 5
    };
    static inline BarrierState barrierState = BarrierState::none;

    std::vector<eng::ObjectLink> barrierParts;
    BarrierState oldState = BarrierState::none;

    void Start() override;
    void Update() override;
    void Apply(BarrierState state);
};

struct HealthBeginnerParts {
    HealthBeginnerVavo* player = nullptr;
    ProjectileSpawn* thrower = nullptr;
    FruitSpawn* spawner = nullptr;
    ForkCountText* counter = nullptr;
    BombBarrier* barrier = nullptr;
};
// The kitchen, the duck, the thrower and the target spawner without the training frame.
HealthBeginnerParts BuildHealthBeginnerWorld(eng::Engine& engine, const eng::ScreenSetup& screen,
                                             eng::Object* canvas);
// The level tables the spawner draws from.
void FillHealthBeginnerLevels(FruitSpawn& spawner);
