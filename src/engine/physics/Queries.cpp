/*
 * Answers ray, point and circle queries against the Box2D world. Each query runs in two stages:
 * Box2D reports candidate fixtures to a collector, then QueryFilter and, for overlaps, an exact
 * shape test decide which count. Fixtures are mapped back to their colliders, and since one
 * collider may own several, the list results are reduced to one entry per collider. The ray calls
 * all end in Cast, and the single-result overlap calls take their answer from the list versions.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/internal/WorldImpl.h"

namespace eng {

using namespace physics_detail;

QueryFilter& QueryFilter::Ignore(const Rigidbody2D* body) {
    if (body) ignoreBodies.push_back(body);
    return *this;
}

QueryFilter& QueryFilter::Ignore(const Collider2D* collider) {
    if (collider) ignoreColliders.push_back(collider);
    return *this;
}

QueryFilter& QueryFilter::SolidOnly() {
    triggers = false;
    return *this;
}

// A collider passes only if it clears all the tests: layer bit, trigger setting, ignored
// colliders, ignored bodies. A collider with no attached body cannot be excluded through
// ignoreBodies, so it has to be ignored by itself. The ignore lists compare addresses and never
// follow the pointers they hold.
bool QueryFilter::Accepts(const Collider2D& c) const {
    if (!(layers & LayerBit(c.GetObject().layer))) return false;
    if (!triggers && c.IsTrigger()) return false;
    if (std::find(ignoreColliders.begin(), ignoreColliders.end(), &c) != ignoreColliders.end()) return false;
    const Rigidbody2D* rb = c.AttachedBody();
    return !rb || std::find(ignoreBodies.begin(), ignoreBodies.end(), rb) == ignoreBodies.end();
}

namespace {

// Receives the fixtures a ray crosses, in no particular order. The value returned to Box2D steers
// the rest of the cast: -1 skips the fixture, 1 goes on with the ray as it is, and a fraction
// shortens the ray to that point.
struct RayCollector final : b2RayCastCallback {
    const QueryFilter& filter;
    bool all;
    std::vector<RaycastHit2D> hits;
    RayCollector(const QueryFilter& f, bool collectAll) : filter(f), all(collectAll) {}

    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = ColliderOps::FromFixture(f);
        // Returning -1 rather than the fraction matters here: a filtered collider must not shorten
        // the ray, or it would hide accepted ones behind it.
        if (!c || !filter.Accepts(*c)) return -1.0f;
        RaycastHit2D h;
        h.collider = c;
        h.object = c->ObjectPtr();
        h.body = c->AttachedBody();
        h.trigger = c->IsTrigger();
        h.point = FromB2(point);
        h.normal = FromB2(normal);
        h.fraction = fraction;
        if (all) {
            hits.push_back(h);
            return 1.0f;
        }
        // Each accepted hit replaces the one before. If a hit at 0.6 is followed by one at 0.3,
        // the ray has already been cut to 0.6, so the last hit stored is the nearest.
        hits.assign(1, h);
        return fraction;  // clip the ray: only nearer hits can follow
    }
};

std::vector<RaycastHit2D> Cast(const b2World& world, Vec2 from, Vec2 to, const QueryFilter& filter,
                               bool all) {
    RayCollector rc(filter, all);
    float length = Vec2::Distance(from, to);
    // Box2D asserts that a ray has some length, so equal end points give no hits instead of
    // reaching it.
    if (length <= 0) return {};
    world.RayCast(&rc, ToB2(from), ToB2(to));
    // A fraction of 0.25 on a ray 8 units long gives a distance of 2.
    for (auto& h : rc.hits) h.distance = h.fraction * length;
    if (all) {
        // Equal fractions are ordered by collider id, so ties do not depend on the order Box2D
        // reported them. The loop below relies on this sort: the first entry it meets for a
        // collider is its nearest.
        std::stable_sort(rc.hits.begin(), rc.hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
            return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->Id() < b.collider->Id();
        });
        // One hit per collider: the nearest of its pieces.
        std::vector<RaycastHit2D> unique;
        for (auto& h : rc.hits)
            if (std::none_of(unique.begin(), unique.end(),
                             [&](const RaycastHit2D& u) { return u.collider == h.collider; }))
                unique.push_back(h);
        return unique;
    }
    return rc.hits;
}

Vec2 RayEnd(Vec2 origin, Vec2 direction, float distance) {
    Vec2 d = direction.Normalized();
    // Written as a negated comparison so that NaN is replaced along with infinity and overlong
    // distances. A negative distance becomes 0 below, which makes a ray without length and so no
    // hits.
    if (!(distance < kLongRay)) distance = kLongRay;
    return origin + d * std::max(0.0f, distance);
}

// Gathers the fixtures whose broad-phase boxes meet the query box. A chain has one box per segment
// and can be reported several times, hence the search before adding. These are candidates only, as
// the boxes are larger than the shapes.
struct BoxCollector final : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        if (std::find(found.begin(), found.end(), f) == found.end()) found.push_back(f);
        return true;
    }
};

void AddUnique(std::vector<Collider2D*>& out, Collider2D* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

}  // namespace

RaycastHit2D PhysicsWorld::Linecast(Vec2 from, Vec2 to, const QueryFilter& filter) const {
    auto hits = Cast(impl_->world, from, to, filter, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> PhysicsWorld::LinecastAll(Vec2 from, Vec2 to, const QueryFilter& filter) const {
    return Cast(impl_->world, from, to, filter, true);
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                   const QueryFilter& filter) const {
    return Linecast(origin, RayEnd(origin, direction, distance), filter);
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                   const QueryFilter& filter) const {
    return LinecastAll(origin, RayEnd(origin, direction, distance), filter);
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, const QueryFilter& filter) const {
    BoxCollector q;
    b2AABB box;
    // The box is just a small margin around the point to find candidates; TestPoint below gives
    // the real answer. Edge and chain shapes have no inside, so Box2D never reports a point as
    // within them.
    box.lowerBound = ToB2(point) - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = ToB2(point) + b2Vec2(1e-4f, 1e-4f);
    impl_->world.QueryAABB(&q, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOps::FromFixture(f);
        if (c && filter.Accepts(*c) && f->TestPoint(ToB2(point))) AddUnique(out, c);
    }
    return out;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, const QueryFilter& filter) const {
    auto all = OverlapPointAll(point, filter);
    // The first entry follows broad-phase order, not depth or distance. Pick is the call that
    // chooses by a rule.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius,
                                                        const QueryFilter& filter) const {
    BoxCollector q;
    b2AABB box;
    box.lowerBound = ToB2(center) - b2Vec2(radius, radius);
    box.upperBound = ToB2(center) + b2Vec2(radius, radius);
    impl_->world.QueryAABB(&q, box);
    b2CircleShape circle;
    // A zero radius still tests a tiny circle, so the call then acts much like a point test but
    // can also find edges and chains.
    circle.m_radius = std::max(radius, 1e-4f);
    b2Transform at(ToB2(center), b2Rot(0));
    std::vector<Collider2D*> out;
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOps::FromFixture(f);
        if (!c || !filter.Accepts(*c)) continue;
        const b2Shape* s = f->GetShape();
        // A chain's segments are separate children and each must be tested; other shapes have one
        // child. One overlap is enough for the collider.
        for (int i = 0; i < s->GetChildCount(); ++i)
            if (b2TestOverlap(&circle, 0, s, i, at, f->GetBody()->GetTransform())) {
                AddUnique(out, c);
                break;
            }
    }
    return out;
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, const QueryFilter& filter) const {
    auto all = OverlapCircleAll(center, radius, filter);
    return all.empty() ? nullptr : all.front();
}

Collider2D* PhysicsWorld::Pick(Vec2 worldPoint, const QueryFilter& filter) const {
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : OverlapPointAll(worldPoint, filter)) {
        float z = c->GetObject().Position().z;
        // The lowest z wins, and at equal z the higher id. With (z 0, id 9), (z -1, id 2) and (z
        // -1, id 7) the result is id 7, whatever order they arrive in.
        if (!best || z < bestZ || (z == bestZ && c->Id() > best->Id())) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

}  // namespace eng
