#pragma once
// Virtual cameras: placements the main camera can take. Each follows one target or frames a group
// of targets (weighted, each with a radius) by position and orthographic size, and can be kept inside
// a confiner shape (a box or polygon collider, or a world polygon). Of the enabled virtual cameras,
// the one with the highest priority drives the main camera (ties go to the one switched on last);
// the view cuts between them. The CameraBrain on the main camera (added there by the first virtual
// camera when missing) applies the live one in LateUpdate.
//
//   auto* vcam = world->CreateObject("Follow Cam")->AddBehaviour<eng::VirtualCamera>();
//   vcam->AddTarget(duckA, 1, 1.5f);
//   vcam->AddTarget(duckB, 1, 1.5f);
//   vcam->SetConfiner(level->Get<eng::PolygonCollider2D>());
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

namespace eng {

class Camera;
class Collider2D;

struct CameraTarget {
    Handle<Object> object;
    float weight = 1;  // 0 leaves it out; the weighted-average centre leans toward heavier targets
    float radius = 1;  // how much room around it stays in view
};

// Where a camera stands and how much it sees.
struct CameraPlacement {
    Vec2 position;
    float orthographicSize = 5;
};

class VirtualCamera : public Behaviour {
    ENG_BEHAVIOUR(VirtualCamera)
  public:
    enum class GroupCentre : uint8_t { BoundingBox, WeightedAverage };

    int priority = 10;
    // Used when following one target or nothing; a group sets its own size.
    float orthographicSize = 5;
    Vec2 offset{0, 0};  // added to the followed point
    // Seconds to cover most of the way to a new placement; 0 snaps.
    float damping = 0;
    // Group framing: room added around the group, and the sizes it may take.
    float groupPadding = 0.5f;
    float minOrthographicSize = 1;
    float maxOrthographicSize = 100;
    GroupCentre groupCentre = GroupCentre::BoundingBox;

    void Follow(Object* target) { follow_ = target; }
    Object* FollowTarget() const { return follow_.Get(); }
    void AddTarget(Object* target, float weight = 1, float radius = 1);
    void RemoveTarget(Object* target);
    void ClearTargets() { targets_.clear(); }
    std::vector<CameraTarget>& Targets() { return targets_; }

    // The view stays inside this collider's shape (box or polygon colliders).
    void SetConfiner(Collider2D* collider);
    // Or inside this outline in world units.
    void SetConfinerPolygon(std::vector<Vec2> worldPoints);
    void ClearConfiner();
    bool HasConfiner() const;

    // The placement it wants for a view of `aspect` (width over height), before damping.
    CameraPlacement Desired(float aspect) const;
    // Moves its state toward the desired placement by `dt`; `cut` snaps.
    CameraPlacement Advance(float aspect, float dt, bool cut);
    const CameraPlacement& State() const { return state_; }
    bool IsLive() const;
    uint64_t ActivationSerial() const { return activation_; }

    ~VirtualCamera() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    std::vector<Vec2> ConfinerOutline() const;
    CameraPlacement Frame(float aspect) const;

    Handle<Object> follow_;
    std::vector<CameraTarget> targets_;
    Handle<Collider2D> confinerCollider_;
    std::vector<Vec2> confinerPolygon_;
    CameraPlacement state_;
    bool hasState_ = false;
    uint64_t activation_ = 0;
};

// Sits on the main camera and places it where the live virtual camera says.
class CameraBrain : public Behaviour {
    ENG_BEHAVIOUR(CameraBrain)
  public:
    // The virtual camera driving this camera after the last LateUpdate, or null.
    VirtualCamera* Live() const { return live_.Get(); }
    // Counts cuts from one virtual camera to another.
    int CutCount() const { return cuts_; }
    // Picks the live camera and places this camera now (LateUpdate calls it).
    void Apply(float dt);

    void LateUpdate() override;

  private:
    Handle<VirtualCamera> live_;
    int cuts_ = 0;
};

// Enabled virtual cameras of the running engine.
std::vector<VirtualCamera*> EnabledVirtualCameras();
// The brain on the main camera, added there when missing; null without a main camera.
CameraBrain* EnsureCameraBrain();

}  // namespace eng
