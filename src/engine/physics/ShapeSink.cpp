/*
 * Turns outlines from a collider's space into Box2D shapes in its body's space. Points go through
 * Apply, while radii can only grow evenly and use one common scale. Each call either appends one
 * shape or, if the result would be too small or have too many corners, adds one to the rejected
 * count. Checks are made after the transform, so a scale can make a good outline unusable.
 */
#include "engine/physics/internal/ShapeSink.h"

#include <algorithm>
#include <cmath>

namespace eng::physics_detail {

ShapeSink::ShapeSink(const float xf[6]) {
    std::copy(xf, xf + 6, xf_);
    float sx = std::hypot(xf[0], xf[1]), sy = std::hypot(xf[2], xf[3]);
    // A circle cannot become an ellipse, so an uneven scale uses its larger axis: scale (2, 3)
    // turns radius 0.5 into 1.5.
    scale_ = std::max(sx, sy);
    // A negative determinant means the transform flips winding, as scale (-1, 1) does.
    mirrored_ = xf[0] * xf[3] - xf[1] * xf[2] < 0;
}

b2Vec2 ShapeSink::Apply(Vec2 p) const {
    return {xf_[0] * p.x + xf_[2] * p.y + xf_[4], xf_[1] * p.x + xf_[3] * p.y + xf_[5]};
}

void ShapeSink::Circle(Vec2 center, float radius) {
    float r = radius * scale_;
    // The negated test rejects NaN along with tiny and negative radii.
    if (!(r > b2_linearSlop * 0.5f)) {
        ++rejected_;
        return;
    }
    auto s = std::make_unique<b2CircleShape>();
    s->m_p = Apply(center);
    s->m_radius = r;
    shapes_.push_back(std::move(s));
}

void ShapeSink::Polygon(std::span<const Vec2> points, float radius) {
    // Box2D welds corners closer than half a slop and needs a real area; check first, since it
    // silently swaps a bad outline for a 2 x 2 box.
    b2Vec2 v[b2_maxPolygonVertices];
    int n = 0;
    const float weld = 0.5f * b2_linearSlop;
    for (Vec2 p : points) {
        b2Vec2 q = Apply(p);
        bool unique = true;
        for (int i = 0; i < n && unique; ++i) unique = b2DistanceSquared(q, v[i]) > weld * weld;
        if (!unique) continue;
        // Welded repeats do not count towards the limit. One distinct corner too many rejects the
        // whole outline rather than cutting it short.
        if (n == b2_maxPolygonVertices) {
            ++rejected_;
            return;
        }
        v[n++] = q;
    }
    float area2 = 0;
    for (int i = 0; i < n; ++i) area2 += b2Cross(v[i], v[(i + 1) % n]);
    // The sign is ignored because Set builds a counter-clockwise hull from either winding. That
    // hull also fills in any dent, so the outline must be convex.
    if (n < 3 || std::fabs(area2) < 1e-5f) {
        ++rejected_;
        return;
    }
    auto s = std::make_unique<b2PolygonShape>();
    s->Set(v, n);
    s->m_radius = Radius(radius);
    shapes_.push_back(std::move(s));
}

void ShapeSink::Box(Vec2 center, Vec2 size, float radius) {
    Vec2 h = size * 0.5f;
    Vec2 corners[4] = {center + Vec2{-h.x, -h.y}, center + Vec2{h.x, -h.y}, center + Vec2{h.x, h.y},
                       center + Vec2{-h.x, h.y}};
    // A flat box is rejected there: size (2, 0) welds to two corners.
    Polygon(corners, radius);
}

void ShapeSink::Segment(Vec2 a, Vec2 b, float radius) {
    b2Vec2 pa = Apply(a), pb = Apply(b);
    if (b2DistanceSquared(pa, pb) <= b2_linearSlop * b2_linearSlop) {
        ++rejected_;
        return;
    }
    auto s = std::make_unique<b2EdgeShape>();
    s->SetTwoSided(pa, pb);
    s->m_radius = Radius(radius);
    shapes_.push_back(std::move(s));
}

void ShapeSink::Chain(std::span<const Vec2> points, bool loop) {
    std::vector<b2Vec2> v;
    for (Vec2 p : points) {
        b2Vec2 q = Apply(p);
        // Measured from the last point kept, so a run of tiny steps still advances once it adds up
        // to more than a slop.
        if (v.empty() || b2DistanceSquared(q, v.back()) > b2_linearSlop * b2_linearSlop) v.push_back(q);
    }
    if (loop)
        while (v.size() > 1 && b2DistanceSquared(v.front(), v.back()) <= b2_linearSlop * b2_linearSlop)
            v.pop_back();
    // A mirroring scale turns the line round; turn it back so the solid side stays the same.
    if (mirrored_) std::reverse(v.begin(), v.end());
    // CreateLoop needs three points, and the open case reads v[1] below.
    if (v.size() < (loop ? 3u : 2u)) {
        ++rejected_;
        return;
    }
    auto s = std::make_unique<b2ChainShape>();
    if (loop) {
        s->CreateLoop(v.data(), static_cast<int32>(v.size()));
    } else {
        // Ghost ends continue the first and last segments straight on.
        b2Vec2 prev = v[0] + (v[0] - v[1]);
        b2Vec2 next = v.back() + (v.back() - v[v.size() - 2]);
        // For (0, 0), (1, 0) the ghost ends are (-1, 0) and (2, 0).
        s->CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
    }
    shapes_.push_back(std::move(s));
}

}  // namespace eng::physics_detail
