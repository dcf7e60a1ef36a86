// Box2D makes no contacts between two bodies that are not dynamic (kinematic against kinematic or
// static, triggers included). Trainings need them (a kinematic duck's trigger meeting obstacles), so
// after each step this pass finds such pairs itself and feeds them to the same contact bookkeeping.
#include <algorithm>

#include "engine/physics/internal/WorldImpl.h"

namespace eng {

using namespace physics_detail;

namespace physics_detail {
namespace {

// Sorts shapes into three classes for Collide and CollideFixtures. The numbers are labels, not an
// argument order: class 1 goes before class 2, and both go before class 0.
int Rank(b2Shape::Type t) {
    switch (t) {
        case b2Shape::e_circle:
            return 0;
        case b2Shape::e_edge:
        case b2Shape::e_chain:
            return 1;
        default:
            return 2;
    }
}

// Gives the shape of one child in a form the manifold functions take. A chain's segment is written
// into scratch, so the result is good only as long as the caller's scratch lives. Other shapes are
// returned as they are and the child index is ignored.
const b2Shape* Child(const b2Fixture* f, int child, b2EdgeShape& scratch) {
    const b2Shape* s = f->GetShape();
    if (s->GetType() != b2Shape::e_chain) return s;
    static_cast<const b2ChainShape*>(s)->GetChildEdge(&scratch, child);
    return &scratch;
}

// Box2D's manifold functions take the pair in a set order: polygon or edge first, edge before polygon.
bool Collide(b2Manifold& m, const b2Shape* a, const b2Transform& xa, const b2Shape* b,
             const b2Transform& xb) {
    int ra = Rank(a->GetType()), rb = Rank(b->GetType());
    if (ra == 0 && rb == 0) {
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(a), xa, static_cast<const b2CircleShape*>(b),
                         xb);
    } else if (ra == 2 && rb == 0) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(a), xa,
                                  static_cast<const b2CircleShape*>(b), xb);
    } else if (ra == 2 && rb == 2) {
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(a), xa,
                          static_cast<const b2PolygonShape*>(b), xb);
    } else if (ra == 1 && rb == 0) {
        b2CollideEdgeAndCircle(&m, static_cast<const b2EdgeShape*>(a), xa,
                               static_cast<const b2CircleShape*>(b), xb);
    } else if (ra == 1 && rb == 2) {
        b2CollideEdgeAndPolygon(&m, static_cast<const b2EdgeShape*>(a), xa,
                                static_cast<const b2PolygonShape*>(b), xb);
    } else {
        return false;  // Box2D has no edge against edge test
    }
    return true;
}

}  // namespace

// Returns the number of contact points between two fixture children and fills out with world
// points, separations and a normal from fa towards fb. When it returns 0, out has not been
// written.
int CollideFixtures(const b2Fixture* fa, int childA, const b2Fixture* fb, int childB, b2WorldManifold& out) {
    // Two scratch edges, because both fixtures may be chains and each segment needs its own
    // storage.
    b2EdgeShape ea, eb;
    const b2Shape* a = Child(fa, childA, ea);
    const b2Shape* b = Child(fb, childB, eb);
    const b2Transform& xa = fa->GetBody()->GetTransform();
    const b2Transform& xb = fb->GetBody()->GetTransform();
    b2Manifold m;
    m.pointCount = 0;
    int ra = Rank(a->GetType()), rb = Rank(b->GetType());
    // True for the orders Collide has no branch for. A circle (0) as A against a polygon (2) as B
    // is swapped, and so is a polygon (2) against an edge (1). Edge against edge stays as it is
    // and ends in Collide's false.
    bool swapped = (ra == 0 && rb != 0) || (ra == 2 && rb == 1);
    if (swapped) {
        if (!Collide(m, b, xb, a, xa) || m.pointCount == 0) return 0;
        out.Initialize(&m, xb, b->m_radius, xa, a->m_radius);
        // The manifold was made with B first, so its normal runs from B to A. Negating it restores
        // the promised direction.
        out.normal = -out.normal;
    } else {
        if (!Collide(m, a, xa, b, xb) || m.pointCount == 0) return 0;
        out.Initialize(&m, xa, a->m_radius, xb, b->m_radius);
    }
    return m.pointCount;
}

namespace {
// Wakes the owner of each reported fixture, leaving out self and static bodies. Returning true
// keeps the query going.
struct Waker final : b2QueryCallback {
    const b2Body* self;
    bool ReportFixture(b2Fixture* f) override {
        if (f->GetBody() != self && f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
        return true;
    }
};
}  // namespace

// Wakes the neighbours of a body, not the body itself. The contact list covers pairs Box2D tracks;
// the box queries add those it makes no contacts for, such as kinematic pairs. The queries test
// the broad phase's enlarged boxes, so a body that is merely close may wake too.
void WakeAround(b2World& world, b2Body& body) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
    Waker waker;
    waker.self = &body;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, body.GetTransform(), i);
            world.QueryAABB(&waker, box);
        }
}

}  // namespace physics_detail

