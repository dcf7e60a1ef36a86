#pragma once
// "Flying Pro": the duck runs to the right by itself, leaps into a start cannon at a jump point and
// is shot from cannon to cannon over deep gaps. Cannons turn, spin or slide while they hold the duck;
// a dotted arc previews the shot and the action fires it. Bounce pads throw the duck up, a clean
// landing runs it on to the next start cannon; a killer, a bad landing or a drop below the view ends
// the run. Cannons and the duck speed up with the time played.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"
#include "training/terrain/TerrainPieces.h"

class VavoGraphics;
namespace eng {
class Rigidbody2D;
class CapsuleCollider2D;
struct ScreenSetup;
}  // namespace eng

namespace flying_pro {
constexpr const char* kArt = "Trainings/FlyingPro/";
constexpr const char* kPiecesFolder = "TerrainPieces/FlyingPro";
constexpr const char* kPiecePrefix = "Flying Pro ";
// Gravity on the duck in flight; the aim dots trace this arc (0.2 / 0.104^2 units a second squared).
constexpr float kFlightGravity = 18.5f;
// Seconds of flight between two aim dots: the cannon's `powerCo`.
constexpr float kDotSeconds = 0.104f;
constexpr float kMinZoom = 5.4f;

}  // namespace flying_pro

class Cannon;

class FlyingProVavo : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(FlyingProVavo)
  public:
    static inline eng::Ref<FlyingProVavo> instance;
    static void ResetStatics();

    float runSpeed = 9;
    eng::AnimationCurve jumpAnimX, jumpAnimY;
    std::string stars = "Flying Pro Stars";
    std::string cannonSmoke = "Flying Pro Smoke";
    std::vector<float> xpMultipliers{1, 1.15f, 1.3f, 1.45f, 1.6f};

    std::string state = "running";
    eng::Ref<VavoGraphics> vavoGraphics;
    eng::Rigidbody2D* rb = nullptr;
    eng::Vec2 startJumpPos, endJumpPos;
    float i = 0;
    eng::Ref<Cannon> currentCannon;
    bool hadCannon = false;  // a cannon has held the duck this run
    float rotation = 0;
    float oldX = 0;
    float bestX = 0;  // XP is paid only past the furthest point reached

    void Start() override;
    void Update() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

    // The rig's "EndOfHop" animation event: the leap into the start cannon once at a jump point.
    void EndOfHop();
    bool Horizontal() const;
    Cannon* GetClosestStartCannon() const;
    void Die(eng::Vec2 at);
    // The tap: true when the duck left a cannon.
    bool Fire();
    // The framing of the segment the current cannon sits in: the camera's target zoom and centre.
    static float FramingZoom(float firstX, float firstY, float lastX, float lastY,
                             const std::vector<float>& cannonYs, float aspect, eng::Vec2* centreOffset);
    float Multiplier() const;

  private:
    void SetAnimation(int value, float speed = 1);
    void Catch(Cannon& cannon);
    void Bounce(eng::Object& pad);
    void Land(const eng::Collision2D& collision);
    void FrameSegment();
    void PayXP();
    eng::CapsuleCollider2D* capsule_ = nullptr;
};

class Cannon : public eng::Behaviour {
    ENG_BEHAVIOUR(Cannon)
  public:
    // The pace of every cannon, written by the duck each frame from the time played.
    static inline float turnSpeedMultiplier = 1;
    static void ResetStatics();
    // Every live cannon: spinning, moving and start cannons, in that order.
    static std::vector<Cannon*> allCannons();
    static constexpr const char* kAimCircle = "Flying Pro Aim Circle";

    float power = 24;
    float powerCo = flying_pro::kDotSeconds;
    float gravityCo = 0.1f;
    bool aimAtPlayer = false;
    bool shot = false;
    bool playerInside = false;
    std::vector<eng::ObjectRef> aimCircles;

    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    // Where the k-th aim dot goes for a launch along `up`.
    eng::Vec2 DotPosition(int k, eng::Vec2 up) const;
    // The barrel's direction, the way the duck is shot.
    eng::Vec2 Barrel() const;

