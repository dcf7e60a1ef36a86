#pragma once
// Every duck in a race: a body driven by a state machine that runs, flies over gaps, swims, climbs
// walls, jumps at jump points, falls and gets up, freezes in ice and celebrates at the finish. Its
// speeds come from its skill levels; the player's duck gains 50 levels while it rushes.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Curve.h"
#include "engine/physics/Physics.h"
#include "profile/VavoStats.h"

class VavoGraphics;
namespace eng {
class Animator;
class ParticleSystem;
}  // namespace eng

class RaceVavo : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(RaceVavo)
  public:
    enum class State : int {
        standing = 0,
        running = 1,
        flying = 2,
        swimming = 3,
        climbing = 4,
        falling = 5,
        jumping = 6,
        frozen = 7,
        finished = 8
    };

    // The layer racers sit on in a slide area that makes a standing racer fall.
    static constexpr int kSlideFallLayer = 19;

    State state = State::running;
    eng::Ref<VavoGraphics> vavoGraphics;
    eng::Animator* animator = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    eng::AnimationCurve runningVelocityCurve{{0, 0.85f}, {0.5f, 1.15f}, {1, 0.85f}};
    eng::AnimationCurve slideSpeedCurve{{0, 0.3f}, {1, 1}};
    eng::TemplateRef stars;
    eng::LayerMask groundLayers = eng::kAllLayers;
    eng::LayerMask terrainLayer = eng::kAllLayers;
    float currentAngle = 0;
    float fallTimer = 0;
    bool isPlayer = false;
    int id = 0;
    eng::Ref<eng::ParticleSystem> dirtParticles, bubbleParticles, zParticles;
    eng::ObjectRef sleepMessage;
    VavoStats stats;
    eng::PhysicsMaterial2D normalMaterial{0.4f, 0, "Racer"};
    eng::PhysicsMaterial2D slideMaterial{0, 0, "Slide"};
    float slideSlower = 1;
    bool gettingUp = false;
    bool ready = false;
    bool inSlideArea = false;
    bool finished = false;
    bool stopEnergyDecrease = false;
    bool asleep = false;
    int counter = 0;
    float takeOffTime = 0;
    eng::ObjectRef ice;
    eng::TemplateRef icePrefab;
    bool sliding = false;
    float lastBonk = -10;
    float lastSpike = -10;
    eng::TemplateRef slideParticles;
    // The NPC id this rival stands for (the challenging NPC's), or -1.
    int npcId = -1;
    std::string displayName;
    // The speed factors of the last frame, for tests and the benchmark's sanity checks.
    float lastTargetSpeed = 0;
    // Seconds in the crouch; a rig with no animation still takes off after a second.
    float jumpCrouch = 0;

    // Level of a skill from the racer's own XP, plus 50 for a rushing player.
    int Level(Skills::Skill skill) const;
    float Adjusted(float baseLevel) const;
    float L(Skills::Skill skill) const { return Adjusted(static_cast<float>(Level(skill))); }

    void Finish();
    void Trip(float angularVelocity);
    void Ice();
    void ShutEyes();
    void ShowSleepMessage();
    void Step();
    void JumpReady();
    // Puts the racer back on the course's first checkpoint (a pit).
    void ResetToStart();
    // Lets the racer act at once (the first contact does it in a race).
    void SetState(State s) { state = s; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnCollisionStay(const eng::Collision2D& collision) override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;

  private:
    eng::RaycastHit2D Probe(eng::Vec2 from, eng::Vec2 to) const;
    void Animate(int animation, float speed = -1);
    void GetUp(State next);
    void FreeRotation();
    void FreezeRotation();
    void SetColliderMaterial(const eng::PhysicsMaterial2D& material);
    void RunState(float& targetAngle, bool& grounded);
    void FlyState();
    void SwimState();
    void ClimbState(float& targetAngle);
    void FallState();
    void SetVelocity(eng::Vec2 v);
    eng::Vec2 Velocity() const;
    eng::Vec2 Pos() const;
    eng::Vec2 HeadPoint() const;
    bool PlayerPart();
    eng::Routine Celebrate();
    eng::Routine DelayCelebration();
    eng::Routine Unfreeze();
    float phase_ = 0;
    float pinnedX_ = 0, pinnedTime_ = 0;
};
