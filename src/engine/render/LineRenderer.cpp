/*
 * Turns lists of points into coloured strips, either fixed lines or trails recorded from an
 * object's movement. Both renderers flatten their points to xy, give each a place from 0 to 1, and
 * hand them to detail::BuildStrip, which asks for that place by point index. A line's place comes
 * from its length so far, a trail's from the age of the point. LateUpdate keeps the trail's points
 * and clock current for Draw.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/detail/Strip.h"

namespace eng {
namespace {
// The box is widened by pad in x and y only. Without points it is an empty box at fallback.
Bounds PointsBounds(const std::vector<Vec3>& pts, float pad, Vec3 fallback) {
    if (pts.empty()) return {fallback, {}};
    Bounds b{pts.front(), {}};
    for (const Vec3& p : pts) b.Encapsulate(p);
    b.extents = b.extents + Vec3{pad, pad, 0};
    return b;
}

// Places 0..1 by length along the points.
std::vector<float> Along(const std::vector<Vec2>& pts) {
    std::vector<float> t(pts.size(), 0.0f);
    float total = 0;
    // Points at x = 0, 1 and 4 give running lengths 0, 1 and 4, which the division below turns
    // into 0, 0.25 and 1.
    for (size_t i = 1; i < pts.size(); ++i) t[i] = total += Vec2::Distance(pts[i - 1], pts[i]);
    // When all points coincide the total is 0, and the places stay 0 instead of becoming NaN.
    if (total > 0)
        for (float& v : t) v /= total;
    return t;
}
}  // namespace

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line. Growing keeps the points already set.
    positions_.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error(LogText("Line \"", GetObject().name, "\": position ", index, " outside 0..",
                           PositionCount() - 1));
        return;
    }
    positions_[index] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, a bad index is not logged here and gives a default Vec3.
    if (index < 0 || index >= PositionCount()) return {};
    return positions_[index];
}

Bounds LineRenderer::GetBounds() const {
    std::vector<Vec3> world = positions_;
    if (!useWorldSpace) {
        Affine m = GetObject().LocalToWorld();
        for (Vec3& p : world) p = m.Apply(p);
    }
    return PointsBounds(world, std::max(startWidth, endWidth), GetObject().Position());
}

void LineRenderer::Draw(DrawList& list) const {
    if (positions_.size() < 2) return;
    Affine m = GetObject().LocalToWorld();
    std::vector<Vec2> pts;
    pts.reserve(positions_.size());
    for (const Vec3& p : positions_) pts.push_back(useWorldSpace ? p.xy() : m.Apply(p).xy());
    std::vector<float> t = Along(pts);
    DrawItem& item = list.Begin(*this, DrawMaterial(), nullptr, {m.tx, m.ty, m.tz});
    item.color = colorGradient.Evaluate(0);
    detail::BuildStrip(
        list, pts, loop, [&](size_t i) { return t[i]; }, startWidth, endWidth, colorGradient);
}

void TrailRenderer::Clear() {
    points_.clear();
}

void TrailRenderer::OnRendererEnable() {
    // Sets the clock on enabling, so a Draw or GetBounds before the first LateUpdate does not work
    // with an old time.
    now_ = GetEngine().GetTime().time;
}

void TrailRenderer::LateUpdate() {
    now_ = GetEngine().GetTime().time;
    // Expiry comes before the emitting test, so a trail that has stopped emitting still loses its
    // old points.
    std::erase_if(points_, [&](const Point& p) { return now_ - p.born > time; });
    if (!emitting) return;
    Vec3 here = GetObject().Position();
    // Distance is measured in xy, so movement along z alone adds no point.
    if (points_.empty() || Vec2::Distance(points_.back().position.xy(), here.xy()) >= minVertexDistance)
        points_.push_back({here, now_});
}

Bounds TrailRenderer::GetBounds() const {
    std::vector<Vec3> pts;
    for (const Point& p : points_) pts.push_back(p.position);
    // The strip starts at the object itself while emitting, so its position belongs in the box
    // too.
    pts.push_back(GetObject().Position());
    return PointsBounds(pts, std::max(startWidth, endWidth), GetObject().Position());
}

void TrailRenderer::Draw(DrawList& list) const {
    // Head first: the object's own position, then the points from newest to oldest.
    std::vector<Vec2> pts;
    std::vector<float> age;
    Vec3 head = GetObject().Position();
    if (emitting) {
        pts.push_back(head.xy());
        age.push_back(0);
    }
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        // The newest point often lies right under the head. Skipping near-duplicates avoids
        // segments with no usable direction.
        if (!pts.empty() && Vec2::Distance(pts.back(), it->position.xy()) < 1e-4f) continue;
        pts.push_back(it->position.xy());
        // With time = 2, a point born 0.5 seconds ago gets 0.25. A time of zero or less counts as
        // fully aged, which avoids the division.
        age.push_back(time > 0 ? std::clamp(static_cast<float>((now_ - it->born) / time), 0.0f, 1.0f) : 1.0f);
    }
    if (pts.size() < 2) return;
    DrawItem& item = list.Begin(*this, DrawMaterial(), nullptr, head);
    item.color = colorGradient.Evaluate(0);
    detail::BuildStrip(
        list, pts, false, [&](size_t i) { return age[i]; }, startWidth, endWidth, colorGradient);
}

ENG_REGISTER(LineRenderer, Renderer, [](TypeBuilder<LineRenderer>& t) {
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth);
})
ENG_REGISTER(TrailRenderer, Renderer, [](TypeBuilder<TrailRenderer>& t) {
    t.Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("emitting", &TrailRenderer::emitting);
})

}  // namespace eng
