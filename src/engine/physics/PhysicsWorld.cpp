/*
 * Owns the Box2D world and drives it. A step carries moved objects into Box2D, simulates, passes
 * results back to the bodies, collects contacts, breaks overloaded joints and dispatches events
 * last. The lists of bodies, standalone colliders and joints may contain null slots until the next
 * step removes them. Unloading a scene mutes contact events and requests a fresh world; loading
 * one ends both.
 */
#include <algorithm>
#include <new>

#include "engine/core/Log.h"
#include "engine/physics/internal/WorldImpl.h"

namespace eng {

using namespace physics_detail;

PhysicsWorld::Impl::Impl() : world(b2Vec2(0.0f, -9.81f)) {
    world.SetContactFilter(this);
    world.SetContactListener(this);
    world.SetDestructionListener(this);
    b2BodyDef def;
    // A default body definition is static and sits at the origin. This body is the one that
    // FreshWorldIfEmpty expects to find in an otherwise empty world.
    ground = world.CreateBody(&def);
    layerNames[0] = "Default";
    matrix.fill(kAllLayers);
}

// Replaces the Box2D world with a new one when a scene unload has asked for it and only the ground
// body is left. It must not run inside a step, when Box2D is still using the world.
void PhysicsWorld::Impl::FreshWorldIfEmpty() {
    if (!freshWanted || inStep) return;
    freshWanted = false;
    if (world.GetBodyCount() != 1 || world.GetJointCount() != 0) return;
    const b2Vec2 gravity = world.GetGravity();
    // Building the new world in the same storage keeps references to it valid. Gravity, the three
    // callbacks and the ground body belonged to the old world, so each is set up again.
    world.~b2World();
    new (&world) b2World(gravity);
    world.SetContactFilter(this);
    world.SetContactListener(this);
    world.SetDestructionListener(this);
    b2BodyDef def;
    ground = world.CreateBody(&def);
    // The recorded impacts point at contacts of the world just destroyed.
    impacts.clear();
}

PhysicsWorld::Impl* WorldOf(PhysicsWorld* world) {
    return world ? &world->Internals() : nullptr;
}

// Replaces Box2D's category and mask filter with the layer matrix. A fixture without a collider
// collides with everything.
bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* ca = ColliderOps::FromFixture(a);
    const Collider2D* cb = ColliderOps::FromFixture(b);
    if (!ca || !cb) return true;
    return LayerPair(ColliderOps::Layer(*ca), ColliderOps::Layer(*cb));
}

void PhysicsWorld::Impl::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    // Passes only a contact that had no points before and has some now, that is, a fresh touch.
    // The velocities are stored here because the solver is about to change them.
    if (oldManifold->pointCount != 0 || contact->GetManifold()->pointCount == 0) return;
    impacts.push_back({contact, contact->GetFixtureA()->GetBody()->GetLinearVelocity(),
                       contact->GetFixtureB()->GetBody()->GetLinearVelocity()});
}

// Box2D calls this when destroying a body takes a joint with it, so the Joint2D learns that its
// Box2D joint is gone.
void PhysicsWorld::Impl::SayGoodbye(b2Joint* joint) {
    if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) JointOps::Lost(*j);
}

