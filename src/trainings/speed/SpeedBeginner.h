#pragma once
// "Speed Beginner": a climb up a cave. Ledges stand one above the other in two to four lanes; tapping
// the lane of the next ledge hops the duck onto it, a wrong lane stuns it for half a second, and a
// sea rises from below, faster the more the player taps. Every tenth ledge at some stages stands at
// the foot of a ladder that the duck climbs while its lane is held.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"

class VavoGraphics;
namespace eng {
class Rigidbody2D;
class Collider2D;
class Sprite;
}  // namespace eng

// One stage's lanes and screen bands.
struct SpeedStage {
    int lanes = 2;
    std::array<float, 4> laneX{};
    std::array<float, 5> bandEdges{};  // viewport x where each lane's band starts, then the right edge
    bool ladders = false;
};
// Stages 0..4; anything outside is clamped.
const SpeedStage& SpeedStageFor(int stage);
// The lane (1-based) whose screen band holds the viewport x, or -1 off screen. Bands are half-open,
// [start, next start), the last one also holding the right edge, so a point on a boundary belongs
// to exactly one lane.
int SpeedLaneAtViewportX(const SpeedStage& stage, float viewportX);

class LeftPlatformSpawn : public eng::Behaviour {
    ENG_BEHAVIOUR(LeftPlatformSpawn)
  public:
    static constexpr float kPlatformSpacing = 2.2f;

    std::string coinTemplate = "Coin";
    std::string platformTemplate = "Speed Beginner Ledge";
    eng::ObjectLink centerLeftPlatformSpawner, centerRightPlatformSpawner, rightPlatformSpawner;
    eng::ObjectLink vavo;
    std::string ladder5Template = "Speed Beginner Ladder 5";
    std::string ladder7Template = "Speed Beginner Ladder 7";
    std::string ladder8Template = "Speed Beginner Ladder 8";
    eng::ObjectLink ladderBasePosition;

    std::vector<eng::ObjectRef> platforms;
    int levelCode = 0;
    float platformUp = -3;
    float whichSidePlatform = 0;
    float whichPlatformToSpawnVariable = 0.25f;
    float howManyPlatforms = 10.8f;
    eng::Vec3 vavoOriginalPos;
    bool firstTenPlatformsSpawned = false;
    bool ladderSpawn = false;

    void Start() override;
    void Update() override;

    // The next ledge above the duck within reach, else the ladder-base marker.
    eng::Object* GetNextPlatform();
    // The next ledge's lane (1..4), or -1 for none within reach.
    int GetNextPlatformNumber();
    eng::Object* Spawner(int lane) const;

    void CreatePlatformsStart();

  private:
    int PlatformLevels();
    void LadderSpawn();
};

class VavoPlatformChange : public eng::Behaviour {
    ENG_BEHAVIOUR(VavoPlatformChange)
  public:
    static inline float buttonsPressed = 0;
    static inline bool dead = false;

    eng::ObjectLink leftPlatformSpawner, centerLeftPlatformSpawner, centerRightPlatformSpawner,
        rightPlatformSpawner;
    std::string ninjaSmoke = "Speed Beginner Smoke";
    eng::ObjectLink beaky;
    eng::ObjectLink vavoFollow;
    eng::ObjectLink stunnedEffect;
    eng::ObjectLink bestLine;
    eng::Ref<VavoGraphics> vavoAnimation;
    eng::ObjectLink distanceText;
    std::vector<float> xpMultipliers{1, 1.2f, 1.4f, 1.6f, 1.8f};

    int levelCode = 0;
    int keyToPress = -1;
    int previousKeyToPress = 1;
    int platformsCleared = 0;
    float ladderSpeed = 15;
    bool movingUpLadder = false;
    bool currentlyClimbing = false;
    bool stunned = false;
    bool gameOver = false;
    eng::Vec3 currentPos, targetPos;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    void VavoMovement();
    // The lane a key, stick or d-pad press picks this frame, or holds (0 for none).
    static int KeyedLane(int lanes, bool held);
    void Judge(int lane, bool pressed, bool held);
    void Stun();
    void ResetVariables();
    void DeathAnimation();
    void ShowClimbing(bool climbing);
    LeftPlatformSpawn* Spawn() const;

    float stunTimer_ = 0;
};

class seaMotion : public eng::Behaviour {
    ENG_BEHAVIOUR(seaMotion)
  public:
    static inline eng::Ref<seaMotion> instance;
    static inline float levelMovement = 0;
    static inline bool keyPressed = false;

    eng::ObjectLink vavo;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};

class SpeedBeginnerUI : public eng::Behaviour {
    ENG_BEHAVIOUR(SpeedBeginnerUI)
  public:
    eng::ObjectLink L, LM, RM, R;
    eng::ObjectLink platL, platLM, platRM, platR;
    bool dontSetUI = false;
    int levelCode = 0;

    void Start() override;
    void Update() override;
    void SetUI();

  private:
    void FadePrompts(eng::Object& object);
};

class CavePaintingSpawner : public eng::Behaviour {
    ENG_BEHAVIOUR(CavePaintingSpawner)
  public:
    std::string paintingTemplate = "Speed Beginner Painting";
    std::vector<std::string> caveSprites;
    float pos = 0;
    float value = 10;

    void Start() override;
    void Update() override;

  private:
    std::vector<std::shared_ptr<eng::Sprite>> loaded_;
};

namespace eng {
struct ScreenSetup;
}
// The climb without the training frame around it: the duck, ledges, sea, prompts and cave.
struct SpeedBeginnerParts {
    VavoPlatformChange* player = nullptr;
    LeftPlatformSpawn* spawner = nullptr;
    seaMotion* sea = nullptr;
    SpeedBeginnerUI* prompts = nullptr;
    eng::Object* body = nullptr;
};
SpeedBeginnerParts BuildSpeedBeginnerWorld(eng::Engine& engine, const eng::ScreenSetup& screen);
