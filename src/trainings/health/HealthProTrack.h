#pragma once
// The pieces along the ride's tracks: pits where a vehicle counts as stuck, swinging trapdoors,
// loop-the-loops, cameras that take over inside their zones, the floor that wrecks the coaster,
// the couplings between coaster cars and the wreck of a cart whose joints break.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

namespace eng {
class HingeJoint2D;
class Joint2D;
class VirtualCamera;
}  // namespace eng

class StuckArea : public eng::Behaviour {
    ENG_BEHAVIOUR(StuckArea)
  public:
    // Every area of the loaded scene; areas join as they start and leave as they are destroyed.
    static inline std::vector<eng::Ref<StuckArea>> stuckAreas;

    float width = 10, height = 10;

    // Strictly inside the rectangle centred on the object (x and y only).
    bool PointInArea(eng::Vec3 point) const;
    // Whether any registered area that still exists holds the point.
    static bool AnyContains(eng::Vec3 point);

    void Start() override;
    void OnDestroy() override;
};

// A flap on a hinge that swings between its limits for ever. A bike that holds it still for more
// than a second crashes.
class Trapdoor : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(Trapdoor)
  public:
    static constexpr float kSwingSpeed = 25, kMaxTorque = 10000;

    float timeLastNotStuck = 0;
    // Bike colliders touching the flap now; the blocked clock runs only while one does.
    int bikeContacts = 0;

    struct Motor {
        float speed = 0, maxTorque = kMaxTorque;
    };
    static Motor CreateMotor(float speed) { return {speed, kMaxTorque}; }

    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void OnCollisionEnd(const eng::Collision2D& collision) override;

  private:
    static bool IsBike(const eng::Collision2D& collision);
};

class Loop : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(Loop)
  public:
    eng::ObjectLink leftSideCollider, rightSideCollider, rightSideFG;
    bool halfwayThere = false;
    bool done = false;
    bool pathTerrain = false;
    bool bike = true;

    void Update() override;
    void OnCollisionBegin(const eng::Collision2D& collision) override;
    void Switch();
};

class CameraZone : public eng::Behaviour {
    ENG_BEHAVIOUR(CameraZone)
  public:
    static constexpr int kInside = 10, kOutside = 0;

    eng::Vec2 size{20, 12};
    eng::Vec2 offset{0, 0};
    eng::Ref<eng::VirtualCamera> virtualCamera;

    // Strictly inside the zone.
    bool Contains(eng::Vec3 point) const;

    void Awake() override;
    void Update() override;
};

class HealthProDeathFloor : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(HealthProDeathFloor)
  public:
    void OnTriggerBegin(const eng::Collision2D& trigger) override;
};

class CoasterLink : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(CoasterLink)
  public:
    std::string stars = "Health Pro Stars";
    eng::ObjectLink graphic;
    int id = 2;

    void Break();
    void OnJointBreak(eng::Joint2D& joint) override;

  private:
    bool broken_ = false;
};

class JointBreakVFX : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(JointBreakVFX)
  public:
    static inline bool gameOver = false;

    bool mainJoint = false;
    bool cartDeath = false;
    bool doOnce = true;
    eng::ObjectLink brokenCart;
    std::string explosionPrefab = "Health Pro Explosion";
    eng::ObjectLink deadSmoke;
    eng::ObjectLink wheel1, wheel2;
    eng::ObjectLink vavo1, vavo2;
    std::vector<eng::Ref<eng::HingeJoint2D>> laterJoints;

    void Start() override;
    void Update() override;
    void OnJointBreak(eng::Joint2D& joint) override;
};
