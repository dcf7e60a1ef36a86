#pragma once
// 2D physics over Box2D. Include this header for all of it: the world (a fixed 50 Hz step driven by
// the frame loop, scaled by the time scale and stopped at time scale 0), 32 named layers with a
// collision matrix, queries, and through the headers below bodies, colliders, joints and contacts.
// The game binary installs the world at start-up; tests call eng::InstallPhysics(engine) first.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Object* object = nullptr;
    Rigidbody2D* body = nullptr;
    bool trigger = false;  // triggers are hit too; callers that want solids test this
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;  // of the cast's length
    explicit operator bool() const { return collider != nullptr; }
};

// What a query may hit. A ray that starts inside a shape does not hit that shape. Queries see bodies
// where the last physics step left them (see SyncTransforms).
struct QueryFilter {
    LayerMask layers = kAllLayers;
    bool triggers = true;
    std::vector<const Rigidbody2D*> ignoreBodies;
    std::vector<const Collider2D*> ignoreColliders;

    QueryFilter() = default;
    QueryFilter(LayerMask mask) : layers(mask) {}
    QueryFilter& Ignore(const Rigidbody2D* body);
    QueryFilter& Ignore(const Collider2D* collider);
    QueryFilter& SolidOnly();
    bool Accepts(const Collider2D& collider) const;
};

class PhysicsWorld final : public System {
  public:
    struct Impl;
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld* Find(const Engine& engine);
    // The world of the current engine, or null.
    static PhysicsWorld* Current();

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    void SetIterations(int velocityIterations, int positionIterations);

    // Layers: 0 is "Default"; the others are named by the game.
    void SetLayerName(int layer, std::string name);
    const std::string& LayerName(int layer) const;
    int LayerIndex(std::string_view name) const;  // -1 when no layer has that name
    LayerMask MaskOf(std::initializer_list<std::string_view> names) const;
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    LayerMask CollisionMask(int layer) const;

    RaycastHit2D Linecast(Vec2 from, Vec2 to, const QueryFilter& filter = {}) const;
    std::vector<RaycastHit2D> LinecastAll(Vec2 from, Vec2 to, const QueryFilter& filter = {}) const;
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                         const QueryFilter& filter = {}) const;
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                                         const QueryFilter& filter = {}) const;
    Collider2D* OverlapPoint(Vec2 point, const QueryFilter& filter = {}) const;
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, const QueryFilter& filter = {}) const;
    Collider2D* OverlapCircle(Vec2 center, float radius, const QueryFilter& filter = {}) const;
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                              const QueryFilter& filter = {}) const;
    // The collider under a pointer's world point: of those containing it, the one nearest the viewer
    // (smallest z), triggers included.
    Collider2D* Pick(Vec2 worldPoint, const QueryFilter& filter = {}) const;

    // Bodies and shapes follow objects moved by code at the next step; this makes them follow now,
    // for a query right after moving things.
    void SyncTransforms();

    uint64_t StepCount() const;
    size_t BodyCount() const;
    size_t TouchingPairCount() const;

    void FixedStep(float dt) override;
    void OnObjectDestroyed(Object& object) override;
    void OnSceneUnloading() override;
    void OnSceneLoaded() override;

    Impl& Internals() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

// Adds the physics world to an engine (once) and returns it.
PhysicsWorld& InstallPhysics(Engine& engine);

}  // namespace eng
