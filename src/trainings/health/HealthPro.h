#pragma once
// "Health Pro": the ride. The duck pedals a bike (stages 0 to 2, with a trailer from stage 1) or rides
// a roller coaster (3 cars at stage 3, 5 at stage 4) to the right over a track of hills, gaps, loops
// and trapdoors. Letting go of the action pedals, holding it brakes; new ground pays XP. A crash ends
// the run a second later, and so does being stuck in a marked pit.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class VavoGraphics;
class StretchBetweenPoints;
class CoasterLink;
namespace eng {
class Rigidbody2D;
class SpriteRenderer;
class SpringJoint2D;
class TrailRenderer;
class VirtualCamera;
class AudioSource;
struct ScreenSetup;
}  // namespace eng

namespace health_pro {
// The wheel blur's "angle" parameter for a spin: |spin| / 40, rounded half to even.
int BlurAngle(float spin);
// 0 at or below a, 1 at or above b.
float InverseLerp(float a, float b, float v);
// Whether a line cast `length` units from `centre` along `down` hits a solid that is not `self`'s.
bool GroundBelow(eng::Vec2 centre, eng::Vec2 down, float length,
                 const std::vector<const eng::Rigidbody2D*>& self);
// The bodies of a vehicle's set (its object's parent holds the body, wheels and the rest), which its
// own ground test looks past.
std::vector<const eng::Rigidbody2D*> SetBodies(eng::Object& vehicle);
inline constexpr float kBikeGroundCast = 0.8f, kCoasterGroundCast = 0.5f;
}  // namespace health_pro

// The controller: picks the set for the stage and pays XP for new ground.
class HealthPro : public eng::Behaviour {
    ENG_BEHAVIOUR(HealthPro)
  public:
    eng::ObjectLink bike, terrainBike, bgBike;
    eng::ObjectLink coaster, terrainCoaster, bgCoaster;
    std::vector<float> xpMultiplier{0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    float distance = 0;

    void Start() override;
    void Update() override;
};

struct HealthProWheel {
    eng::ObjectLink gameObject;
    eng::Ref<eng::Rigidbody2D> rb;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;

    float Spin() const;
    void SetSpin(float spin) const;
    bool TouchingGround(eng::Vec2 up, float castLength,
                        const std::vector<const eng::Rigidbody2D*>& self) const;
    void Blur() const;
    void Push(eng::Vec2 direction, float amount) const;  // adds to the wheel's velocity
    float Speed() const;
    float VelocityX() const;
};

class HealthProBike : public eng::Behaviour {
    ENG_BEHAVIOUR(HealthProBike)
  public:
    using Wheel = HealthProWheel;
    struct DeathExplosion {
        std::vector<eng::Ref<eng::SpringJoint2D>> springJointsToDestroy;
        std::vector<eng::Ref<StretchBetweenPoints>> stretchBetweenPointsToDestroy;
        std::vector<eng::ObjectLink> polygonCollidersToAdd, rigidbodiesToAdd, gameObjectsToDeactivate;
        std::vector<eng::Ref<VavoGraphics>> ducksToHurt;

        void Explode(eng::Object& bikeObject);
    };

    static inline eng::Ref<HealthProBike> instance;

    float pedalSpeed = 50, maxPedalSpeed = 900, pedalSpeedIncreasePerSecond = 4;
    Wheel frontWheel, backWheel, trailerWheel;
    eng::ObjectLink trailer;
    bool dead = false;
    DeathExplosion deathExplosion;
    float timeLastNotStuck = 0;
    float distance = 0;
    std::string stars = "Health Pro Stars";
    eng::Ref<eng::AudioSource> rolling;  // the rolling sound on the bike's object

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Kill(eng::Vec3 explosionPosition);
    void VavoCollision(const eng::Collision2D& collision);
    // The bodies of the bike, which its own ground test looks past.
    const std::vector<const eng::Rigidbody2D*>& OwnBodies();

  private:
    std::vector<const eng::Rigidbody2D*> own_;
};

class HealthProCoaster : public eng::Behaviour {
    ENG_BEHAVIOUR(HealthProCoaster)
  public:
    using Wheel = HealthProWheel;
    struct Car {
        eng::Ref<eng::Rigidbody2D> rb;
        bool broken = false;
        std::vector<eng::Ref<eng::SpringJoint2D>> springJointsToDestroy;
        std::vector<eng::Ref<CoasterLink>> linksToBreak;
        std::vector<eng::ObjectLink> gameObjectsToDeactivate;
        std::vector<eng::Ref<VavoGraphics>> ducksToHurt;
    };
    struct DeathExplosion {
        bool exploded = false;
        std::vector<Car> cars;

        void Explode(int carId);
        // Cars not broken yet.
        int WholeCars() const;
    };

    static inline eng::Ref<HealthProCoaster> instance;

    float pedalSpeed = 50, maxPedalSpeed = 900, pedalSpeedIncreasePerSecond = 4;
    std::vector<Wheel> wheels;
    std::vector<eng::Ref<eng::TrailRenderer>> trails;
    eng::Gradient smallTrail, bigTrail;
    std::vector<eng::ObjectLink> backCarts;
    int carCount = 3;
    int totalCars = 5;
    bool dead = false;
    DeathExplosion deathExplosion;
    eng::Ref<eng::VirtualCamera> followCam;
    float timeLastNotStuck = 0;
    std::string stars = "Health Pro Stars";

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void ExplodeAll();
    void Kill(eng::Vec3 explosionPosition);
    void Explode1(const eng::Collision2D& collision);
    void Explode2(const eng::Collision2D& collision);
    void Explode3(const eng::Collision2D& collision);
    const std::vector<const eng::Rigidbody2D*>& OwnBodies();

  private:
    std::vector<const eng::Rigidbody2D*> own_;
};

// Hands a collider's contacts to the bike's rider test or to a coaster car's crash handler.
class HealthProCrashRelay : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(HealthProCrashRelay)
  public:
    // 0: the bike's rider; 1 to 3: the coaster's Explode1 to Explode3.
    int handler = 0;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
};

struct HealthProParts {
    HealthPro* controller = nullptr;
    HealthProBike* bike = nullptr;
    HealthProCoaster* coaster = nullptr;
};
// The ride's two sets and the controller, without the training frame around them.
HealthProParts BuildHealthProWorld(eng::Engine& engine, const eng::ScreenSetup& screen);
