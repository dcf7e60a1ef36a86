#pragma once
// The pieces a race scene or course carries besides the racers: the start countdown, the finish
// line with the live place, the checkpoint path that measures progress, slide zones, the thrown
// banana, the bridge that breaks under two ducks and the parallax background layers.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Curve.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class RaceData;
namespace eng {
class Text;
}

class Countdown : public eng::Behaviour {
    ENG_BEHAVIOUR(Countdown)
  public:
    // The race must not move yet: true from program start until "GO!", and again once a race ends.
    static inline bool waitToStartRace = true;

    eng::AnimationCurve animationCurve{{0, 0, 0, 0}, {0.3f, 0.5f, 0, 0}, {0.7f, 0.5f, 0, 0}, {1, 1, 0, 0}};
    eng::Ref<eng::Text> textMesh;
    eng::Vec3 leftPos{-2500, 15, 0};
    eng::Vec3 rightPos{2500, 15, 0};

    void Start() override;

  private:
    eng::Routine Animate();
};

// The finish line: a trigger that records finishers and writes the live place.
class FlagPole : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(FlagPole)
  public:
    struct Racer {
        eng::ObjectRef vavo;
        float distanceToFinish = 0;
    };

    static std::string GetPositionString(int position);
    // The racers ordered by progress, highest first; equal values keep the given order.
    static std::vector<Racer> Order(const std::vector<eng::Object*>& racers);

    void Update() override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
};

class Checkpoints : public eng::Behaviour {
    ENG_BEHAVIOUR(Checkpoints)
  public:
    static inline eng::Ref<Checkpoints> instance;

    float GetProgressValue(eng::Vec2 position) const;
    int GetClosestCheckpoint(eng::Vec2 position) const;
    int GetSecondClosestCheckpoint(eng::Vec2 position, int closestID) const;
    // Progress from a list of points, for the table tests and the course builder.
    static float ProgressAlong(const std::vector<eng::Vec2>& points, eng::Vec2 position);

    void Awake() override;
    void Start() override;

  private:
    std::vector<eng::Vec2> Points() const;
};

class Slide : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(Slide)
  public:
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
    void OnTriggerEnd(const eng::Collision2D& trigger) override;
};

class Banana : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(Banana)
  public:
    bool landed = false;
    eng::ObjectRef closed, open;

    void Start() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
};

class RaceBridge : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(RaceBridge)
  public:
    eng::ObjectRef notBroken, broken;
    int vavoCountToBreak = 2;
    int currentDucks = 0;

    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnCollisionEnd(const eng::Collision2D& collision) override;
};

// The pin over the player's duck, so it is found at once among rivals of the same colour: it keeps
// above the racer's feet (not its tumbling body), bobs gently, and goes once the duck is over the
// line or asleep.
class RacePlayerMarker : public eng::Behaviour {
    ENG_BEHAVIOUR(RacePlayerMarker)
  public:
    eng::ObjectRef player;
    float height = 3.7f;

    void LateUpdate() override;
};

class RaceBackground : public eng::Behaviour {
    ENG_BEHAVIOUR(RaceBackground)
  public:
    float distance = 10;
    float scale = 0;
    eng::Vec3 offset;

    void LateUpdate() override;
};

// Set by course tools: the course shown in the arena's preview window, and its data.
class TestRacePreview {
  public:
    static inline eng::ObjectRef currentRaceObject;
    static inline const RaceData* currentRaceData = nullptr;
};

// The physics layers of a race.
namespace racelayers {
inline constexpr int kGround = 0;  // "Default": terrain, walls, water, bridges, landed bananas
inline constexpr int kRacers = 9;
inline constexpr int kTriggers = 10;
inline constexpr int kBounds = 11;
inline constexpr int kDebris = 13;
inline constexpr int kFlying = 14;  // a banana in the air
// Names the layers and sets which of them meet, on the current engine's physics world.
void Setup();
}  // namespace racelayers
