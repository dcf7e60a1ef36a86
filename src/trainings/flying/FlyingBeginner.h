#pragma once
// "Flying Beginner": the duck glides to the right on its own, ever faster, and slowly sinks. The
// action dives; a jump pad met on the way down bounces it up, it hovers a moment at the top and
// glides on. Pads may carry coins, break after one bounce or throw the duck higher; from the fourth
// stage rival ducks fly alongside and fall out of the sky when the diving duck meets them. The floor,
// or the solid side of anything but a duck, ends the run.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class VavoGraphics;
namespace eng {
class Camera;
class CapsuleCollider2D;
class ParticleSystem;
class Rigidbody2D;
struct ScreenSetup;
}  // namespace eng

// What the stage changes.
struct FlyingStage {
    float xpEvery = 20;      // units of x between XP payments
    int padCoins = 1;        // coins a coin pad pays
    int looseCoinValue = 1;  // the value of a loose coin
    bool rivals = false;
};
// Stages 0..4; anything outside is clamped.
const FlyingStage& FlyingStageFor(int stage);

namespace flying {
constexpr int kRivalLayer = 16;   // rival ducks: they pass through each other
constexpr int kFallenLayer = 17;  // crashed ducks: they fall through the flying ducks and each other
constexpr int kPadLayer = 18;     // pads, the floor and the rivals' look-out
// Objects tell each other apart by parts of their names.
inline bool Has(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}
// The pad object a contact reached: the named root of a pad whose child collider was touched.
eng::Object* PadRoot(eng::Object* touched);
// The two halves of a broken pad thrown apart, given the vertical velocity of the duck that broke it.
void ShatterBrokenPad(eng::Object& brokenPad, float duckYVelocity, const std::string& smokeTemplate,
                      const std::string& brokenL, const std::string& brokenR);
// One rival at random: slower and ahead, or faster and from behind, at a height of 0 to 4; its speed
// goes to `npcVel` (the player's static that the rival reads).
void SpawnRival(const std::string& rivalTemplate, eng::Vec3 duck, float duckXVelocity, const eng::Camera* cam,
                float& npcVel);
}  // namespace flying

class FlyingBeginnerVavoV3 : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(FlyingBeginnerVavoV3)
  public:
    enum class State : int { falling = 0, flying = 1, climbing = 2, hovering = 3, superJumping = 4 };

    // Handed to the spawner and the rivals; written again on every first frame.
    static inline eng::Ref<FlyingBeginnerVavoV3> instance;
    static inline float npcVavoVel = 0;
    static inline bool canKill = false;
    static void ResetStatics();

    float xSpeed = 8;
    float actualXSpeed = 8;
    float multiplier = 1;
    State state = State::flying;
    float currentAngle = 0, targetAngle = 0;
    float timer = 0;
    float diveYPos = 0;
    float startingPosX = 0;
    float spawnVavoTimer = 0, timeToSpawnNpc = 0;
    int levelCode = 0;
    bool dead = false;

    eng::Rigidbody2D* rb = nullptr;
    eng::Ref<VavoGraphics> dg;
    eng::Camera* myCam = nullptr;
    std::string starsTemplate = "Flying Stars";
    std::string npcVavo = "Flying Rival";
    std::string brokenJumpPad = "Flying Broken Pad";
    std::string brokenL = "Flying Broken Half L";
    std::string brokenR = "Flying Broken Half R";
    std::string smokeTemplate = "Flying Smoke";
    eng::ObjectLink dirtParticles;
    std::vector<eng::ObjectLink> waterBodies;
    std::vector<float> xpMultipliers{1, 1.2f, 1.4f, 1.6f, 1.8f};

    void Start() override;
    void Update() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnCollisionEnd(const eng::Collision2D& collision) override;

    // A press's dive (ignored while diving or climbing); true when it began.
    bool Dive();
    // The XP step, paid when the duck is far enough past the last one (at most once a call).
    bool PayXP();

  private:
    void SetAnimation(int value);
    void HoldHurt(bool hurt);
    bool MetTopOrUnderside(const eng::Collision2D& collision);
    float IncomingYVelocity() const;
    bool FirstBounceThisFrame();
    void EnterHovering();
    void Hover(float dt);
    void DeathSequence();
    void RivalClock(float dt);
    void WaterScenery();

    float bounceSpeed_ = 0;
    float lastYVelocity_ = 0;
    uint64_t bounceFrame_ = ~uint64_t{0};
};

