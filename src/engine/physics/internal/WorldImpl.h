#pragma once
// The physics world's inside, shared by the physics area's own files: the Box2D world, the
// registered bodies, colliders and joints, the layer table and the contact bookkeeping. The *Ops
// structs reach the private parts of the public classes.
#include <array>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/internal/Box2D.h"
#include "engine/physics/internal/ContactTracker.h"

namespace eng {

namespace physics_detail {

// Velocities of the two bodies of a contact that began touching in this step, taken before the
// solver changed them.
struct ImpactRecord {
    const b2Contact* contact;
    b2Vec2 velocityA, velocityB;
};

void ReadPose(const Object& object, Vec2& position, float& degrees);
void WritePose(Object& object, Vec2 position, float degrees);

struct BodyOps {
    static b2Body* EnsureBody(Rigidbody2D& body);
    static b2Body* Body(const Rigidbody2D& body) { return body.body_; }
    static void ApplyMass(Rigidbody2D& body);
    static void SyncIn(Rigidbody2D& body);
    static void PreStep(Rigidbody2D& body, float dt);
    static void PostStep(Rigidbody2D& body);
    static void KeepOffParent(Rigidbody2D& body);
    static void AddCollider(Rigidbody2D& body, Collider2D& collider);
    static void RemoveCollider(Rigidbody2D& body, Collider2D& collider);
    static const std::optional<PhysicsMaterial2D>& Material(const Rigidbody2D& body) {
        return body.material_;
    }
};

struct ColliderOps {
    static Collider2D* FromFixture(const b2Fixture* fixture);
    // Box2D's own filter bits go unused (layers go through our contact filter), so they carry the
    // collider's id: contact bookkeeping then needs no trip to the collider itself.
    static uint32_t IdOf(const b2Fixture* f) {
        const b2Filter& bits = f->GetFilterData();
        return uint32_t(bits.categoryBits) | uint32_t(bits.maskBits) << 16;
    }
    static uint32_t Id(const Collider2D& c) { return c.id_; }
    static int Layer(const Collider2D& c) { return c.layer_; }
    static const std::vector<b2Fixture*>& Fixtures(const Collider2D& c) { return c.fixtures_; }
    static b2Body* Host(const Collider2D& c) { return c.host_; }
    static void Attach(Collider2D& c);
    static void Detach(Collider2D& c, bool keepContacts);
    static void Rebuild(Collider2D& c);
    static void SyncIn(Collider2D& c);
    static void RefreshMaterial(Collider2D& c);
    // Whether a handler on the collider's object or its body's object listens.
    static bool Wants(Collider2D& c);
};

struct JointOps {
    static void TryMake(Joint2D& joint);
    static bool CheckBreak(Joint2D& joint, float invDt);
    static void Break(Joint2D& joint);
    static void Lost(Joint2D& joint);
    static b2Joint* Get(const Joint2D& joint) { return joint.joint_; }
};

// Where a joint's two ends are, worked out when the joint is made.
struct JointFrame {
    b2Body* own;
    b2Body* other;  // the connected body's, or the world's fixed ground
    b2Vec2 anchor;  // world point of this body's anchor
    b2Vec2 connectedAnchor;
    bool collideConnected;
};

}  // namespace physics_detail

struct PhysicsWorld::Impl final : b2ContactFilter, b2ContactListener, b2DestructionListener {
    Impl();

    b2World world;
    b2Body* ground = nullptr;
    std::array<std::string, kLayerCount> layerNames;
    std::array<LayerMask, kLayerCount> matrix;
    bool refilterAll = false;
    int velocityIterations = 8;
    int positionIterations = 3;
    uint64_t steps = 0;
    uint32_t nextColliderId = 1;
    bool suppressEvents = false;
    bool inStep = false;
    // Set from a scene's unloading until it has loaded: the first body made in that time may start
    // the Box2D world afresh (see FreshWorldIfEmpty).
    bool freshWanted = false;

    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> standalone;  // colliders without a body, each on a static body of its own
    std::vector<Joint2D*> joints;
    physics_detail::ContactTracker tracker;
    std::vector<physics_detail::ImpactRecord> impacts;
    std::vector<physics_detail::ContactEvent> events;
    std::vector<Joint2D*> broken;

    bool LayerPair(int a, int b) const { return (matrix[a & 31] >> (b & 31)) & 1u; }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    // Starts the Box2D world afresh when nothing but the ground body is left in it. Box2D hands out
    // the broad-phase ids of a reused world in the order the last scene freed them, which changes the
    // order contacts are solved in, so a scene loaded twice would not replay the same.
    void FreshWorldIfEmpty();
    void GatherContacts();
    void OverlapPass();
    void Dispatch(std::vector<physics_detail::ContactEvent>& events);
    // Ends the contacts of a collider that is going away, calling handlers now.
    void ForgetContacts(const Collider2D& collider);
};

template <typename T>
void Unregister(std::vector<T*>& list, T* item) {
    for (auto& p : list)
        if (p == item) p = nullptr;
}

PhysicsWorld::Impl* WorldOf(PhysicsWorld* world);

namespace physics_detail {
using WorldImpl = PhysicsWorld::Impl;
// The Box2D manifold of two fixture children, for pairs Box2D makes no contact for (sensors and
// pairs without a dynamic body). Returns the point count; normals point from `a` towards `b`.
int CollideFixtures(const b2Fixture* a, int childA, const b2Fixture* b, int childB, b2WorldManifold& out);
// Wakes the sleeping bodies touching `body` or overlapping its shapes, after code moved it or
// changed its shapes (Box2D leaves bodies resting on a moved static shape asleep in mid-air).
void WakeAround(b2World& world, b2Body& body);
}  // namespace physics_detail

}  // namespace eng
