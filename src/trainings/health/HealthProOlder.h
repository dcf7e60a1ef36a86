#pragma once
// The ride's older vehicles, kept for the look-at scenes: a whole-vehicle controller with wheel
// contact sensors and a speed-zoom camera that picks the vehicle by stage; a self-propelled bike
// body with motorised wheels; and an older roller coaster whose cars tilt to the slope, are pushed
// along it and burst when their joints break or they hit a "Piece". They pay XP in lumps per
// distance. The track-shape tool appends dips and humps to a track path.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/PhysicsTypes.h"

class VavoGraphics;
namespace eng {
class Rigidbody2D;
class TerrainPath;
}  // namespace eng

namespace health_pro_older {
// The ground tangent under a hit: the normal turned a quarter clockwise, (ny, -nx).
inline eng::Vec2 Tangent(eng::Vec2 normal) {
    return {normal.y, -normal.x};
}
// A cast from `from` along `direction` on `ground`; true with the hit's normal when it hits a solid.
bool CastGround(eng::Vec2 from, eng::Vec2 direction, float length, eng::LayerMask ground, eng::Vec2& normal,
                const eng::Rigidbody2D* self = nullptr);
}  // namespace health_pro_older

class HealthProPhysics : public eng::Behaviour {
    ENG_BEHAVIOUR(HealthProPhysics)
  public:
    static inline bool frontWheelContact = true, backWheelContact = true;

    eng::Ref<eng::Rigidbody2D> wheel, wheel2, wheel3, rb;
    int levelCode = 0;
    bool braking = false;
    eng::LayerMask ground = eng::kAllLayers;
    float angVel = 1000, currentAngVel = 0, multiplier = 1, distance = 0;
    bool mainVehicle = true;

    void Start() override;
    void Update() override;
    void SetBrakeSpeeds();
    void SetMovingSpeeds();
    void XP();
};

class WheelContactHP : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(WheelContactHP)
  public:
    bool frontWheel = true;

    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnCollisionEnd(const eng::Collision2D& collision) override;
};

class ZoomCamera : public eng::Behaviour {
    ENG_BEHAVIOUR(ZoomCamera)
  public:
    eng::ObjectLink bike, longBike, caravan, caravanPuller, rollerCoaster, rollerCoaster2, rollerCoaster3,
        rollerCoaster4, rollerCoaster5;
    std::deque<float> last10Speeds;
    eng::Vec3 velocity;
    int levelCode = 0;
    float cameraX = 0;

    void Start() override;
    void FixedUpdate() override;
    void ZoomCam(eng::Object& vehicle);
    static eng::Rigidbody2D* GetRigidBody(eng::Object& vehicle);
    float AverageOfLast10Speeds() const;
};

class BikeScript : public eng::Behaviour {
    ENG_BEHAVIOUR(BikeScript)
  public:
    eng::LayerMask ground = eng::kAllLayers;
    float distance = 0;
    eng::Vec2 tangent, tangentRay;
    bool closeToGround = true;
    eng::Ref<eng::Rigidbody2D> rb;
    int levelCode = 0;
    float extraPower = 0;

    void Start() override;
    void FixedUpdate() override;
    void XP();
    void CenterOfMass();
};

class BikeSpeedAndBrake : public eng::Behaviour {
    ENG_BEHAVIOUR(BikeSpeedAndBrake)
  public:
    eng::Ref<eng::Rigidbody2D> rb;
    float originalGravity = 1, newMotorSpeed = -500, maxMotorSpeed = -1000, oldVel = 0, gravityModifier = 4;
    bool brakeSpeedChange = false;

    void Start() override;
    void Update() override;
};

class RollerCoasterWheel : public eng::Behaviour {
    ENG_BEHAVIOUR(RollerCoasterWheel)
  public:
    eng::Ref<eng::Rigidbody2D> rb;
    float originalGravity = 1, newMotorSpeed = -1500, maxMotorSpeed = -3000, oldVel = 0;
    float basicSpeedIncreaseMultiplier = 1;
    bool brakeSpeedChange = false;

    void Start() override;
    void Update() override;
    void IncreaseSpeeds();
};

class RCtilt : public eng::Behaviour {
    ENG_BEHAVIOUR(RCtilt)
  public:
    eng::LayerMask ground = eng::kAllLayers;
    eng::Vec2 tangentRay;
    eng::Ref<eng::Rigidbody2D> rb;
    float r = 1, g = 1, b = 1;  // its editor guide line's colour

    void Start() override;
    void Update() override;
};

class CarriageDeath : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(CarriageDeath)
  public:
    eng::Ref<VavoGraphics> passenger1, passenger2;
    eng::ObjectLink brokenCart;
    std::string explosionPrefab = "Health Pro Explosion";
    eng::ObjectLink deadSmoke;
    bool cartDeath = false, explosion = false;
    float deathTime = 0, timeToCartExplosion = 3;
    eng::LayerMask ground = eng::kAllLayers;

    void Start() override;
    void FixedUpdate() override;
    void OnJointBreak(eng::Joint2D& joint) override;
    void AddedForce();
};

class RollerCoasterEndGame : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(RollerCoasterEndGame)
  public:
    std::vector<eng::Ref<eng::Joint2D>> springJoints, hingeJoints;
    bool dead = false;
    bool mainCarriage = false;
    eng::ObjectLink vavo;
    std::string starsPrefab = "Health Pro Stars", smokePuff = "Health Pro Smoke Puff";
    eng::ObjectLink wing;

    void OnTriggerBegin(const eng::Collision2D& trigger) override;
    void RemoveJoints();
};

class CrateBreak : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(CrateBreak)
  public:
    static constexpr int kPlankLayer = 9;
    std::string planks = "Health Pro Planks";
    eng::ObjectLink crates;
    bool crateFree = false;

    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
};

// Appends a dip or a hump to the end of the track path on its object.
class RollerCoasterGenerator : public eng::Behaviour {
    ENG_BEHAVIOUR(RollerCoasterGenerator)
  public:
    enum class SlopeType { FullDown = 0, FullUp = 1, HalfDown = 2, HalfUp = 3 };
    SlopeType slopeType = SlopeType::FullDown;
    float width = 5, height = 5, slope = 0;
    eng::Vec2 scale{5, 5};
    int steps = 18, usedSteps = 18;

    void Reset();
    void Add();
    void Remove();

  private:
    void Work();
};

// The older rides' look-at world: the old bike or the old coaster by stage on a plain track.
struct HealthProOlderParts {
    HealthProPhysics* vehicle = nullptr;
    ZoomCamera* camera = nullptr;
};
HealthProOlderParts BuildHealthProOlderWorld(eng::Engine& engine, eng::Object& mainCamera, int stage);