void PhysicsWorld::Impl::ForgetContacts(const Collider2D& collider) {
    std::vector<ContactEvent> ends;
    tracker.Forget(collider, ends, !suppressEvents);
    if (!ends.empty()) Dispatch(ends);
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Find(const Engine& engine) {
    return engine.GetSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Current() {
    Engine* e = Engine::CurrentOrNull();
    return e ? Find(*e) : nullptr;
}

PhysicsWorld& InstallPhysics(Engine& engine) {
    if (PhysicsWorld* w = PhysicsWorld::Find(engine)) return *w;
    return *engine.AddSystem<PhysicsWorld>();
}

Vec2 PhysicsWorld::Gravity() const {
    return FromB2(impl_->world.GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 g) {
    impl_->world.SetGravity(ToB2(g));
    // Box2D does not apply gravity to sleeping bodies, so they would hang where they are until
    // something else woke them.
    for (Rigidbody2D* b : impl_->bodies)
        if (b) b->WakeUp();
}

void PhysicsWorld::SetIterations(int velocityIterations, int positionIterations) {
    impl_->velocityIterations = std::max(1, velocityIterations);
    impl_->positionIterations = std::max(1, positionIterations);
}

namespace {
bool ValidLayer(int layer, const char* what) {
    if (layer >= 0 && layer < kLayerCount) return true;
    Log::Error(LogText(what, ": layer ", layer, " is outside 0..", kLayerCount - 1));
    return false;
}
}  // namespace

void PhysicsWorld::SetLayerName(int layer, std::string name) {
    if (ValidLayer(layer, "SetLayerName")) impl_->layerNames[layer] = std::move(name);
}

const std::string& PhysicsWorld::LayerName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? impl_->layerNames[layer] : none;
}

int PhysicsWorld::LayerIndex(std::string_view name) const {
    // Layers without a name hold an empty string, so an empty query would match one of them. If
    // two layers share a name, the lower index wins.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (impl_->layerNames[i] == name) return i;
    return -1;
}

LayerMask PhysicsWorld::MaskOf(std::initializer_list<std::string_view> names) const {
    LayerMask mask = 0;
    for (std::string_view n : names) {
        int i = LayerIndex(n);
        if (i < 0)
            Log::Warning(LogText("Layer mask: no layer is named \"", n, "\""));
        else
            mask |= LayerBit(i);
    }
    return mask;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (!ValidLayer(a, "SetLayersCollide") || !ValidLayer(b, "SetLayersCollide")) return;
    auto& m = impl_->matrix;
    // Both rows change together, which keeps the matrix symmetric: for layers 3 and 5, row 3
    // changes bit 5 and row 5 changes bit 3.
    if (collide) {
        m[a] |= LayerBit(b);
        m[b] |= LayerBit(a);
    } else {
        m[a] &= ~LayerBit(b);
        m[b] &= ~LayerBit(a);
    }
    // Existing contacts were filtered by the old matrix. The next FixedStep has them checked
    // again.
    impl_->refilterAll = true;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount && impl_->LayerPair(a, b);
}

LayerMask PhysicsWorld::CollisionMask(int layer) const {
    return layer >= 0 && layer < kLayerCount ? impl_->matrix[layer] : 0;
}

uint64_t PhysicsWorld::StepCount() const {
    return impl_->steps;
}

size_t PhysicsWorld::BodyCount() const {
    return static_cast<size_t>(
        std::count_if(impl_->bodies.begin(), impl_->bodies.end(), [](auto* b) { return b; }));
}

size_t PhysicsWorld::TouchingPairCount() const {
    return impl_->tracker.ActiveCount();
}

void PhysicsWorld::SyncTransforms() {
    Impl& w = *impl_;
    // Objects moved by code since the last step take their bodies and shapes along. Each body's
    // colliders right after it, while its object is at hand. Indices: a collider that changes body
    // leaves one list and joins another.
    for (size_t i = 0; i < w.bodies.size(); ++i) {
        Rigidbody2D* b = w.bodies[i];
        if (!b) continue;
        BodyOps::SyncIn(*b);
        const std::vector<Collider2D*>& list = b->Colliders();
        for (size_t k = 0; k < list.size(); ++k) {
            size_t before = list.size();
            ColliderOps::SyncIn(*list[k]);
            // If the collider left this list, the next one has moved into slot k, so that slot is
            // visited again. At k = 0 the unsigned index wraps round and the loop's ++k brings it
            // back to 0.
            if (list.size() < before) --k;
        }
    }
    for (size_t i = 0; i < w.standalone.size(); ++i)
        if (Collider2D* c = w.standalone[i]) ColliderOps::SyncIn(*c);
}

void PhysicsWorld::FixedStep(float dt) {
    Impl& w = *impl_;
    if (dt <= 0) return;
    std::erase(w.bodies, nullptr);
    std::erase(w.standalone, nullptr);
    std::erase(w.joints, nullptr);

    if (w.refilterAll) {
        w.refilterAll = false;
        // Refilter only marks contacts; Step then asks ShouldCollide about them again.
        for (b2Body* b = w.world.GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    }
    SyncTransforms();
    // Joints that have no Box2D joint yet get another try each step, after the sync has put the
    // bodies in place.
    for (size_t i = 0; i < w.joints.size(); ++i)
        if (Joint2D* j = w.joints[i]; j && !JointOps::Get(*j)) JointOps::TryMake(*j);
    for (Rigidbody2D* b : w.bodies)
        if (b) BodyOps::PreStep(*b, dt);

    // Impacts hold raw contact pointers, so they are kept for one step only.
    w.impacts.clear();
    w.inStep = true;
    w.world.Step(dt, w.velocityIterations, w.positionIterations);
    w.inStep = false;
    w.steps++;

    for (Rigidbody2D* b : w.bodies)
        if (b) BodyOps::PostStep(*b);
    // A second loop, so that PostStep has run for each body before any KeepOffParent call.
    for (Rigidbody2D* b : w.bodies)
        if (b) BodyOps::KeepOffParent(*b);

    std::vector<Handle<Behaviour>> broken;
    // Box2D needs the inverse time step to turn a joint's impulse into a force; a step of 0.02
    // gives 50. Broken joints are only noted here and break after the contacts are gathered.
    for (Joint2D* j : w.joints)
        if (j && JointOps::CheckBreak(*j, 1.0f / dt)) broken.emplace_back(j);

    // Both sources must add their pairs between BeginStep and Finish, because Finish turns the
    // collected pairs into events.
    w.tracker.BeginStep();
    w.GatherContacts();
    w.OverlapPass();
    w.events.clear();
    w.tracker.Finish(w.events);

    // Breaking one joint may remove another, so each handle is looked up again when its turn
    // comes.
    for (auto& h : broken)
        if (auto* j = static_cast<Joint2D*>(h.Get())) JointOps::Break(*j);
    // Handlers run last and on a local list, so whatever they set off can touch w.events without
    // disturbing the loop.
    std::vector<ContactEvent> events = std::move(w.events);
    w.events.clear();
    if (!w.suppressEvents) w.Dispatch(events);
}

void PhysicsWorld::OnObjectDestroyed(Object& object) {
    // Behaviours let go of their Box2D parts in OnDisable / OnDestroy; this catches any that never
    // got those calls, so nothing in Box2D outlives its object.
    for (const auto& b : object.Behaviours()) {
        // Host and Body tell whether the Box2D part is still there, so a behaviour that has
        // already let go is passed over.
        if (auto* c = dynamic_cast<Collider2D*>(b.get()); c && ColliderOps::Host(*c))
            ColliderOps::Detach(*c, false);
        if (auto* j = dynamic_cast<Joint2D*>(b.get())) j->OnDestroy();
        if (auto* r = dynamic_cast<Rigidbody2D*>(b.get()); r && BodyOps::Body(*r)) r->OnDestroy();
    }
}

void PhysicsWorld::OnSceneUnloading() {
    impl_->suppressEvents = true;
    impl_->freshWanted = true;
    // Gravity is a scene's own choice (the overworld's is flat): the next scene starts with the
    // usual pull unless it sets its own.
    impl_->world.SetGravity(b2Vec2(0.0f, -9.81f));
}
void PhysicsWorld::OnSceneLoaded() {
    impl_->suppressEvents = false;
    impl_->freshWanted = false;
}

}  // namespace eng