class JumpPadSpawnerFlyBeginner : public eng::Behaviour {
    ENG_BEHAVIOUR(JumpPadSpawnerFlyBeginner)
  public:
    std::vector<std::string> jumppads;  // slots 0..4; slot 1 is the coin pad
    std::string coinTemplate = "Flying Loose Coin";
    eng::Vec2 originalPos;
    float multiplier = 1;
    float coinTimer = 0, coinTime = 4;
    float probabilitySpawn = 0, level2Prob = 0;
    bool isCoinPad = false;
    int levelCode = 0;
    eng::Camera* myCam = nullptr;

    void Start() override;
    void Update() override;

    // The slot a placement takes at a stage: the coin pad takes slot 1, else the second draw decides.
    static int SlotFor(int stage, bool coinPad, float r2);
    // Places one pad from the spawner's position; returns it.
    eng::Object* PlacePad();
};

class FlyingBeginnerCamera : public eng::Behaviour {
    ENG_BEHAVIOUR(FlyingBeginnerCamera)
  public:
    eng::ObjectLink vavo;
    eng::Vec3 velocity;
    float camVel = 0;
    float zoomCO = 0.35f, zoomAdd = 6, minZoom = 7, maxZoom = 14;
    float topMargin = 4;  // units between the duck and the top edge: clear of the XP meter

    void FixedUpdate() override;
    float TargetZoom(float y) const;
    // Where the camera heads for the duck at `duck`; Snap puts it there at once (a run's first view).
    eng::Vec3 Target(const eng::Camera& cam, eng::Vec3 duck) const;
    void Snap();
};

class NPCFlyingVavo : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(NPCFlyingVavo)
  public:
    eng::Rigidbody2D* rb = nullptr;
    eng::Ref<VavoGraphics> vavoAnimation;
    std::string brokenJumpPad = "Flying Broken Pad";
    std::string starsTemplate = "Flying Stars";
    std::string smokeTemplate = "Flying Smoke";
    std::string brokenL = "Flying Broken Half L";
    std::string brokenR = "Flying Broken Half R";
    float xVel = 0;
    float timeUntilDive = 6, diveTimer = 0;
    bool dived = false, hitground = false, dead = false;
    bool doOnce = true;

    void Start() override;
    void Update() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

    void DoDive();
    void KnockOut(eng::Vec3 at);

  private:
    eng::CapsuleCollider2D* Capsule() const;
};

class MovingJumpPad : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(MovingJumpPad)
  public:
    eng::Rigidbody2D* rb = nullptr;
    float moveSpeed = 3;
    bool dead = false;

    void Start() override;
    void Update() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

  private:
    void Touched(const eng::Object* other, bool trigger);
};

// A broken pad's box stays off for a moment, so the duck that broke the pad is not hit by it at once.
class ActivateBrokenJumpPad : public eng::Behaviour {
    ENG_BEHAVIOUR(ActivateBrokenJumpPad)
  public:
    float timer = 0.2f;

    void Start() override;
    void Update() override;
};

// The floor leapfrogs 200 units ahead once the duck is 120 past it.
class MoveFloor : public eng::Behaviour {
    ENG_BEHAVIOUR(MoveFloor)
  public:
    eng::ObjectLink vavo;

    void Update() override;
};

// The run without the training frame around it: the duck, the floor, the spawner and the camera.
struct FlyingBeginnerParts {
    FlyingBeginnerVavoV3* player = nullptr;
    JumpPadSpawnerFlyBeginner* spawner = nullptr;
    FlyingBeginnerCamera* camera = nullptr;
    eng::Object* floor = nullptr;
};
FlyingBeginnerParts BuildFlyingBeginnerWorld(eng::Engine& engine, const eng::ScreenSetup& screen);

namespace flying {
// The sky, hills, clouds, floor with its ponds and the camera, shared with the older players' scenes.
struct Course {
    eng::Object* floor = nullptr;
    std::vector<eng::Object*> ponds;
    FlyingBeginnerCamera* camera = nullptr;
};
Course BuildCourse(eng::Engine& engine, const eng::ScreenSetup& screen);
// The player's duck body: a solid circle on a body that never turns by itself, the drawn duck and
// its ragdoll. `name` must hold "Vavo".
eng::Object* BuildDuckBody(eng::Engine& engine, const char* name, eng::Vec3 at, VavoGraphics** rig);
// The pad spawner just beyond the right edge of the view, pads at `baseY`, and the first two pads.
JumpPadSpawnerFlyBeginner* BuildSpawner(eng::Engine& engine, float baseY);
constexpr float kFloorTop = -6;
constexpr float kPadBaseY = -4.6f;
constexpr float kDuckStartY = 4.5f;
}  // namespace flying
