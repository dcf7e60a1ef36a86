#pragma once
// The two earlier players of "Flying Beginner", each a complete behaviour a scene can put on the
// duck in place of the current one: a first glide-and-dive sketch that never ends its run, and a
// player that drives the duck's height along curves instead of gravity. The camera, floor and pads
// work with either; the pad spawner and the rivals read the current player's statics.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class VavoGraphics;
namespace eng {
class Rigidbody2D;
struct ScreenSetup;
}  // namespace eng

class FlyingBeginnerVavo : public eng::Behaviour {
    ENG_BEHAVIOUR(FlyingBeginnerVavo)
  public:
    static inline bool dead = false;

    eng::Ref<VavoGraphics> vavoAnimation;
    eng::Rigidbody2D* rb = nullptr;
    float travelVelocity = 8;
    float timeUntilFall = 1.2f;
    float fallingGravityScale = 0.4f, divingGravityScale = 3;
    bool diving = false, dived = false, superJump = false;
    float newFallTime = 0;
    float currentVel = 0;
    int levelCode = 0;

    void Start() override;
    void Update() override;
};

class FlyingBeginnerVavoV2 : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(FlyingBeginnerVavoV2)
  public:
    enum class State : int { falling = 0, diving = 1, flying = 2, dead = 3, returning = 4, superJumping = 5 };

    static inline State state = State::flying;
    static inline eng::Ref<FlyingBeginnerVavoV2> instance;
    static inline float npcVavoVel = 0;
    static inline bool canKill = false;
    static void ResetStatics();

    std::string stars = "Flying Stars";
    std::string brokenJumpPad = "Flying Broken Pad";
    std::string npcVavo = "Flying Rival";
    eng::Ref<VavoGraphics> vavoAnimation;
    eng::Rigidbody2D* rb = nullptr;
    float travelVelocity = 8;
    eng::Vec2 vel;
    float xSpeedTimer = 100;
    float timeUntilFall = 1.33f, fallingSpeed = 0.5f, actualFallSpeed = 0.5f, divingSpeed = 21;
    eng::AnimationCurve divingCurve = eng::AnimationCurve::EaseInOut(0, 0.2f, 0.6f, 1);
    eng::AnimationCurve superJumpCurve = eng::AnimationCurve::Linear(0, 1, 1, 0);
    float superJumpTime = 1.2f;
    float divingTimer = 0, fallingTimer = 0;
    bool falling = false, hitPad = false, sidePad = false;
    float yPosBeforeDive = 0;
    float spawnVavoTimer = 0, timeToSpawnNpc = 2, startingPosX = 0;
    int levelCode = 0;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;

  private:
    void Dead();
    void RivalClock(float dt);
};

// The meadow course with the older players on the duck (and the current pads ahead of them).
FlyingBeginnerVavo* BuildFlyingBeginnerV1World(eng::Engine& engine, const eng::ScreenSetup& screen);
FlyingBeginnerVavoV2* BuildFlyingBeginnerV2World(eng::Engine& engine, const eng::ScreenSetup& screen);
