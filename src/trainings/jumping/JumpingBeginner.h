#pragma once
// "Jumping Beginner": an endless tower. The duck runs from wall to wall by itself and a tap jumps
// it up through the floor above, which carries it from then on. Some floors crumble under it,
// spikes and a trigger that rises with the climb end the run, and it runs faster the higher it gets.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class VavoGraphics;
namespace eng {
class BoxCollider2D;
class Rigidbody2D;
class SpriteRenderer;
struct ScreenSetup;
}  // namespace eng

namespace jumping {
inline constexpr float kStoreyHeight = 4;
inline constexpr float kTowerHalfWidth = 9;  // inside faces of the walls
}  // namespace jumping

class JumpingBeginnerVavo : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(JumpingBeginnerVavo)
  public:
    // Set on the first frame of every run; the floors and builders read them.
    static inline eng::Ref<JumpingBeginnerVavo> instance;
    static inline float currentSpeed = 10;

    eng::Ref<VavoGraphics> vavoAnimation;
    eng::Rigidbody2D* rb = nullptr;
    eng::ObjectLink deathTrigger;
    std::string bumpParticles = "Jumping Bump Puff";
    eng::AnimationCurve jumpCurve;
    eng::AnimationCurve deathCurve;
    eng::AnimationCurve runVelocityCurve = eng::AnimationCurve::Constant(0, 1, 1);
    float xVel = 10;
    int vavoDirection = 1;
    bool canJump = true, jumping = false, jumpSoon = false;
    bool stopJump = false;
    float stopJumpTimer = 0;
    bool hitWall = false, justOneWall = false;
    float directionTimer = 0;
    bool dead = false, doOnce2 = true;
    float deathTimer = 0;
    eng::Vec2 xpPosition;
    int levelCode = 0;
    std::vector<float> xpMultipliers{1, 1.25f, 1.5f, 1.75f, 2};
    // Highest the death trigger has been; it follows the climb up and never back down.
    float deathTriggerY = 0;

    void Start() override;
    void Update() override;

    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnCollisionStay(const eng::Collision2D& collision) override;
    void OnCollisionEnd(const eng::Collision2D& collision) override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;

    // The jump's length in seconds: the roll clip's length over 1.5, 0 without the clip.
    float JumpLength() const;

  private:
    eng::Routine Jump();
    float RunFactor() const;
    void Die();
};

class JumpingBeginnerPlatformSpawnV2 : public eng::Behaviour {
    ENG_BEHAVIOUR(JumpingBeginnerPlatformSpawnV2)
  public:
    enum class Type : int { easy = 0, medium = 1, hard = 2 };
    struct LevelPiece {
        std::string levelTemplate;
        bool leftDeath = false, rightDeath = false;
        int level = 0;
        Type difficulty = Type::easy;
    };

    std::vector<LevelPiece> levelPieces;
    const LevelPiece* prevoiusPiece = nullptr;
    const LevelPiece* finalPiece = nullptr;
    int difficultyScaler = 0;
    int levelCode = 0;
    int storeysPlaced = 0;

    void Start() override;
    void Update() override;
    void AddStorey();

    // Indices of the catalogue that may come next, in catalogue order.
    static std::vector<int> AllowedPieces(const std::vector<LevelPiece>& pieces, int stage, int placed,
                                          int difficultyScaler, const LevelPiece* last,
                                          const LevelPiece* beforeLast);
};

// The older builder: whole sections of storeys, picked from a band of the list by stage.
class JumpingBeginnerPlatforms : public eng::Behaviour {
    ENG_BEHAVIOUR(JumpingBeginnerPlatforms)
  public:
    struct Section {
        std::vector<std::string> pieces;
    };
    std::vector<Section> sections;
    int whichSection = 0;
    int levelCode = 0;

    void Start() override;
    void Update() override;
    void AddSection();
    // The section band of a stage: first and last index to draw from.
    static std::array<int, 2> SectionBand(int stage, int sectionCount);
};

class CoinSpawnerJumpingBeg : public eng::Behaviour {
    ENG_BEHAVIOUR(CoinSpawnerJumpingBeg)
  public:
    eng::ObjectLink coin1, coin2, coin3;
    std::string coinTemplate = "Coin";
    bool willCoinSpawn = false;
    bool doOnce = true;
    int levelCode = 0;

    void Start() override;
    void Update() override;
};

class SolidFloor : public eng::Behaviour {
    ENG_BEHAVIOUR(SolidFloor)
  public:
    void Update() override;
    // Solid while the duck is above the floor, a trigger otherwise.
    static void OneWay(eng::Object& floor);
};

class destroyFloorAfterContact : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(destroyFloorAfterContact)
  public:
    bool startDestruction = false, doOnce = false, broken = false;
    float timer = 0;
    eng::Ref<eng::SpriteRenderer> mainFloor;

    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    float BreakTime() const;
};

class HoleGraphics : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(HoleGraphics)
  public:
    std::vector<eng::ObjectLink> holes;
    eng::ObjectLink pane, door, glassParticles;
    int holeID = 0;
    bool smashed = false;

    void Start() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
};

struct JumpingBeginnerParts {
    JumpingBeginnerVavo* player = nullptr;
    JumpingBeginnerPlatformSpawnV2* tower = nullptr;  // the storey-by-storey builder, or
    JumpingBeginnerPlatforms* olderTower = nullptr;   // the older one built of whole sections
    eng::Object* deathTrigger = nullptr;
};
// The tower and the duck without the training frame around them.
JumpingBeginnerParts BuildJumpingBeginnerWorld(eng::Engine& engine, const eng::ScreenSetup& screen,
                                               bool olderTower = false);
// Sections for the older builder, made from the catalogue: each stage's band draws on the storeys
// that stage allows, and sections 5, 11 and 17 (never drawn) are plain.
std::vector<JumpingBeginnerPlatforms::Section> JumpingBeginnerSections();
// The storey catalogue the tower draws from.
std::vector<JumpingBeginnerPlatformSpawnV2::LevelPiece> JumpingBeginnerCatalogue();