namespace {

// Collects what a query reports. The list grows across queries, so the caller clears it before
// each one.
struct Gather final : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

// A joint is listed on both of its bodies, so walking a's list is enough. One joint that forbids
// collision settles it, even if another between the same bodies allows it.
bool JointForbids(b2Body* a, b2Body* b) {
    for (b2JointEdge* je = a->GetJointList(); je; je = je->next)
        if (je->other == b && !je->joint->GetCollideConnected()) return true;
    return false;
}

}  // namespace

// Visits each enabled kinematic body and tests its shapes, child by child, against kinematic and
// static neighbours. Touching pairs go to the tracker, so it has to run between the tracker's
// BeginStep and Finish, as FixedStep does.
void PhysicsWorld::Impl::OverlapPass() {
    Gather query;
    for (Rigidbody2D* rb : bodies) {
        b2Body* body = rb ? BodyOps::Body(*rb) : nullptr;
        if (!body || !body->IsEnabled() || body->GetType() != b2_kinematicBody) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D* ca = ColliderOps::FromFixture(f);
            if (!ca) continue;
            const b2Shape* sa = f->GetShape();
            for (int i = 0; i < sa->GetChildCount(); ++i) {
                b2AABB boxA;
                sa->ComputeAABB(&boxA, body->GetTransform(), i);
                query.found.clear();
                world.QueryAABB(&query, boxA);
                // A chain reports once per overlapping segment; keep the first of each, in tree order.
                std::vector<b2Fixture*> unique;
                for (b2Fixture* g : query.found)
                    if (std::find(unique.begin(), unique.end(), g) == unique.end()) unique.push_back(g);
                for (b2Fixture* g : unique) {
                    b2Body* other = g->GetBody();
                    // Pairs with a dynamic body already have a Box2D contact, and adding them here
                    // would report them twice.
                    if (other == body || other->GetType() == b2_dynamicBody) continue;
                    Collider2D* cb = ColliderOps::FromFixture(g);
                    if (!cb) continue;
                    uint32_t idA = ColliderOps::Id(*ca), idB = ColliderOps::Id(*cb);
                    // Two kinematic bodies find each other, so only the lower id handles the pair:
                    // with ids 7 and 9 it is taken when ca is 7 and skipped when ca is 9. A static
                    // body is never the outer one, so it needs no such test.
                    if (other->GetType() == b2_kinematicBody && idB < idA) continue;  // seen from its side
                    // Box2D's own filtering does not run for these pairs, so the layer matrix and
                    // the joint rule are applied by hand.
                    if (!LayerPair(ColliderOps::Layer(*ca), ColliderOps::Layer(*cb)) ||
                        JointForbids(body, other))
                        continue;
                    bool trigger = f->IsSensor() || g->IsSensor();
                    const b2Shape* sb = g->GetShape();
                    for (int j = 0; j < sb->GetChildCount(); ++j) {
                        b2AABB boxB;
                        sb->ComputeAABB(&boxB, other->GetTransform(), j);
                        // The query compared enlarged boxes and may have matched another child of
                        // g, so the exact boxes are compared before the costlier shape tests.
                        if (!b2TestOverlap(boxA, boxB)) continue;
                        b2WorldManifold wm;
                        int n = CollideFixtures(f, i, g, j, wm);
                        // Triggers need only an overlap, which b2TestOverlap can also tell for
                        // edge against edge. Solid pairs need contact points. A touching trigger
                        // can therefore have n == 0, and the point loop below then adds nothing.
                        bool touching =
                            trigger ? b2TestOverlap(sa, i, sb, j, body->GetTransform(), other->GetTransform())
                                    : n > 0;
                        if (!touching) continue;
                        bool wanted = ContactHandler::Alive() > 0 &&
                                      (ColliderOps::Wants(*ca) || ColliderOps::Wants(*cb));
                        bool flipped = false;
                        // The pair is added even when nobody wants its details, so its touching
                        // state is still tracked. If flipped comes back true, the normal is turned
                        // round to match.
                        ContactSample& s = tracker.Add(*ca, idA, *cb, idB, trigger, wanted, flipped);
                        if (!wanted) continue;
                        Vec2 normal = FromB2(wm.normal);
                        if (flipped) normal = -normal;
                        for (int k = 0; k < n; ++k)
                            tracker.AddPoint(s, {FromB2(wm.points[k]), normal, wm.separations[k]});
                    }
                }
            }
        }
    }
}

}  // namespace eng