  protected:
    virtual void StepKind(float dt) { (void)dt; }
    void AimPreview();
};

class StartCannon : public Cannon {
    ENG_BEHAVIOUR(StartCannon)
  public:
    static inline std::vector<StartCannon*> allCannons;  // in registration order
    float minAngle = 90, maxAngle = 35, turnSpeed = 1.6f;
    float i = -1.5707964f;

    void Start() override;
    void OnDestroy() override;

  protected:
    void StepKind(float dt) override;
};

class SpinningCannon : public Cannon {
    ENG_BEHAVIOUR(SpinningCannon)
  public:
    static inline std::vector<SpinningCannon*> cannons;
    float turnSpeed = -90;

    void Start() override;
    void OnDestroy() override;

  protected:
    void StepKind(float dt) override;
};

class MovingCannon : public Cannon {
    ENG_BEHAVIOUR(MovingCannon)
  public:
    static inline std::vector<MovingCannon*> cannons;
    float moveSpeed = 1.5f, xAmount = 0, yAmount = 6;
    bool startMoving = false;
    float i = -1.5707964f;
    eng::Vec2 startPos;
    float startRotation = 0, currentRotation = 0;

    void Start() override;
    void OnDestroy() override;

  protected:
    void StepKind(float dt) override;
};

// A swinging spiked ball on the course; its "Killer" tag is what kills.
class SpikySwing : public eng::Behaviour {
    ENG_BEHAVIOUR(SpikySwing)
  public:
    eng::Vec2 amount{0, 3}, speed{0, 2};
    float tiltAmount = 20, tiltSpeed = 2;
    bool scaledTime = true;
    eng::Vec2 startPos;
    float i = 0, j = 0, k = 0;

    void Start() override;
    void FixedUpdate() override;
};

// A course piece: the floor, its props and the cannons over its gap.
class FlyingProPiece : public TerrainPiece {
    ENG_ASSET(FlyingProPiece)
  public:
    struct CannonPlan {
        std::string kind = "cannon";  // "start", "cannon", "spinning" or "moving"
        eng::Vec2 position;
        float rotation = 0;
        float power = 24;
        bool aimAtPlayer = false;
        float minAngle = 90, maxAngle = 35, turnSpeed = 1.6f;  // start: radians a second; spinning: degrees
        float moveSpeed = 1.5f, xAmount = 0, yAmount = 0;
        bool startMoving = false;
        ENG_RECORD(kind, position, rotation, power, aimAtPlayer, minAngle, maxAngle, turnSpeed, moveSpeed,
                   xAmount, yAmount, startMoving)
    };
    std::vector<CannonPlan> cannons;
    ENG_RECORD_EXTENDS(TerrainPiece, cannons)
};

namespace flying_pro {
// The duck's body: a capsule on a body that turns only when told, with the drawn duck and its ragdoll.
FlyingProVavo* BuildDuck(eng::Engine& engine, eng::Vec3 at);
// The kit the course pieces are built with, and the catalogue loaded from the pieces' folder.
std::shared_ptr<const TerrainKit> CourseKit();
std::vector<TerrainBuilder::LevelPiece> LoadCourse();
eng::Object* BuildCannon(eng::Engine& engine, eng::Object& piece, const FlyingProPiece::CannonPlan& plan);
}  // namespace flying_pro

struct FlyingProParts {
    FlyingProVavo* duck = nullptr;
    TerrainBuilder* course = nullptr;
    eng::Object* camera = nullptr;
};
// The run without the training frame: the sky, the course, the duck and the camera.
FlyingProParts BuildFlyingProWorld(eng::Engine& engine, const eng::ScreenSetup& screen);
